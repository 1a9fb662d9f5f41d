/*
 * Binds each saved value to its key, default and, for integers, its permitted range. Initialize
 * has Module_PlayerPrefs load every value and subscribe a writer to it, so later changes reach the
 * store without further calls here. The writers and the hold and commit calls go through the same
 * _prefs, which is how changes to several values can be stored together.
 */
#include "save/Module_DataSave.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "save/Module_PlayerPrefs.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

using Range = SavedIntRange;
// Level counters: a hundred thousand levels is years of play, and keeps every sum made of them small.
constexpr Range kLevels{1, 100'000};
constexpr Range kVipLevels{0, 100'000};
// Only the lower end can change a loaded value: a saved -5 becomes 0.
constexpr Range kCoins{0, std::numeric_limits<int>::max()};
constexpr Range kFurnitureLevels{1, 1'000};
constexpr Range kPercent{0, 100};
// -1 marks a queue that has offered all it has.
constexpr Range kUnlockIndices{-1, 100'000};

}  // namespace

// Coin takes its value from the parameter because it is declared, and so initialised, before
// _initData. Both arguments are kept as references and must outlive this object.
Module_DataSave::Module_DataSave(Module_PlayerPrefs& prefs, const Module_DataReadOnly& initData)
    : Coin(initData.InitialCoin), _prefs(prefs), _initData(initData) {}

// Meant to run once: a second call would add a second writer for every value. The key strings are
// the save format; under a renamed key the old value would not be found and the default would be
// used.
void Module_DataSave::Initialize() {
    spdlog::info("读取数据");
    auto& p = _prefs;
    // Creation order is the order the keys are first written in a fresh save.
    _writers.add(p.CreateIntReactiveProperty(Level, "Level", 1, kLevels));
    _writers.add(p.CreateIntReactiveProperty(ShowLevel, "ShowLevel", 1, kLevels));
    _writers.add(p.CreateIntReactiveProperty(Coin, "Coin", _initData.InitialCoin, kCoins));
    _writers.add(p.CreateBoolReactiveProperty(SoundOn, "SoundOn", true));
    _writers.add(p.CreateBoolReactiveProperty(MusicOn, "MusicOn", true));
    _writers.add(p.CreateBoolReactiveProperty(VibrationOn, "VibrationOn", true));
    _writers.add(p.CreateIntReactiveProperty(VipLevel, "VipLevel", 0, kVipLevels));

    _writers.add(
        p.CreateIntReactiveProperty(M_FurnitureLevelOfLeft, "FurnitureLevelOfLeft", 1, kFurnitureLevels));
    _writers.add(
        p.CreateIntReactiveProperty(M_FurnitureLevelOfMiddle, "FurnitureLevelMiddle", 1, kFurnitureLevels));
    _writers.add(
        p.CreateIntReactiveProperty(M_FurnitureLevelOfRight, "FurnitureLevelOfRight", 1, kFurnitureLevels));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfFurnitureShowOfLeft, "ListOfFurnitureShowOfLeft", ""));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfFurnitureShowOfMiddle, "ListOfFurnitureShowOfMiddle", ""));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfFurnitureShowOfRight, "ListOfFurnitureShowOfRight", ""));

    _writers.add(p.CreateIntReactiveProperty(M_NowUnlockPercent, "NowUnlockPercent", 100, kPercent));
    _writers.add(p.CreateIntReactiveProperty(M_IndexOfUnlockObjWithProgressBar,
                                             "IndexOfUnlockObjWithProgressBar", 1, kUnlockIndices));
    _writers.add(p.CreateIntReactiveProperty(M_IndexOfUnlockObjWithModelsTake,
                                             "IndexOfUnlockObjWithModelsTake", 1, kUnlockIndices));
    _writers.add(p.CreateIntReactiveProperty(M_IndexOfUnlockObjWith1Of3, "IndexOfUnlockObjWith1Of3", 1,
                                             kUnlockIndices));
    _writers.add(p.CreateStringReactiveProperty(M_ListOfUnlockStatusWithProgressBar,
                                                "ListOfUnlockStatusWithProgressBar", ""));
    _writers.add(p.CreateStringReactiveProperty(M_ListOfUnlockStatusWithModelsTake,
                                                "ListOfUnlockStatusWithModelsTake", ""));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfUnlockStatusWith1Of3, "ListOfUnlockStatusWith1Of3", ""));
    // The defaults from here on match the initial values in the class, so a fresh save starts with
    // one tool, one paint colour, two brush textures, two pearls and three nail textures.
    _writers.add(p.CreateStringReactiveProperty(M_ListOfUnlockObjOfTools, "ListOfUnlockObjOfTools", "4_1_1"));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfUnlockObjOfPaintColor, "ListOfUnlockObjOfPaintColor", "5_2"));
    _writers.add(p.CreateStringReactiveProperty(M_ListOfUnlockObjOfBrushTexture,
                                                "ListOfUnlockObjOfBrushTexture", "6_1+6_2"));
    _writers.add(
        p.CreateStringReactiveProperty(M_ListOfUnlockObjOfPearl, "ListOfUnlockObjOfPearl", "7_1+7_2"));
    _writers.add(p.CreateStringReactiveProperty(M_ListOfUnlockObjOfNailTexture,
                                                "ListOfUnlockObjOfNailTexture", "8_1+8_2+8_3"));
}

// With Level at 7 the store gets 8 while Level still reads 7. The next value Level publishes
// overwrites it, and while changes are held this write is held too.
void Module_DataSave::M_PreSaveLevel() {
    _prefs.SetInt("Level", Level.value() + 1);
}

bool Module_DataSave::M_HoldChanges() {
    return _prefs.HoldWrites();
}

// The observables are not rolled back when this fails, so they keep values the save lacks. With
// nothing held it returns true.
bool Module_DataSave::M_CommitChanges() {
    return _prefs.CommitHeldWrites();
}

bool Module_DataSave::M_HoldingChanges() const {
    return _prefs.HoldingWrites();
}

}  // namespace atelier
