/*
 * Keeps one maker per step kind in an array indexed by the kind's number. CanCreate and
 * CreateState both go through slot, where an empty entry and a number out of range alike come back
 * as null, meaning refused.
 */
#include "level/PlayProcessStateFactory.h"

#include <fmt/format.h>

#include "level/StepTable.h"

namespace atelier {

void PlayProcessStateFactory::Add(PlayProcessStates state,
                                  std::unique_ptr<IPlayProcessStateKindFactory> factory) {
    const int index = static_cast<int>(state);
    // A kind out of range is dropped silently, and adding a kind again replaces its maker.
    if (index >= 0 && index < kPlayProcessStateCount)
        _factories[static_cast<std::size_t>(index)] = std::move(factory);
}

IPlayProcessStateKindFactory* PlayProcessStateFactory::slot(PlayProcessStates state) const {
    const int index = static_cast<int>(state);
    if (index < 0 || index >= kPlayProcessStateCount) return nullptr;
    return _factories[index].get();
}

bool PlayProcessStateFactory::CanCreate(PlayProcessStates state) const {
    return slot(state) != nullptr;
}

std::string PlayProcessStateFactory::RefusalReason(PlayProcessStates state) const {
    if (CanCreate(state)) return {};
    const int index = static_cast<int>(state);
    // The range is checked first, so the step table and enumName are asked only about kinds within
    // it.
    if (index < 0 || index >= kPlayProcessStateCount)
        return fmt::format("step kind {} does not exist (kinds are 0 to {})", index,
                           kPlayProcessStateCount - 1);
    if (!StepTable::Of(state).playable)
        return fmt::format("step kind {} has no behaviour in this game and is refused", enumName(state));
    return fmt::format("step kind {} is not playable in this build", enumName(state));
}

std::unique_ptr<PlayProcessState> PlayProcessStateFactory::CreateState(PlayProcessStates state) {
    IPlayProcessStateKindFactory* factory = slot(state);
    // Module_Controller asks CanCreate beforehand and logs a refusal; a caller that skips that
    // check gets this exception.
    if (!factory) throw StepKindRefused(RefusalReason(state));
    return factory->Create();
}

}  // namespace atelier
