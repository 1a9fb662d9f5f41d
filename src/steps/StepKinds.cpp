/*
 * Keeps an owning list of step kinds and looks their parts up by linear search on the kind value.
 * Install walks the same list to hand out factories and constructions, so kinds added after it has
 * run are not passed on.
 */
#include "steps/StepKinds.h"

#include <algorithm>

#include "level/PlayProcessStateFactory.h"

namespace atelier {

void StepKinds::Add(std::unique_ptr<StepKind> kind) {
    if (!kind) return;
    const PlayProcessStates which = kind->Kind();
    // Erasing first leaves at most one entry per kind, and destroys the replaced one, so pointers
    // to it from Of no longer hold.
    std::erase_if(_kinds, [which](const std::unique_ptr<StepKind>& k) { return k->Kind() == which; });
    _kinds.push_back(std::move(kind));
}

const StepKind* StepKinds::Of(PlayProcessStates kind) const {
    for (const std::unique_ptr<StepKind>& k : _kinds)
        if (k->Kind() == kind) return k.get();
    return nullptr;
}

const IChoiceRowPresenter* StepKinds::ChoiceRowOf(PlayProcessStates kind) const {
    const StepKind* k = Of(kind);
    return k ? k->ChoiceRow() : nullptr;
}

const IStepBot* StepKinds::BotOf(PlayProcessStates kind) const {
    const StepKind* k = Of(kind);
    return k ? k->Bot() : nullptr;
}

void StepKinds::Install(const StepServices& services, PlayProcessStateFactory& factory,
                        StepConstructions& constructions) const {
    for (const std::unique_ptr<StepKind>& k : _kinds) {
        if (auto made = k->MakeFactory(services)) factory.Add(k->Kind(), std::move(made));
        if (auto built = k->MakeConstruction(services)) constructions.Add(k->Kind(), std::move(built));
    }
}

}  // namespace atelier
