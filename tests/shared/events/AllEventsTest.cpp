/*
 * Pins down how messages look in the trace and how they reach their handlers. A table pairs a
 * ready-made message with the name and JSON object expected for it; the test publishes the message
 * on a bus whose observer records what it is given, then compares the two. Further tests cover
 * default field values, enumeration names and numbers, publishing with nobody listening, and
 * callbacks and pictures, which travel to handlers but leave nothing in the trace. Publishing
 * takes effect before the call returns, so results are checked straight afterwards without running
 * any loop.
 */
#include "shared/events/AllEvents.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/event_bus.h"

namespace atelier {
namespace {

using Json = nlohmann::ordered_json;

struct RecordedLine {
    std::string type;
    // The ordered JSON type keeps keys in the order they were written. A plain nlohmann::json
    // would sort them, and a record that traces its fields in the wrong order would go unnoticed.
    Json fields;
};

// A bus whose observer writes down every named message, as the game's trace does.
struct TracedBus {
    EventBus bus;
    std::vector<RecordedLine> lines;

    // The observer captures this, so a TracedBus must stay where it was built; copying or moving
    // one would leave the callback writing into the old object.
    TracedBus() {
        bus.setObserver([this](std::string_view type, const Json& fields) {
            // Both arguments are only borrowed for the length of the call, a view and a reference,
            // so they are copied into the record, which is read after publish has returned.
            lines.push_back({std::string(type), fields});
        });
    }
};

// One row of the catalogue. The message type is hidden behind the publish function, so rows for
// unrelated message types fit in one vector, and the bus is passed in later so that the row can be
// published on a fresh one.
struct CatalogueCase {
    const char* type;
    std::function<void(EventBus&)> publish;
    // Numbers in this text are parsed as doubles and compared exactly. A camera time of 0.3f must
    // therefore be traced as 0.3; simply widening the float would give about 0.30000001 and fail.
    const char* fields;  // the whole trace object, keys in declaration order
};

// The message is captured by value, so the returned function owns it and can run long after the
// argument is gone. T is fixed here, which lets the bus see the real message type. Because
// std::function needs a copyable target, the message must be copyable too.
template <class T>
std::function<void(EventBus&)> publishing(T message) {
    return [message](EventBus& bus) { bus.publish(message); };
}

// Builds a message from its defaults and lets fill change only the fields of interest, including
// nested ones that would be awkward to reach by a braced list. Callers must name T, since it can't
// be deduced from a lambda.
template <class T>
T with(std::function<void(T&)> fill) {
    T message;
    fill(message);
    return message;
}

// The name identifies the picture to a reader of the test only; the rows that carry a picture
// expect an empty object, because pictures are not traced.
SpritePtr picture(const char* name) {
    return std::make_shared<const Sprite>(Sprite{name});
}

// One filled-in instance of every message the game sends, with the trace line it must produce.
std::vector<CatalogueCase> catalogue() {
    // Adding a field to a message or reordering its fields means changing the matching row here.
    // Map-like parameters are the exception to declaration order: the mission row is given Place,
    // Level, Item and expects Item, Level, Place, in alphabetical order of the keys.
    return {
        // Game flow and levels.
        {"Event_GameStateChange", publishing(Event_GameStateChange{GameStateChange::NextLevelPart1}),
         R"({"_GameStateChange":"NextLevelPart1"})"},
        {"Event_GameProcessNext", publishing(Event_GameProcessNext{}), "{}"},
        {"Event_AnalyseLevel", publishing(Event_AnalyseLevel{}), "{}"},
        {"Event_RemoveVip", publishing(Event_RemoveVip{}), "{}"},
        {"Event_RemoveVipDataChange", publishing(Event_RemoveVipDataChange{}), "{}"},
        {"Event_ShowStartButton", publishing(Event_ShowStartButton{}), "{}"},
        {"Event_ChangeSceneWithLoading",
         publishing(with<Event_ChangeSceneWithLoading>([](auto& m) { m._SceneIndex = 2; })),
         R"({"_SceneIndex":2})"},
        // Resources and the model character.
        {"Event_Res_CreateModel", publishing(with<Event_Res_CreateModel>([](auto& m) {
             // A negative cloth number must keep its sign in the trace. Three of the eight fields
             // are set here; the other five are expected at their default of 1, so this row also
             // depends on the record's initial values.
             m.m_ModelIndex.m_ClothIndex = -3005;
             m.m_ModelIndex.m_HairIndex = 4;
             m.m_ModelIndex.m_Target = 2;
         })),
         R"({"m_ModelIndex":{"m_KindIndex":1,"m_HeadIndex":1,"m_BodySkinIndex":1,"m_FaceSkinIndex":1,
             "m_HairIndex":4,"m_EyesIndex":1,"m_ClothIndex":-3005,"m_Target":2}})"},
        {"Event_Res_CreatePreModelEnter", publishing(Event_Res_CreatePreModelEnter{}), "{}"},
        {"Event_Res_DisuseModelView", publishing(Event_Res_DisuseModelView{2}), R"({"m_ViewIndex":2})"},
        {"Event_ModelAnimatorChange",
         publishing(Event_ModelAnimatorChange{ModelAnimatorStates::Happy, -1.0f}),
         R"({"ModelAnimatorStates":"Happy","FloatValue":-1.0})"},
        {"Event_CameraChange", publishing(Event_CameraChange{CameraType::Game_FocusWomanHold, 0.3f}),
         R"({"_CameraType":"Game_FocusWomanHold","_Time":0.3})"},
        {"Event_TimelineSpeedChange", publishing(Event_TimelineSpeedChange{1.0f}), R"({"speed":1.0})"},
        {"Event_TimeLineEnd", publishing(Event_TimeLineEnd{}), "{}"},
        {"Event_TimeLineSingleEnd", publishing(Event_TimeLineSingleEnd{}), "{}"},
        // Steps and the playing screen.
        {"Event_ChangeTitle", publishing(Event_ChangeTitle{"脱毛"}), R"({"Title":"脱毛"})"},
        {"Event_OpenTutorialsPanel",
         publishing(Event_OpenTutorialsPanel{{0.5f, -1.25f, 2.0f}, {0.1f, 0.0f, -3.0f}}),
         R"({"m_StartPointWorld":[0.5,-1.25,2.0],"m_EndPointWorld":[0.1,0.0,-3.0]})"},
        {"Event_CloseTutorialsPanel", publishing(Event_CloseTutorialsPanel{}), "{}"},
        {"Event_ChooseButtonClick", publishing(Event_ChooseButtonClick{3}), R"({"_index":3})"},
        {"Event_ChooseGroupState", publishing(Event_ChooseGroupState{true}), R"({"_showGroup":true})"},
        {"Event_ChooseGroupClickState", publishing(Event_ChooseGroupClickState{false}),
         R"({"_showGroup":false})"},
        {"Event_PromptState", publishing(Event_PromptState{true}), R"({"_show":true})"},
        {"Event_SetChooseNailPolish", publishing(Event_SetChooseNailPolish{true}), R"({"m_Active":true})"},
        {"Event_AddCoverFur", publishing(Event_AddCoverFur{}), "{}"},
        {"Event_Animator_GlueChange", publishing(Event_Animator_GlueChange{GlueAnimatorState::Tip}),
         R"({"m_State":"Tip"})"},
        {"Event_Animator_GlueBlend", publishing(Event_Animator_GlueBlend{0.75f}), R"({"m_Blend":0.75})"},
        // Feedback.
        {"Event_PlayVibration", publishing(Event_PlayVibration{HapticTypes::LightImpact}),
         R"({"m_HapticTypes":"LightImpact"})"},
        {"Event_Effect_Unlock", publishing(Event_Effect_Unlock{{1.0f, 2.0f, 3.0f}}),
         R"({"m_Pos":[1.0,2.0,3.0]})"},
        {"Event_CollectCoin", publishing(Event_CollectCoin{150, glm::vec3{0.0f, 1.5f, -2.0f}}),
         R"({"m_GetCoin":150,"m_StartPos":[0.0,1.5,-2.0]})"},
        // Meta-game and screens.
        {"Event_UnlockObjScreen", publishing(Event_UnlockObjScreen{picture("4_1_2")}), "{}"},
        {"Event_UnlockSuccess", publishing(Event_UnlockSuccess{picture("5_2_1")}), "{}"},
        {"Event_BigLevelEnd", publishing(Event_BigLevelEnd{7}), R"({"m_BigLevel":7})"},
        {"Event_1Of3", publishing(Event_1Of3{}), "{}"},
        {"Event_OpenGiftBox", publishing(Event_OpenGiftBox{}), "{}"},
        {"Event_ModelsTakePanel", publishing(Event_ModelsTakePanel{}), "{}"},
        {"Event_SalesmanEnter", publishing(Event_SalesmanEnter{}), "{}"},
        {"Event_SalesmanOut", publishing(Event_SalesmanOut{}), "{}"},
        {"Event_UI_OpenStorePanel", publishing(with<Event_UI_OpenStorePanel>([](auto& m) {
             m.m_single.m_UnlockId = "4_2_1";
             m.m_single.m_Is3d = true;
             m.m_single.m_Scale = 1.5f;
             // A callback has no JSON form, so the expected object stops at m_Scale. Setting it
             // here shows that a filled callback neither appears in the trace nor disturbs the
             // fields beside it.
             m.m_single.m_StorePanelClose = [] {};
         })),
         R"({"m_single":{"m_UnlockId":"4_2_1","m_Is3d":true,"m_Scale":1.5}})"},
        {"Event_UI_OpenSettingsPanel", publishing(Event_UI_OpenSettingsPanel{}), "{}"},
        {"Event_UI_OpenFurniturePanel", publishing(Event_UI_OpenFurniturePanel{}), "{}"},
        {"Event_UI_ClsoeFurniturePanel", publishing(Event_UI_ClsoeFurniturePanel{}), "{}"},
        {"Event_UpgradeFurnitureLevel", publishing(Event_UpgradeFurnitureLevel{FurnitureLocation::Right}),
         R"({"m_Location":"Right"})"},
        // Advertisements and analytics.
        {"Event_SDK_OpenRewardAd", publishing(with<Event_SDK_OpenRewardAd>([](auto& m) {
             m.m_Name = RewardAdName::RewardAd_UnlockNewObject_;
             m.m_Info = AdsEventInfo{12, "6_1_3"};
             // Left out of the expected line like the store's callback, while m_Info beside it is
             // traced as a nested object with its own keys.
             m.m_Callback = [](AdState) {};
         })),
         R"({"m_Name":"RewardAd_UnlockNewObject_","m_Info":{"m_Level":12,"m_Item":"6_1_3"}})"},
        {"Event_SDK_JudgeRewardAdState", publishing(Event_SDK_JudgeRewardAdState{[] {}}), "{}"},
        {"Event_SDK_StopJudgeRewardAdState", publishing(Event_SDK_StopJudgeRewardAdState{}), "{}"},
        {"Event_SDK_MissionCustom",
         publishing(Event_SDK_MissionCustom{"RewardAdStart",
                                            {{"Place", "RewardAd_UpgradeFurniture_"},
                                             {"Level", "0012"},
                                             {"Item", "RewardAd_UpgradeFurniture_"}}}),
         R"({"_Name":"RewardAdStart","_Parameters":{"Item":"RewardAd_UpgradeFurniture_","Level":"0012",
             "Place":"RewardAd_UpgradeFurniture_"}})"},
    };
}

