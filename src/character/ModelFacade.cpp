/*
 * Keeps the table of character views by slot and, between Initialize and Dispose, moves a view to
 * the leaving slot when a message retires it.
 */
#include "character/ModelFacade.h"

#include <spdlog/spdlog.h>

#include "shared/events/ResourceEvents.h"

namespace atelier {

ModelFacade::ModelFacade(EventBus& bus) : _bus(bus) {}

void ModelFacade::Initialize() {
    _subscription = _bus.subscribe<Event_Res_DisuseModelView>(
        [this](const Event_Res_DisuseModelView& message) { OnDisuse(message.m_ViewIndex); });
}

void ModelFacade::Dispose() {
    _subscription.dispose();
}

ModelView* ModelFacade::View(int slot) const {
    // The range is tested before the cast, since a negative slot would become a huge index.
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return m_Views[static_cast<std::size_t>(slot)].get();
}

void ModelFacade::OnDisuse(int viewIndex) {
    if (viewIndex < 0 || viewIndex >= kSlotCount) {
        spdlog::error("model views: cannot retire slot {}; the slots are 0 to {}", viewIndex, kSlotCount - 1);
        return;
    }
    // The leaving slot takes the view; the retired slot is free for the next character.
    Ref<ModelView> leaving = m_Views[static_cast<std::size_t>(viewIndex)];
    // Retiring slot 0 puts its view in slot 1, replacing the reference there, and empties slot 0.
    m_Views[1] = leaving;
    m_Views[static_cast<std::size_t>(viewIndex)] = Ref<ModelView>();
}

}  // namespace atelier
