/*
 * Answers each question about the current level by reading the saved and run-wide values afresh
 * and looking the result up in the configuration. A regular counter is wrapped by cycleKey and
 * found in Levels, and the record's CharacterIndex then leads through lookOf to a look text.
 * Record and text lookups hand out references, either into the configuration or to shared empty
 * objects, so a missing entry reads as an empty value and the configuration must outlive its
 * users.
 */
#include "level/LevelFacade.h"

#include <spdlog/spdlog.h>

#include "level/GameConfigRead.h"
#include "save/Module_DataSave.h"
#include "shared/Module_DataInGame.h"

namespace atelier {
namespace {

// Counter c of a cycle of `count` records: c mod count, or count when the remainder is 0. Counters
// below 1 come only from a damaged save; they land in the cycle too instead of on a missing record.
int cycleKey(int counter, int count) {
    // The remainder takes the counter's sign, hence the added count: of 5 levels, -1 gives -1,
    // then 4, while 10 gives 0 and is returned as 5. The count must be above 0, which the callers
    // check first.
    const int r = ((counter % count) + count) % count;
    return r == 0 ? count : r;
}

const GameConfig::SingleLevel& missingLevel() {
    // Static, so the reference stays valid after the return.
    static const GameConfig::SingleLevel none;
    return none;
}

}  // namespace

LevelFacade::LevelFacade(Module_DataSave& dataSave, Module_DataInGame& dataInGame,
                         const GameConfigRead& config)
    : _dataSave(dataSave), _dataInGame(dataInGame), _config(config) {}

int LevelFacade::Level() const {
    return _dataSave.Level.value();
}

void LevelFacade::SetLevel(int level) {
    _dataSave.Level = level;
}

int LevelFacade::LevelReal() const {
    if (_config.AllLevelNumber <= 0) return 1;
    return cycleKey(Level(), _config.AllLevelNumber);
}

const GameConfig::SingleLevel& LevelFacade::NowLevelConfig() const {
    return m_IsVipLevel() ? vipRecord() : M_LevelConfigUseLevel(Level());
}

const std::string& LevelFacade::NowCharacterConfig() const {
    return lookOf(NowLevelConfig());
}

int LevelFacade::NowStep() const {
    return _dataInGame.Step.value();
}

void LevelFacade::SetNowStep(int step) {
    _dataInGame.Step = step;
}

const std::map<int, std::string>& LevelFacade::Colors() const {
    return _config.Colors;
}

int LevelFacade::VipLevel() const {
    return _dataSave.VipLevel.value();
}

bool LevelFacade::m_IsVipLevel() const {
    return _dataInGame.IsVip.value();
}

int LevelFacade::m_VipLevelCount() const {
    return static_cast<int>(_config.VipLevels.size());
}

const GameConfig::SingleLevel& LevelFacade::M_LevelConfigUseLevel(int level) const {
    if (_config.AllLevelNumber <= 0) return missingLevel();
    // The count and the map are separate values, so a wrapped number can still have no record.
    auto it = _config.Levels.find(cycleKey(level, _config.AllLevelNumber));
    return it == _config.Levels.end() ? missingLevel() : it->second;
}

const std::string& LevelFacade::M_CharacterConfigUseLevel(int level) const {
    return lookOf(M_LevelConfigUseLevel(level));
}

// The run-wide VIP flag is not consulted here; forceVip alone decides, and the offset is then
// ignored.
const GameConfig::SingleLevel& LevelFacade::M_LevelConfigUseLevelOffset(int offset, bool forceVip) const {
    return forceVip ? vipRecord() : M_LevelConfigUseLevel(Level() + offset);
}

CharacterLook LevelFacade::M_CharacterConfigUseLevelOffset(int offset, bool forceVip) const {
    const std::string& look = lookOf(M_LevelConfigUseLevelOffset(offset, forceVip));
    if (std::optional<CharacterLook> parsed = ParseCharacterLook(look)) return *parsed;
    spdlog::error("level look \"{}\" is not three numbers; the model keeps the first look", look);
    return {};
}

void LevelFacade::M_AddVipLevel() {
    const int next = VipLevel() + 1;
    // With 3 VIP levels, 3 becomes 4, which is past the count and turns into 1.
    _dataSave.VipLevel = next > m_VipLevelCount() ? 1 : next;
}

// A counter below 1 reads as VIP level 1, where cycleKey alone would turn 0 into the last one.
// With 3 configured, a saved 5 reads as 2.
const GameConfig::SingleLevel& LevelFacade::vipRecord() const {
    const int count = m_VipLevelCount();
    if (count <= 0) return missingLevel();
    // A saved counter past the configured VIP levels (the data shrank since it was saved) wraps.
    const int v = VipLevel() < 1 ? 1 : cycleKey(VipLevel(), count);
    auto it = _config.VipLevels.find(v);
    return it == _config.VipLevels.end() ? missingLevel() : it->second;
}

const std::string& LevelFacade::lookOf(const GameConfig::SingleLevel& record) const {
    static const std::string none;
    auto it = _config.Characters.find(record.CharacterIndex);
    return it == _config.Characters.end() ? none : it->second;
}

}  // namespace atelier
