#include "level/PlayProcessStateFactory.h"

#include <fmt/format.h>

namespace atelier {

PlayProcessStateFactory::PlayProcessStateFactory(Factories f) {
    std::unique_ptr<IPlayProcessStateKindFactory>* inOrder[kPlayProcessStateCount] = {
        &f._cutFactory,      &f._paintFactory,        &f._brushFactory,    &f._pendantFactory,
        &f._makeupFactory,   &f._showFactory,         &f._startFactory,    &f._endFactory,
        &f._changingFactory, &f._makeNecklaceFactory, &f._decalFactory,    &f._paintWithMaskFactory,
        &f._puzzleFactory,   &f._eraseFactory,        &f._dyeNailsFactory, &f._stickyFactory,
        &f._shaveFactory,    &f._ironFactory,         &f._bandFactory};
    for (int i = 0; i < kPlayProcessStateCount; ++i) _factories[i] = std::move(*inOrder[i]);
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
    if (index < 0 || index >= kPlayProcessStateCount)
        return fmt::format("step kind {} does not exist (kinds are 0 to {})", index,
                           kPlayProcessStateCount - 1);
    switch (state) {
        case PlayProcessStates::Decal:
        case PlayProcessStates::PaintWithMask:
        case PlayProcessStates::Band:
            return fmt::format("step kind {} has no behaviour in this game and is refused", enumName(state));
        default:
            return fmt::format("step kind {} is not playable in this build", enumName(state));
    }
}

std::unique_ptr<PlayProcessState> PlayProcessStateFactory::CreateState(PlayProcessStates state) {
    IPlayProcessStateKindFactory* factory = slot(state);
    if (!factory) throw StepKindRefused(RefusalReason(state));
    return factory->Create();
}

}  // namespace atelier
