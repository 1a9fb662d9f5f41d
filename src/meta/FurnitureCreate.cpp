/*
 * Puts furniture objects into the shop's slots in two ways. A timer set by Initialize runs
 * FirstBuild, which creates the base and fills the saved slots at once, without animation.
 * M_InvokeCreate starts a routine that replaces the content of one slot with tweens, an effect and
 * a sound. Both find their place through Slot, which returns nothing until FirstBuild has made the
 * base, and create the object through Place.
 */
#include "meta/FurnitureCreate.h"

#include <spdlog/spdlog.h>

#include "level/RoomFacade.h"
#include "meta/FurnitureConfig.h"
#include "meta/FurnitureFacade.h"
#include "platform/audio/audio_service.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"

namespace atelier {
namespace {

void PlaceAtSlotOrigin(Transform& t) {
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(Quaternion(1, 0, 0, 0));
    t.setLocalScale(Vector3(1.0f));
}

}  // namespace

FurnitureCreate::FurnitureCreate(const Services& services, FurnitureFacade& facade,
                                 Ref<RoomFacade> roomFacade)
    : _services(services),
      _facade(facade),
      _roomFacade(std::move(roomFacade)),
      _resourceLoader(services.resources),
      _running(services.routines),
      _timers(services.timers) {}

void FurnitureCreate::Initialize() {
    // The facade can call from now on, though the base comes 0.1 s later. A purchase in between
    // finds no slot and is not animated, but the facade saves it, and FirstBuild then places it
    // from the saved list.
    _facade.m_FurnitureCreate = this;
    _timers.after(kFirstBuildDelay, [this] { FirstBuild(); });
}

void FurnitureCreate::Dispose() {
    // Clears the pointer only while it is still this builder's, so a builder that has registered
    // since is not unhooked.
    if (_facade.m_FurnitureCreate == this) _facade.m_FurnitureCreate = nullptr;
    _running.clear();
    _timers.clear();
}

void FurnitureCreate::FirstBuild() {
    RoomFacade* rooms = _roomFacade.get();
    Transform* idle = rooms ? rooms->idleRoom.get() : nullptr;
    GameObject* base = idle ? _resourceLoader.instantiate(kBaseName, _services.scene, idle) : nullptr;
    if (!base) {
        spdlog::error("家具: {} 无法放进商店, 房间里没有家具", kBaseName);
        return;
    }
    PlaceAtSlotOrigin(base->transform());
    m_furnitureBase = Ref<Transform>(&base->transform());
    for (FurnitureLocation location : kFurnitureLocations) {
        const std::vector<int> slots = _facade.M_ListOfFurniture(location);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A negative entry, such as the -1 of an empty slot, leaves the slot's own children
            // untouched.
            if (slots[i] < 0) continue;
            Transform* slot = Slot(location, static_cast<int>(i));
            if (!slot) continue;  // a saved list longer than the base's slots
            _services.scene.destroyChildren(*slot);
            Place(*slot, location, slots[i]);
        }
    }
}

Transform* FurnitureCreate::Slot(FurnitureLocation location, int slot) const {
    Transform* base = m_furnitureBase.get();
    // The enum's number picks the child of the base, so the order of the base's children must
    // match the order of the enum.
    const auto type = static_cast<std::size_t>(location);
    if (!base || type >= base->childCount() || slot < 0) return nullptr;
    Transform& place = base->child(type);
    if (static_cast<std::size_t>(slot) >= place.childCount()) return nullptr;
    return &place.child(static_cast<std::size_t>(slot));
}

GameObject* FurnitureCreate::Place(Transform& slot, FurnitureLocation location, int levelId) {
    const std::string name = _facade.M_ResName(location, levelId);
    if (name.empty()) {
        // A save from a longer list than the document now has: the slot stays empty.
        spdlog::warn("家具: {} 没有等级 {} 的物品, 槽位留空", enumName(location), levelId);
        return nullptr;
    }
    return _resourceLoader.instantiate(name, _services.scene, &slot);
}

void FurnitureCreate::M_InvokeCreate(SingleFurniture furniture) {
    if (furniture.m_LevelId < 0) return;
    _running.start(InvokeCreateIE(furniture));
}

// The record is taken by value: a coroutine keeps its own copy across the waits, while a reference
// could outlive the caller's object.
Routine FurnitureCreate::InvokeCreateIE(SingleFurniture furniture) {
    Transform* found = Slot(furniture.m_Type, furniture.m_Location);
    if (!found) {
        spdlog::warn("家具: 商店里没有 {} 的槽位 {}", enumName(furniture.m_Type), furniture.m_Location);
        co_return;
    }
    // The slot can be destroyed during a wait, so it is held as a Ref and tested again after each
    // co_await.
    Ref<Transform> slot(found);
    _resourceLoader.loadTemplate(_facade.M_ResName(furniture.m_Type, furniture.m_LevelId));
    co_await seconds(kPlaceDelay);
    if (!slot) co_return;

    // The tweens shrink the old item's parts, not the item itself. An empty slot skips this wait,
    // so the new item appears after 0.8 s instead of 0.8 + 0.25 = 1.05 s.
    if (slot->childCount() > 0) {
        Transform& old = slot->child(0);
        for (std::size_t i = 0; i < old.childCount(); ++i)
            _services.tweens.start(scaleTo(old.child(i), 0.0f, kShrinkSeconds));
        co_await seconds(kShrinkSeconds);
        if (!slot) co_return;
    }

    // The tweens only scale, so the old object still has to be removed. This happens before Place,
    // so an unknown level id leaves the slot empty.
    _services.scene.destroyChildren(*slot);
    GameObject* item = Place(*slot, furniture.m_Type, furniture.m_LevelId);
    if (!item) co_return;
    Transform& t = item->transform();
    const Vector3 scale = t.localScale();
    t.setLocalScale(Vector3(0.0f));
    t.setLocalScale(scale);
    // Each direct child grows from 0 to a scale of 1, whatever scale its template gave it; only
    // the item's root keeps the template's scale.
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Transform& part = t.child(i);
        part.setLocalScale(Vector3(0.0f));
        _services.tweens.start(scaleTo(part, 1.0f, kGrowSeconds));
        // The effect gets no slot as parent and takes the part's world position, so it does not
        // grow with the part.
        if (GameObject* effect = _resourceLoader.instantiate(kUpgradeEffect, _services.scene)) {
            effect->transform().setPosition(part.position());
            Ref<GameObject> spark(effect);
            Scene& scene = _services.scene;
            // The Ref shows after 2 s whether the effect still exists, so one that has already
            // gone is not destroyed twice.
            _timers.after(kEffectSeconds, [spark, &scene] {
                if (GameObject* e = spark.get()) scene.destroy(*e);
            });
        }
    }
    _services.audio.play(kUpgradeSound);
}

}  // namespace atelier