TEST(EventCatalogueTest, EveryMessageIsTracedByNameWithItsFieldsInOrder) {
    for (const CatalogueCase& entry : catalogue()) {
        SCOPED_TRACE(entry.type);
        // A new bus for each row keeps the lines apart, so exactly one line must be there and
        // index 0 belongs to this row.
        TracedBus traced;
        entry.publish(traced.bus);
        // ASSERT rather than EXPECT, because the next checks index into the vector. It ends the
        // whole test, so rows after a failing one are not tried; SCOPED_TRACE tells which row it
        // was.
        ASSERT_EQ(traced.lines.size(), 1u);
        EXPECT_EQ(traced.lines[0].type, entry.type);
        // Ordered comparison: the keys must also come in the records' declaration order.
        EXPECT_EQ(traced.lines[0].fields, Json::parse(entry.fields)) << traced.lines[0].fields.dump();
    }
}

TEST(EventCatalogueTest, FreshMessagesCarryTheirDefaults) {
    TracedBus traced;
    traced.bus.publish(Event_Res_CreateModel{});
    traced.bus.publish(Event_UI_OpenStorePanel{});  // left unchanged it opens the store for browsing
    traced.bus.publish(Event_CollectCoin{40});      // no start position: coins fly from the success screen
    traced.bus.publish(Event_SDK_OpenRewardAd{});
    traced.bus.publish(Event_CameraChange{});
    ASSERT_EQ(traced.lines.size(), 5u);
    // The part indices start at 1 but m_Target starts at 0. Lines are stored in publishing order,
    // so index 0 is the first message published above, and so on down to index 4.
    EXPECT_EQ(traced.lines[0].fields, Json::parse(R"({"m_ModelIndex":{"m_KindIndex":1,"m_HeadIndex":1,
        "m_BodySkinIndex":1,"m_FaceSkinIndex":1,"m_HairIndex":1,"m_EyesIndex":1,"m_ClothIndex":1,"m_Target":0}})"));
    EXPECT_EQ(traced.lines[1].fields,
              Json::parse(R"({"m_single":{"m_UnlockId":"","m_Is3d":false,"m_Scale":1.3}})"));
    // A missing start position is written as null instead of dropping the key, so readers of the
    // trace find the same keys whether or not it was given.
    EXPECT_EQ(traced.lines[2].fields, Json::parse(R"({"m_GetCoin":40,"m_StartPos":null})"));
    EXPECT_EQ(traced.lines[3].fields,
              Json::parse(R"({"m_Name":"RewardAd_EnterVipLevel_","m_Info":{"m_Level":0,"m_Item":""}})"));
    // The default camera is Null, whose value is -1, and not Idle_MainDefault, whose value is 0.
    // Zero-initialising the field instead would silently name a real camera.
    EXPECT_EQ(traced.lines[4].fields, Json::parse(R"({"_CameraType":"Null","_Time":0.0})"));
}

