/*
 * Lays a JSON settings document over a default-built GameSettingsInstaller and checks which fields
 * change, what text each fault gives, and whether the shipped settings keep the same rules. The
 * first two tests pass text from memory through JsonDocument and ReadGameSettings, which leaves
 * its faults in the document as a list of issues. The last test loads the real data folder through
 * LoadGameSettings instead. Messages are compared whole, so their wording, line numbers and paths
 * are part of what is tested.
 */
#include "app/settings/GameSettingsRead.h"

#include <gtest/gtest.h>

#include <set>

#include "app/GameDocuments.h"

namespace atelier {
namespace {

// Reads the text into settings of its own, which are then dropped, and returns the document's
// issues in their order with a line break between them. A text without faults gives an empty
// string.
std::string faults(const std::string& text) {
    GameSettingsInstaller settings;
    // The name given here heads every expected message, as in "GameSettings.json:3: ...".
    JsonDocument doc(kGameSettingsFile, text);
    ReadGameSettings(doc, settings);
    std::string out;
    for (const DocumentIssue& issue : doc.issues()) out += (out.empty() ? "" : "\n") + issue.text();
    return out;
}

TEST(GameSettingsRead, TheAssetOverridesOnlyTheFieldsItNames) {
    // Each record names just some of its fields, so every check below can set a changed field
    // beside an untouched one. The three t's in "m_SceneIndexSetttings" are the key the reader
    // knows; the usual spelling is an unknown setting, as the last case of the next test shows.
    const std::string text = R"({
  "m_PlayProcessSettings": {
    "paintSettings": { "PaintFollowLerp": 0.35, "StartPaintRotate": [1, 2, 3] },
    "cutSettings": { "OutCurveMove": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1, "inTangent": 2 } ] },
    "dyeNailsSettings": { "Brush_Rot_End": [0, 0, 2, 0] },
    "pendantSettings": { "CameraDistance": 7 }
  },
  "m_SceneIndexSetttings": { "MainScene": 3 },
  "m_LayerAndTagSettings": { "layerIndexSettings": { "Rope": 25 } }
})";
    GameSettingsInstaller settings;
    JsonDocument doc(kGameSettingsFile, text);
    ReadGameSettings(doc, settings);
    // The values below mean little after a fault, so the test stops here. The same text is then
    // read a second time to print its messages.
    ASSERT_FALSE(doc.failed()) << faults(text);

    // An untouched twin to compare with, so that a default such as StartPaintPos can change
    // without a change here.
    const GameSettingsInstaller defaults;
    const auto& paint = settings.m_PlayProcessSettings.paintSettings;
    EXPECT_FLOAT_EQ(paint.PaintFollowLerp, 0.35f);
    EXPECT_EQ(paint.StartPaintRotate, glm::vec3(1, 2, 3));
    EXPECT_EQ(paint.StartPaintPos, defaults.m_PlayProcessSettings.paintSettings.StartPaintPos)
        << "untouched fields keep their defaults";
    // These two defaults are written as numbers, unlike the comparison above, so changing them in
    // the settings type fails here.
    EXPECT_FLOAT_EQ(paint.m_VibrationInterval, 0.5f);
    EXPECT_FLOAT_EQ(paint.CameraDistance_PaintShowObj, 5.0f);

    const auto& cut = settings.m_PlayProcessSettings.cutSettings;
    // Two keys are given and exactly two must be held. This has to stop the test when it fails,
    // because the next lines index the second key.
    ASSERT_EQ(cut.OutCurveMove.keys().size(), 2u);
    EXPECT_FLOAT_EQ(cut.OutCurveMove.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(cut.OutCurveMove.keys()[1].inTangent, 2.0f);
    // The second key gives no outTangent and gets 0. A key may leave out its tangents but not its
    // time or value.
    EXPECT_FLOAT_EQ(cut.OutCurveMove.keys()[1].outTangent, 0.0f);
    EXPECT_EQ(cut.OutCurveRotate.keys().size(), 2u) << "the other curve stays the default linear one";
    // A straight line from 0 to 1 gives back the time it is asked for, so 0.25 comes out as 0.25.
    EXPECT_FLOAT_EQ(cut.OutCurveRotate.evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(cut.CutSpeed, 1.0f);

    const auto& nails = settings.m_PlayProcessSettings.dyeNailsSettings;
    // The four numbers are x, y, z, w. [0, 0, 2, 0] has length 2, and dividing by it leaves z = 1.
    // An all-zero rotation has no length to divide by, which is why the next test expects it to be
    // refused.
    EXPECT_FLOAT_EQ(nails.Brush_Rot_End.z, 1.0f) << "rotations are normalised";
    EXPECT_FLOAT_EQ(nails.Brush_Rot_Start.w, 1.0f);
    EXPECT_FLOAT_EQ(nails.BrushRotateTime, 0.3f);

    EXPECT_FLOAT_EQ(settings.m_PlayProcessSettings.pendantSettings.CameraDistance, 7.0f);
    EXPECT_EQ(settings.m_SceneIndexSetttings.MainScene, 3);
    // InitScene is not in the text although its neighbour MainScene is, so naming one field of a
    // record leaves the others alone.
    EXPECT_EQ(settings.m_SceneIndexSetttings.InitScene, 0);
    EXPECT_EQ(settings.m_LayerAndTagSettings.layerIndexSettings.Rope, 25);
    EXPECT_EQ(settings.m_LayerAndTagSettings.layerIndexSettings.Model,
              defaults.m_LayerAndTagSettings.layerIndexSettings.Model);
    // The records of these last two checks are missing from the text altogether, and they keep
    // their defaults as well.
    EXPECT_EQ(settings.m_InitDataSettings.InitialCoin, 100);
    EXPECT_FLOAT_EQ(settings.m_GameMainSettings.IdleBasePos_Y, 100.0f);
}

// Every text is read by itself and must give exactly the expected message. The "this record has"
// lists follow the fields of the settings types, so adding, renaming or reordering a field in a
// listed record changes the text expected here.
TEST(GameSettingsRead, NamesTheLineAndPathOfEveryFault) {
    // Neighbouring string literals join into one, so where a message is split in the source has no
    // meaning; only the joined text counts.
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\n \"m_PlayProcessSettings\": {\n  \"paintSettings\": { \"PaintFolowLerp\": 1 }\n }\n}",
         "GameSettings.json:3: m_PlayProcessSettings/paintSettings/PaintFolowLerp: unknown setting; this "
         "record has "
         "StartPaintPos, StartPaintRotate, CameraDistance_PaintShowObj, LogicPaintDistanceOffset, "
         "RotateSpeedParam_ChooseModel, RotateSpeedParam_ChoosePaint, StartRotate_PaintModel, "
         "RotateParam_PaintAll, "
         "PaintFollowLerp, ResetPaintTransformTime, m_VibrationInterval"},
        {"{\n \"m_PlayProcessSettings\": {\n  \"makeupSettings\": { \"Speed\": 1 }\n }\n}",
         "GameSettings.json:3: m_PlayProcessSettings/makeupSettings/Speed: unknown setting; this record has "
         "no "
         "settings"},
        {"{\n \"m_PlayProcessSettings\": {\n  \"brushSettings\": {\n   \"StartBrushPos\": [1, 2]\n  }\n }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/brushSettings/StartBrushPos: expected a vector [x, y, "
         "z] of 3 numbers, found an array of 2 numbers"},
        // Which element is wrong, extreme numbers, negative times and integers too large for the game.
        {"{\n \"m_PlayProcessSettings\": {\n  \"brushSettings\": {\n   \"StartBrushPos\": [1, \"2\", 3]\n  "
         "}\n }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/brushSettings/StartBrushPos/1: expected a number, found "
         "a "
         "string"},
        {"{\n \"m_PlayProcessSettings\": {\n  \"brushSettings\": {\n   \"CameraDistance\": 1e308\n  }\n }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/brushSettings/CameraDistance: the number 1e+308 is out "
         "of "
         "range; settings run from -1000000 to 1000000"},
        {"{\n \"m_PlayProcessSettings\": {\n  \"cutSettings\": {\n   \"EnterPathTime\": -0.5\n  }\n }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/cutSettings/EnterPathTime: a time cannot be negative, "
         "found -0.5"},
        {"{\n \"m_InitDataSettings\": { \"InitialCoin\": 99999999999 }\n}",
         "GameSettings.json:2: m_InitDataSettings/InitialCoin: the whole number 99999999999 is too large; "
         "whole "
         "numbers here run from -2147483648 to 2147483647"},
        {"{\n \"m_InitDataSettings\": {\n  \"InitialCoin\": 1e400 }\n}",
         "GameSettings.json:3: the number 1e400 is too large to be read"},
        {"{\n \"m_PlayProcessSettings\": {\n  \"brushSettings\": {\n   \"CameraDistance\": \"5\"\n  }\n }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/brushSettings/CameraDistance: expected a number, found "
         "a "
         "string"},
        {"{\n \"m_InitDataSettings\": { \"InitialCoin\": 12.5 }\n}",
         "GameSettings.json:2: m_InitDataSettings/InitialCoin: expected a whole number, found a decimal "
         "number"},
        {"{\n \"m_InitDataSettings\": { \"InitialCoin\": -1 }\n}",
         "GameSettings.json:2: m_InitDataSettings/InitialCoin: a new player cannot start in debt"},
        {"{\n \"m_PlayProcessSettings\": { \"dyeNailsSettings\": {\n  \"Brush_Rot_Start\": [0, 0, 0, 0] } "
         "}\n}",
         "GameSettings.json:3: m_PlayProcessSettings/dyeNailsSettings/Brush_Rot_Start: the rotation [0, 0, "
         "0, 0] is "
         "no rotation; identity is [0, 0, 0, 1]"},
        {"{\n \"m_PlayProcessSettings\": { \"cutSettings\": {\n  \"OutCurveMove\": [\n   { \"value\": 1 } ] "
         "} }\n}",
         "GameSettings.json:4: m_PlayProcessSettings/cutSettings/OutCurveMove/0/time: missing; a curve key "
         "needs its "
         "time and value"},
        {"{\n \"m_PlayProcessSettings\": { \"cutSettings\": {\n  \"OutCurveMove\": \"OutQuad\" } }\n}",
         "GameSettings.json:3: m_PlayProcessSettings/cutSettings/OutCurveMove: expected a curve: a list of "
         "keys "
         "{\"time\", \"value\", \"inTangent\", \"outTangent\"}, found a string"},
        {"{\n \"m_LayerAndTagSettings\": { \"layerIndexSettings\": {\n  \"Model\": 5,\n  \"Glue\": 32 } }\n}",
         "GameSettings.json:3: m_LayerAndTagSettings/layerIndexSettings/Model: layer 5 is kept for the UI "
         "(5), the "
         "pendant target (13) and the razor blade (14); choose another\n"
         "GameSettings.json:4: m_LayerAndTagSettings/layerIndexSettings/Glue: layer 32 does not exist; "
         "layers are "
         "0-31"},
        {"{\n \"m_SceneIndexSetttings\": { \"MainScene\": 0 }\n}",
         "GameSettings.json:2: m_SceneIndexSetttings/MainScene: the main scene needs a build index of its "
         "own, 0 or "
         "more and not InitScene's"},
        {"{\n \"m_GameMainSettings\": []\n}",
         "GameSettings.json:2: m_GameMainSettings: expected an object of settings, found an array"},
        {"{\n \"m_SceneIndexSettings\": {}\n}",
         "GameSettings.json:2: m_SceneIndexSettings: unknown setting; this record has m_PlayProcessSettings, "
         "m_LayerAndTagSettings, m_SceneIndexSetttings, m_InitDataSettings, m_GameMainSettings, "
         "m_DebugSettings"},
    };
    // A mismatch does not end the loop, so one run shows every case that differs, each with its
    // text. No expected message is empty, so a faulty text that is accepted also fails.
    for (const Case& c : cases) EXPECT_EQ(faults(c.text), c.expected) << c.text;
}

// Applies the layer rules to the data that ships: no number used twice, and none of the reserved
// ones.
TEST(GameSettingsRead, TheShippedAssetIsSoundAndKeepsItsLayersApart) {
    const GameSettingsInstaller settings = LoadGameSettings(ShippedDataFolder());
    // A set keeps a number once. If two layers shared 20, it would end up one smaller than the
    // count of fields visited.
    std::set<int> layers;
    int count = 0;
    // The visitor hands out each layer as a changeable int&, which the const settings cannot give,
    // so a copy is visited.
    GameSettingsInstaller copy = settings;
    visitSettingsFields(copy.m_LayerAndTagSettings.layerIndexSettings, [&](const char*, int& layer) {
        layers.insert(layer);
        ++count;
    });
    EXPECT_EQ(static_cast<int>(layers.size()), count) << "every named layer has a number of its own";
    // The same three numbers that the reserved-layer message in the test above lists.
    for (int reserved : {5, 13, 14}) EXPECT_FALSE(layers.count(reserved)) << reserved;
    EXPECT_EQ(settings.m_SceneIndexSetttings.MainScene, 1);
    EXPECT_EQ(settings.m_InitDataSettings.InitialCoin, 100);
}

}  // namespace
}  // namespace atelier
