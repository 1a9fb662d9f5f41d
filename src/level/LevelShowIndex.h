#pragma once
#include <map>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class Module_DataSave;

// The level number as the player sees it: big levels of a few small levels each. Follows the saved
// ShowLevel counter, which only ever grows.
class LevelShowIndex : public IInitializable {
  public:
    explicit LevelShowIndex(Module_DataSave& dataSave) : _dataSave(dataSave) {}

    void Initialize() override;

    int ShowLevelBig() const { return _showLevelBig; }
    int ShowLevelSmall() const { return _showLevelSmall; }
    int ShowLevelSmallMax() const { return _showLevelSmallMax; }
    // The small level being played is the last of its big level.
    bool IsLastSmallLevel() const { return _showLevelSmall == _showLevelSmallMax; }

  private:
    // Works out the shown numbers of the shown counter `showLevel` (1 and up).
    void Analyse(int showLevel);

    Module_DataSave& _dataSave;
    // First big level of a section -> small levels per big level in that section.
    std::map<int, int> _levelConfig = {{1, 4}};
    std::vector<int> _keys;       // the sections' first big levels, ascending
    std::vector<int> _levelAdds;  // small levels before each section's first big level
    int _showLevelBig = 1;
    int _showLevelSmall = 1;
    int _showLevelSmallMax = 4;
    CompositeDisposable _disposables;
};

}  // namespace atelier
