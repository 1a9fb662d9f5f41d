#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/routine/running_routines.h"
#include "platform/scene/object_ref.h"
#include "platform/time/pending_timers.h"
#include "shared/records/FurnitureLocation.h"

namespace atelier {

class AudioService;
class FurnitureFacade;
class GameObject;
class Resources;
class RoomFacade;
class RoutineRunner;
class Scene;
class TimerScheduler;
class Transform;
class TweenManager;

// Builds the shop room's furniture: the furniture base under the idle room (its children Left, Middle and
// Right, each with the slots 0..3), the saved items in their slots when the play scene starts, and each
// bought item with its animation: the old one shrinks away, the new one grows in with a sparkle and a
// sound, 0.8 s after the purchase.
class FurnitureCreate : public IInitializable, public IDisposable {
  public:
    struct SingleFurniture {
        FurnitureLocation m_Type = FurnitureLocation::Left;
        int m_Location = 0;  // the slot
        int m_LevelId = 0;   // the item
    };
    struct Services {
        Scene& scene;
        Resources& resources;
        RoutineRunner& routines;
        TimerScheduler& timers;
        TweenManager& tweens;
        AudioService& audio;
    };

    static constexpr const char* kBaseName = "Furniture_Base";
    static constexpr const char* kUpgradeEffect = "Effect_Upgrade";
    static constexpr const char* kUpgradeSound = "家装升级物品出现_AudNor";
    static constexpr double kFirstBuildDelay = 0.1;
    static constexpr double kPlaceDelay = 0.8;
    static constexpr double kShrinkSeconds = 0.25;
    static constexpr double kGrowSeconds = 0.25;
    static constexpr double kEffectSeconds = 2.0;

    FurnitureCreate(const Services& services, FurnitureFacade& facade, Ref<RoomFacade> roomFacade);

    void Initialize() override;
    void Dispose() override;

    // Places one item into its slot with the animation; a negative level id places nothing.
    void M_InvokeCreate(SingleFurniture furniture);

    // The slot's transform, or none before the base is built or for a slot the base does not have.
    Transform* Slot(FurnitureLocation location, int slot) const;

  private:
    void FirstBuild();
    Routine InvokeCreateIE(SingleFurniture furniture);
    // The item's object under the slot, placed as its template is; none when the item is unknown.
    GameObject* Place(Transform& slot, FurnitureLocation location, int levelId);

    Services _services;
    FurnitureFacade& _facade;
    Ref<RoomFacade> _roomFacade;
    ResourceLoader _resourceLoader;
    Ref<Transform> m_furnitureBase;
    RunningRoutines _running;
    PendingTimers _timers;
};

}  // namespace atelier
