/*
 * Works out what each level's target picture shows. A level's step string is parsed, each step's
 * code is looked up in the step table, and what that row makes decides which field of the look is
 * filled. The result is shared and read-only.
 */
#include "app/LevelTargetLooks.h"

#include <cstdlib>

#include "level/StepTable.h"
#include "level/config/StepStr.h"

namespace atelier {
namespace {

content::LevelTargetLook LookOf(const GameConfig::SingleLevel& level) {
    content::LevelTargetLook look;
    // The sign is dropped: an index of -12 and one of 12 both give garment 12.
    look.garment = std::abs(level.ClothIndex);
    // The documents are checked before the game starts; a list that does not parse just shows the garment.
    for (const LevelStep& step : ParseStepStr(level.StepStr).steps) {
        const StepRow* row = StepTable::ByCode(step.code);
        // A code without a row in the table adds nothing to the look.
        if (!row) continue;
        const int firstNeed = step.needs.empty() ? 0 : step.needs.front();
        switch (row->makes) {
            case StepMakes::Nothing:
                break;
            case StepMakes::Garment:
                look.garmentWorked = true;
                break;
            case StepMakes::Accessory:
                // The first step to fill it wins: accessory steps whose first needs are 7 and then
                // 9 leave 7.
                if (!look.accessory) look.accessory = firstNeed;
                break;
            case StepMakes::Necklace:
                look.necklace = true;
                break;
            case StepMakes::PuzzlePiece:
                // The piece comes from the step's targets, not its needs, and a step without
                // targets is passed over.
                if (!look.puzzlePiece && !step.targets.empty()) look.puzzlePiece = step.targets.front();
                break;
            case StepMakes::Nails:
                if (!look.polish) look.polish = firstNeed;
                break;
        }
    }
    return look;
}

}  // namespace

std::shared_ptr<const content::LevelTargetLooks> LevelTargetLooksOf(const GameConfig& config) {
    auto looks = std::make_shared<content::LevelTargetLooks>();
    for (const auto& [number, level] : config.Levels) looks->levels[number] = LookOf(level);
    for (const auto& [number, level] : config.VipLevels) looks->vipLevels[number] = LookOf(level);
    return looks;
}

}  // namespace atelier
