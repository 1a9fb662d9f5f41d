#pragma once
#include <string>
#include <vector>

#include "meta/FurnitureConfig.h"
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class FurnitureConfigRead;
class FurnitureCreate;
class Module_DataSave;

// What the shop room knows of each location: the level id of the next item to buy, its price, how many
// items there are, what stands in the slots; and the upgrade itself: on Event_UpgradeFurnitureLevel the
// location's next item is placed (through the play scene's builder, once it is there), written into its
// slot and the level moves on. Whoever announces an upgrade has paid for it.
class FurnitureFacade : public IInitializable, public IDisposable {
  public:
    FurnitureFacade(EventBus& bus, Module_DataSave& dataSave, const FurnitureConfigRead& config);

    void Initialize() override;
    void Dispose() override;

    // The level id of the next item to buy (items bought + 1).
    int M_FurnitureLevel(FurnitureLocation location) const;
    // The price of the next item; 0 once the location is complete.
    int M_Price(FurnitureLocation location) const;
    // How many items the location has.
    int M_MaxLevel(FurnitureLocation location) const;
    // Every item of the location is bought.
    bool M_IsMax(FurnitureLocation location) const;
    // The saved slots: the level id standing in each, -1 where it is empty.
    std::vector<int> M_ListOfFurniture(FurnitureLocation location) const;
    // The template of item `id`, or empty for an id the document does not hold.
    std::string M_ResName(FurnitureLocation location, int id) const;

    // The play scene's builder, set by the builder itself when it starts (and cleared when it goes).
    FurnitureCreate* m_FurnitureCreate = nullptr;

  private:
    void Upgrade(FurnitureLocation location);
    ReactiveProperty<int>& Level(FurnitureLocation location) const;
    ReactiveProperty<std::string>& Slots(FurnitureLocation location) const;

    EventBus& _bus;
    Module_DataSave& _dataSave;
    const FurnitureConfigRead& _config;
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
