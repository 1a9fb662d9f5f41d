#pragma once
#include <array>

#include "components/ModelView.h"
#include "platform/core/disposable.h"
#include "platform/core/event_bus.h"
#include "platform/engine/lifecycle.h"
#include "platform/scene/object_ref.h"

namespace atelier {

// Where the play scene's characters are found: slot 0 the current model, 1 a model that is leaving,
// 2 the salesman, 3 the model kept aside while a finished one is built. Slots only refer to characters;
// retiring or replacing a view never destroys it.
class ModelFacade : public IInitializable, public IDisposable {
  public:
    static constexpr int kSlotCount = 4;

    explicit ModelFacade(EventBus& bus);

    void Initialize() override;
    void Dispose() override;

    std::array<Ref<ModelView>, kSlotCount> m_Views;

    // The view in the slot, none for an empty slot or a slot number out of range.
    ModelView* View(int slot) const;

  private:
    void OnDisuse(int viewIndex);

    EventBus& _bus;
    Disposable _subscription;
};

}  // namespace atelier
