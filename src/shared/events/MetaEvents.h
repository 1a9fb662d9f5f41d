#pragma once
// Messages of the meta-game and its screens.
#include "platform/trace/trace_fields.h"
#include "platform/ui/sprite.h"
#include "shared/records/FurnitureLocation.h"
#include "shared/records/SingleUnlockObj.h"

namespace atelier {

// An object's unlock progress reached 100: open the unlock screen with its picture.
struct Event_UnlockObjScreen {
    SpritePtr m_Sprite{};
};
ATELIER_MESSAGE(Event_UnlockObjScreen, m_Sprite)

// A pending unlock was fetched: open the unlock-success screen with the object's picture.
struct Event_UnlockSuccess {
    SpritePtr m_UnlockedSprite{};
};
ATELIER_MESSAGE(Event_UnlockSuccess, m_UnlockedSprite)

// A big level was just completed: open its reward screen.
struct Event_BigLevelEnd {
    int m_BigLevel = 0;
};
ATELIER_MESSAGE(Event_BigLevelEnd, m_BigLevel)

// A one-of-three choice is due: open the lottery screen.
struct Event_1Of3 {};
ATELIER_MESSAGE(Event_1Of3)

// A gift box of the lottery was opened.
struct Event_OpenGiftBox {};
ATELIER_MESSAGE(Event_OpenGiftBox)

// The salesman has arrived: open the models-take screen.
struct Event_ModelsTakePanel {};
ATELIER_MESSAGE(Event_ModelsTakePanel)

// A models-take visit is due: bring the salesman in.
struct Event_SalesmanEnter {};
ATELIER_MESSAGE(Event_SalesmanEnter)

// The models-take screen closed: send the salesman away.
struct Event_SalesmanOut {};
ATELIER_MESSAGE(Event_SalesmanOut)

// Open the store, for browsing or to show an object just earned.
struct Event_UI_OpenStorePanel {
    SingleUnlockObj m_single{};
};
ATELIER_MESSAGE(Event_UI_OpenStorePanel, m_single)

// Open the settings screen.
struct Event_UI_OpenSettingsPanel {};
ATELIER_MESSAGE(Event_UI_OpenSettingsPanel)

// Open the furniture screen and move to the shop-room camera.
struct Event_UI_OpenFurniturePanel {};
ATELIER_MESSAGE(Event_UI_OpenFurniturePanel)

// The furniture screen finished closing. (The name's spelling is the one every sender and receiver uses.)
struct Event_UI_ClsoeFurniturePanel {};
ATELIER_MESSAGE(Event_UI_ClsoeFurniturePanel)

// A furniture place was upgraded by one level.
struct Event_UpgradeFurnitureLevel {
    FurnitureLocation m_Location = FurnitureLocation::Left;
};
ATELIER_MESSAGE(Event_UpgradeFurnitureLevel, m_Location)

}  // namespace atelier
