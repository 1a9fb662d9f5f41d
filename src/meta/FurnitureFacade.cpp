/*
 * Answers questions about each location by joining the saved level and slot list with the
 * configured items, and carries out upgrades. An event from the bus leads to Upgrade, which looks
 * up the item at the current level, asks the builder to show it and then saves the slot and the
 * next level. The facade keeps no copy of this progress: Level and Slots hand out the save
 * module's own properties, so reads see the latest state.
 */
#include "meta/FurnitureFacade.h"

#include <spdlog/spdlog.h>

#include "meta/FurnitureConfigRead.h"
#include "meta/FurnitureCreate.h"
#include "platform/core/event_bus.h"
#include "save/Module_DataSave.h"
#include "save/SlotList.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

FurnitureFacade::FurnitureFacade(EventBus& bus, Module_DataSave& dataSave, const FurnitureConfigRead& config)
    : _bus(bus), _dataSave(dataSave), _config(config) {}

// The handler captures this, so the subscription must not outlive the facade; Dispose drops it.
void FurnitureFacade::Initialize() {
    _bus.subscribe<Event_UpgradeFurnitureLevel>([this](const Event_UpgradeFurnitureLevel& message) {
        Upgrade(message.m_Location);
    }) | addTo(_subscriptions);
}

void FurnitureFacade::Dispose() {
    _subscriptions.clear();
}

int FurnitureFacade::M_FurnitureLevel(FurnitureLocation location) const {
    return Level(location).value();
}

int FurnitureFacade::M_Price(FurnitureLocation location) const {
    const FurnitureConfig::Items& items = _config.M_ListOf(location);
    auto it = items.find(M_FurnitureLevel(location));
    // A listed item may also cost 0, so a price of 0 does not prove that the location is complete;
    // M_IsMax does.
    return it == items.end() ? 0 : it->second.m_Price;
}

int FurnitureFacade::M_MaxLevel(FurnitureLocation location) const {
    return static_cast<int>(_config.M_ListOf(location).size());
}

bool FurnitureFacade::M_IsMax(FurnitureLocation location) const {
    // The level names the next item, hence ">" and not ">=": with 5 items, level 5 still has one
    // to sell and level 6 is complete.
    return M_FurnitureLevel(location) > M_MaxLevel(location);
}

std::vector<int> FurnitureFacade::M_ListOfFurniture(FurnitureLocation location) const {
    return SlotList::Parse(Slots(location).value());
}

std::string FurnitureFacade::M_ResName(FurnitureLocation location, int id) const {
    const FurnitureConfig::Items& items = _config.M_ListOf(location);
    auto it = items.find(id);
    return it == items.end() ? std::string() : it->second.m_ResName;
}

// For example, at level 3 with an item whose m_Location is 1, entry 1 of the slot list becomes 3
// and the level becomes 4. An item that stood in that slot is replaced.
void FurnitureFacade::Upgrade(FurnitureLocation location) {
    const int level = M_FurnitureLevel(location);
    const FurnitureConfig::Items& items = _config.M_ListOf(location);
    auto item = items.find(level);
    if (item == items.end()) {
        // The buttons stop offering a complete location; an upgrade beyond the list buys nothing.
        spdlog::warn("家具: {} 已是最高级 ({}), 不再升级", enumName(location), level);
        return;
    }
    const int slot = item->second.m_Location;
    // Without a play scene there is no builder and nothing is shown, but the purchase is still
    // saved, and the next FirstBuild places it.
    if (m_FurnitureCreate) m_FurnitureCreate->M_InvokeCreate({location, slot, level});

    // Padding comes before the indexing, since a short or empty saved list would have no entry for
    // the slot.
    std::vector<int> slots = SlotList::Parse(SlotList::PadTo(Slots(location).value()));
    slots[static_cast<std::size_t>(slot)] = level;
    // The slot and the level are kept together: a run that ends in between must not lose the item.
    const bool held = _dataSave.M_HoldChanges();
    Slots(location) = SlotList::Join(slots);
    Level(location) = level + 1;
    if (held) _dataSave.M_CommitChanges();
}

// Const, yet it returns a property that can be written: the save module is held by reference, and
// the facade's constness does not reach through it.
ReactiveProperty<int>& FurnitureFacade::Level(FurnitureLocation location) const {
    switch (location) {
        case FurnitureLocation::Left:
            return _dataSave.M_FurnitureLevelOfLeft;
        case FurnitureLocation::Middle:
            return _dataSave.M_FurnitureLevelOfMiddle;
        default:
            return _dataSave.M_FurnitureLevelOfRight;
    }
}

ReactiveProperty<std::string>& FurnitureFacade::Slots(FurnitureLocation location) const {
    switch (location) {
        case FurnitureLocation::Left:
            return _dataSave.M_ListOfFurnitureShowOfLeft;
        case FurnitureLocation::Middle:
            return _dataSave.M_ListOfFurnitureShowOfMiddle;
        default:
            return _dataSave.M_ListOfFurnitureShowOfRight;
    }
}

}  // namespace atelier
