#pragma once
#include <string>

#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/engine/lifecycle.h"
#include "shared/ISavedLevelCounter.h"

namespace atelier {

class Module_PlayerPrefs;
struct Module_DataReadOnly;

// Everything the game remembers between runs, one saved observable value per key. The values hold
// their defaults until Initialize() loads them (it runs before any other order-0 service of the first
// scene); from then on every change is written to the store at once. Setting a value equal to the
// current one neither notifies nor writes. List encodings: save/IdList.h, SlotList.h, StatusList.h.
class Module_DataSave : public IInitializable, public ISavedLevelCounter {
  public:
    Module_DataSave(Module_PlayerPrefs& prefs, const Module_DataReadOnly& initData);

    void Initialize() override;
    // Stores Level + 1 under "Level" without changing the observable: a run that ends while a VIP level
    // is offered or played resumes at the following regular level.
    void M_PreSaveLevel();

    // Changes made from now on reach the screens at once but the store only at M_CommitChanges(), all
    // in one transaction: a finished level's coins, counters and unlocks are kept together or not at
    // all. False when changes are already held (the one who held them commits).
    bool M_HoldChanges();
    // Stores the held changes together; false when the store refused them (they are then lost to the
    // save, never half kept).
    bool M_CommitChanges();
    bool M_HoldingChanges() const;

    // ISavedLevelCounter: the run-wide values judge VIP levels by the saved level.
    int SavedLevel() const override { return Level.value(); }

    ReactiveProperty<int> Level{1};      // "Level"
    ReactiveProperty<int> ShowLevel{1};  // "ShowLevel"
    ReactiveProperty<int> Coin;          // "Coin"; a new player has Module_DataReadOnly.InitialCoin
    ReactiveProperty<bool> SoundOn{true};
    ReactiveProperty<bool> MusicOn{true};
    ReactiveProperty<bool> VibrationOn{true};
    ReactiveProperty<int> VipLevel{0};

    ReactiveProperty<int> M_FurnitureLevelOfLeft{1};    // "FurnitureLevelOfLeft"
    ReactiveProperty<int> M_FurnitureLevelOfMiddle{1};  // "FurnitureLevelMiddle" (sic, as saves hold it)
    ReactiveProperty<int> M_FurnitureLevelOfRight{1};   // "FurnitureLevelOfRight"
    // Slot lists (SlotList.h).
    ReactiveProperty<std::string> M_ListOfFurnitureShowOfLeft{""};
    ReactiveProperty<std::string> M_ListOfFurnitureShowOfMiddle{""};
    ReactiveProperty<std::string> M_ListOfFurnitureShowOfRight{""};

    ReactiveProperty<int> M_NowUnlockPercent{100};
    ReactiveProperty<int> M_IndexOfUnlockObjWithProgressBar{1};
    ReactiveProperty<int> M_IndexOfUnlockObjWithModelsTake{1};
    ReactiveProperty<int> M_IndexOfUnlockObjWith1Of3{1};
    // Status lists (StatusList.h).
    ReactiveProperty<std::string> M_ListOfUnlockStatusWithProgressBar{""};
    ReactiveProperty<std::string> M_ListOfUnlockStatusWithModelsTake{""};
    ReactiveProperty<std::string> M_ListOfUnlockStatusWith1Of3{""};
    // Id lists (IdList.h).
    ReactiveProperty<std::string> M_ListOfUnlockObjOfTools{"4_1_1"};
    ReactiveProperty<std::string> M_ListOfUnlockObjOfPaintColor{"5_2"};
    ReactiveProperty<std::string> M_ListOfUnlockObjOfBrushTexture{"6_1+6_2"};
    ReactiveProperty<std::string> M_ListOfUnlockObjOfPearl{"7_1+7_2"};
    ReactiveProperty<std::string> M_ListOfUnlockObjOfNailTexture{"8_1+8_2+8_3"};

  private:
    Module_PlayerPrefs& _prefs;
    const Module_DataReadOnly& _initData;
    // The writers of the values above; they live as long as the values.
    CompositeDisposable _writers;
};

}  // namespace atelier
