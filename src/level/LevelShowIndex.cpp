/*
 * Splits one running counter into a big level, a small level and the size of that big level.
 * Initialize fills the section tables before it subscribes, because Analyse reads them.
 */
#include "level/LevelShowIndex.h"

#include <algorithm>

#include "save/Module_DataSave.h"

namespace atelier {

void LevelShowIndex::Initialize() {
    _keys.clear();
    _levelAdds.clear();
    for (const auto& [firstBig, ignored] : _levelConfig) _keys.push_back(firstBig);
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (i == 0) {
            _levelAdds.push_back(0);
        } else {
            const int previous = _keys[i - 1];
            // With sections {1: 4, 3: 5}, the second starts after 0 + 4 * (3 - 1) = 8 small
            // levels.
            _levelAdds.push_back(_levelAdds[i - 1] + _levelConfig.at(previous) * (_keys[i] - previous));
        }
    }
    _dataSave.ShowLevel.subscribe([this](const int& showLevel) { Analyse(showLevel); }) | addTo(_disposables);
}

void LevelShowIndex::Analyse(int showLevel) {
    if (_keys.empty()) return;
    // A counter below 1 cannot come from the game; read it as the first level rather than show level 0.
    const int s = std::max(1, showLevel);
    std::size_t section = _keys.size() - 1;
    if (s <= _levelAdds.back()) {
        for (std::size_t i = 0; i + 1 < _keys.size(); ++i) {
            // An offset equal to the counter still belongs to the earlier section: with offsets 0
            // and 8, 8 ends the first.
            if (_levelAdds[i + 1] >= s) {
                section = i;
                break;
            }
        }
    }
    const int perBig = _levelConfig.at(_keys[section]);
    const int before = _levelAdds[section];
    const int r = (s - before) % perBig;
    // At four per big level, 8 leaves r = 0 and gives 1 + 2 - 1 = 2, small level 4.
    _showLevelBig = _keys[section] + (s - before) / perBig - (r == 0 ? 1 : 0);
    _showLevelSmall = r == 0 ? perBig : r;
    _showLevelSmallMax = perBig;
}

}  // namespace atelier