// Both members are views that own nothing, so enumName has to return text that outlives the call;
// a view of a temporary string would dangle before the loop reads it.
struct EnumCase {
    std::string_view actual;
    std::string_view expected;
};

// Saved numbers, settings and the trace all rely on these exact values and names.
TEST(EventCatalogueTest, EnumerationValuesHaveTheirNames) {
    // Values are cast from plain numbers on purpose: using the enumerators would still pass after
    // a renumbering. Inserting a state before Success, for example, moves it from 3 to 4 and fails
    // here. These are samples from each enumeration, not full lists.
    const EnumCase cases[] = {
        {enumName(static_cast<GameStateChange>(0)), "InitLoadingScene"},
        {enumName(static_cast<GameStateChange>(3)), "Success"},
        {enumName(static_cast<GameStateChange>(5)), "NextLevelPart2"},
        {enumName(static_cast<ModelAnimatorStates>(1)), "Pose"},
        {enumName(static_cast<ModelAnimatorStates>(3)), "Happy"},
        {enumName(static_cast<CameraType>(-1)), "Null"},
        {enumName(static_cast<CameraType>(0)), "Idle_MainDefault"},
        {enumName(static_cast<CameraType>(4)), "Game_MakeNecklaceDefault"},
        {enumName(static_cast<CameraType>(9)), "UI_Furniture"},
        {enumName(static_cast<HapticTypes>(0)), "Selection"},
        {enumName(static_cast<HapticTypes>(6)), "HeavyImpact"},
        {enumName(static_cast<GlueAnimatorState>(2)), "Play"},
        {enumName(static_cast<FurnitureLocation>(1)), "Middle"},
        {enumName(static_cast<AdState>(1)), "CloseEarly"},
        {enumName(static_cast<AdState>(2)), "PlayComplete"},
        {enumName(static_cast<RewardAdName>(2)), "RewardAd_GetDayCompleteCoin_"},
        {enumName(static_cast<RewardAdName>(6)), "RewardAd_UnlockWithModelsTake_"},
    };
    for (const EnumCase& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EventCatalogueTest, UnknownEnumerationValueIsTracedAsItsNumber) {
    TracedBus traced;
    traced.bus.publish(Event_CameraChange{static_cast<CameraType>(42), 1.0f});
    ASSERT_EQ(traced.lines.size(), 1u);
    // The value 42 has no name in CameraType, so it appears as a bare JSON number and not as
    // quoted text, and the rest of the message is traced as usual.
    EXPECT_EQ(traced.lines[0].fields, Json::parse(R"({"_CameraType":42,"_Time":1.0})"));
}

TEST(EventCatalogueTest, MessageWithoutSubscribersIsDropped) {
    TracedBus traced;
    bool otherTypeCalled = false;
    // Delivery goes by message type, not by content: Event_SalesmanEnter and Event_SalesmanOut
    // both trace as empty objects, yet this handler must not run for the latter.
    Disposable other = traced.bus.subscribe<Event_SalesmanEnter>(
        [&](const Event_SalesmanEnter&) { otherTypeCalled = true; });
    EXPECT_NO_THROW(traced.bus.publish(Event_SalesmanOut{}));
    EXPECT_NO_THROW(traced.bus.publish(Event_CollectCoin{10}));
    EXPECT_FALSE(otherTypeCalled);
    EXPECT_EQ(traced.lines.size(), 2u);  // still traced

    EventBus silent;  // no observer either
    EXPECT_NO_THROW(silent.publish(Event_SDK_StopJudgeRewardAdState{}));
}

TEST(EventCatalogueTest, CallbacksAndPicturesReachTheHandlerIntact) {
    EventBus bus;
    SpritePtr unlocked = picture("7_1_1");
    // Starts at a value the handler never sends, so finding PlayComplete at the end proves that
    // the callback ran.
    AdState outcome = AdState::LoadFailed;
    bool storeClosed = false;
    Disposable ads = bus.subscribe<Event_SDK_OpenRewardAd>([](const Event_SDK_OpenRewardAd& m) {
        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // between macro arguments.
        EXPECT_EQ(m.m_Info, (AdsEventInfo{3, "8_1_1"}));
        m.m_Callback(AdState::PlayComplete);
    });
    Disposable store = bus.subscribe<Event_UI_OpenStorePanel>(
        [](const Event_UI_OpenStorePanel& m) { m.m_single.m_StorePanelClose(); });
    // Comparing shared pointers compares addresses, so the handler must receive the very same
    // picture object; an equal copy would fail.
    Disposable screen = bus.subscribe<Event_UnlockSuccess>(
        [&](const Event_UnlockSuccess& m) { EXPECT_EQ(m.m_UnlockedSprite, unlocked); });

    bus.publish(Event_SDK_OpenRewardAd{
        RewardAdName::RewardAd_UnlockWith1Of3_, {3, "8_1_1"}, [&](AdState state) { outcome = state; }});
    Event_UI_OpenStorePanel open;
    // The handler holds a const message and can still call this, as calling a std::function is a
    // const operation. The lambda writes to a local by reference, which is fine because the call
    // happens within publish, while that local is alive.
    open.m_single.m_StorePanelClose = [&] { storeClosed = true; };
    bus.publish(open);
    bus.publish(Event_UnlockSuccess{unlocked});

    EXPECT_EQ(outcome, AdState::PlayComplete);
    EXPECT_TRUE(storeClosed);
}

}  // namespace
}  // namespace atelier
