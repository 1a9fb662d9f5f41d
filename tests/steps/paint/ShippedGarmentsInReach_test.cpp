// The shipped levels' painting and printing steps on their own garments: while the tool is held the whole
// garment lies where its working point can go and be seen, at every turn of the model; and played through
// the finger, every piece of the garment takes the paint or the print and the progress reaches 100.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "character/ModelFacade.h"
#include "platform/painting/paintable_surface.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "steps/HoldFraming.h"
#include "steps/PaintableCloth.h"
#include "steps/brush/PlayProcessState_Brush.h"
#include "steps/paint/PlayProcessState_Paint.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

// Holds what differs between the two tools, so one set of checks can serve both. touchOffset is
// signed: the working point sits at the finger's height plus this share of the screen height.
struct ToolStep {
    const char* code;   // the level step code
    const char* state;  // the state it plays
    const char* base;   // the tool's root and the part the finger grabs
    const char* grabbed;
    float touchOffset;  // of the screen height
};
const ToolStep kPaint{"2", "Paint", "Paint_Base", "PaintModel", PlayProcessState_Paint::kTouchOffset};
const ToolStep kPrint{"3", "Brush", "Brush_Base", "BrushAll", PlayProcessState_Brush::kTouchOffset};

// The painting or printing step of each shipped level that has one (its step text), with the level (VIP
// levels by their negative number).
struct ShippedStep {
    int level;
    std::string step;
    // Points at one of the two constants above, which last for the whole run, so a ShippedStep can
    // be copied and returned freely.
    const ToolStep* tool;
};
// Boots a game of its own just far enough to read the level configuration. Everything returned is
// copied out, because the harness and its configuration go away when this returns.
std::vector<ShippedStep> ShippedToolSteps() {
    std::vector<ShippedStep> out;
    testing::GameHarness h;
    h.start();
    h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene");
    const GameConfigRead& config = *h.game->initScene()->gameConfigRead;
    std::vector<std::pair<int, GameConfig::SingleLevel>> levels(config.Levels.begin(), config.Levels.end());
    for (const auto& [number, level] : config.VipLevels) levels.emplace_back(-number, level);
    for (const auto& [number, level] : levels) {
        std::size_t from = 0;
        // Splits the step text at its commas. For "2+1+1_2_3,1" the first comma is at 9, giving
        // "2+1+1_2_3"; the search resumes at 10, finds no further comma, takes the size 11 as the
        // end and yields "1"; then from is 12 and the loop stops. An empty text gives one empty
        // step, which matches neither tool.
        while (from <= level.StepStr.size()) {
            const std::size_t comma = std::min(level.StepStr.find(',', from), level.StepStr.size());
            const std::string step = level.StepStr.substr(from, comma - from);
            // The code is the text before the first plus sign. A step with no plus sign is its own
            // code, since the search result then reaches to the end of the string.
            const std::string code = step.substr(0, step.find('+'));
            if (code == kPaint.code || code == kPrint.code)
                out.push_back({number, step, code == kPaint.code ? &kPaint : &kPrint});
            from = comma + 1;
        }
    }
    return out;
}

// World positions of the garment's vertices in the model's current pose. Pieces without an enabled
// skinned renderer add nothing, so hidden ones do not widen the measured bounds.
std::vector<Vector3> PosedPoints(const std::vector<Transform*>& pieces) {
    std::vector<Vector3> points;
    Mesh posed;
    for (Transform* piece : pieces) {
        auto* renderer = piece->gameObject().getComponent<SkinnedMeshRenderer>();
        if (!renderer || !renderer->enabled) continue;
        renderer->bakeMesh(posed);
        const glm::mat4 toWorld = piece->localToWorldMatrix();
        for (const Vector3& p : posed.positions) points.push_back(Vector3(toWorld * glm::vec4(p, 1.0f)));
    }
    return points;
}

TEST(HeldToolFraming, EveryShippedGarmentLiesWhereTheToolWorksAndIsSeenAtEveryTurn) {
    const std::vector<ShippedStep> steps = ShippedToolSteps();
    // Without this floor an empty list would skip the loop below and check no garment.
    ASSERT_GE(steps.size(), 8u) << "the shipped levels paint and print";
    std::set<int> garments;
    for (const ShippedStep& shipped : steps) {
        SCOPED_TRACE("level " + std::to_string(shipped.level) + " step " + shipped.step);
        // Each step gets a fresh player, so no turn, paint or held tool carries over from the step
        // before.
        testing::HeldToolPlayer p;
        ASSERT_TRUE(p.startShippedLevel(shipped.level, shipped.step, shipped.tool->state));
        // The level under test is read from slot 1 whatever its own number. The absolute value
        // makes an index and its negative count as one garment.
        garments.insert(std::abs(p.h.game->initScene()->gameConfigRead->Levels[1].ClothIndex));
        Transform* tool = p.tool(shipped.tool->base, shipped.tool->grabbed);
        ASSERT_NE(tool, nullptr);
        // Grabbed, then held at the screen's middle, where the model stands still.
        const glm::vec2 middle(Screen::width() / 2.0f, Screen::height() / 2.0f);
        p.h.press(p.screenOf(*tool));
        p.h.frames(2);
        p.h.moveTo(middle);
        p.h.advance(0.8);
        const float height = static_cast<float>(Screen::height());
        // The finger stays between 0 and the screen height, so the working point covers that range
        // shifted by the offset, cut to what is visible. At a height of 1280, an offset of 0.2
        // gives 256 to 1280, and an offset of -0.2 gives 0 to 1024.
        const float low = std::max(0.0f, shipped.tool->touchOffset) * height;
        const float high = std::min(1.0f, 1.0f + shipped.tool->touchOffset) * height;
        Transform& model = p.s->modelFacade->View(0)->M_SelfTransform();
        const std::vector<Transform*> pieces = ClothPieces(*p.s->modelFacade);
        ASSERT_FALSE(pieces.empty());
        // Overlays go into a copy because the loop runs over pieces, and growing that vector would
        // invalidate its iterators.
        std::vector<Transform*> shown = pieces;
        for (Transform* piece : pieces)
            if (Transform* overlay = piece->parent()->find(piece->gameObject().name() + "_Print"))
                shown.push_back(overlay);
        for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // The turn is set directly while the finger rests at the middle; the frame after it
            // lets the game update before the vertices are measured.
            model.setLocalEulerAngles({0.0f, turn, 0.0f});
            p.h.frames(1);
            float lowest = height, highest = 0.0f, left = 1e9f, right = -1e9f;
            for (const Vector3& point : PosedPoints(shown)) {
                const Vector3 at = p.s->stage.mainCamera->worldToScreenPoint(point);
                lowest = std::min(lowest, at.y);
                highest = std::max(highest, at.y);
                left = std::min(left, at.x);
                right = std::max(right, at.x);
            }
            EXPECT_GE(lowest, low) << "turned " << turn << ": the hem lies below the tool's reach";
            EXPECT_LE(highest, high) << "turned " << turn << ": the top lies above the tool's reach";
            EXPECT_GE(left, 0.0f) << "turned " << turn;
            EXPECT_LE(right, static_cast<float>(Screen::width())) << "turned " << turn;
        }
        p.h.release();
        p.h.frames(2);
    }
    EXPECT_GE(garments.size(), 6u) << "long and short garments alike";
}

// Plays the step to 100 with rows over the whole garment and checks that every piece took its share.
void PlaysEveryPieceToOneHundred(int level, const std::string& steps, const ToolStep& tool,
                                 const std::vector<std::string>& mustHold) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startShippedLevel(level, steps, tool.state));
    Transform* grabbed = p.tool(tool.base, tool.grabbed);
    ASSERT_NE(grabbed, nullptr);
    std::vector<Transform*> worked;
    std::set<std::string> names;
    for (Transform* piece : ClothPieces(*p.s->modelFacade)) {
        // Where a piece has a print overlay beside it, the overlay is the surface to check;
        // otherwise the piece itself is. The names always come from the pieces, so mustHold works
        // for both tools.
        Transform* overlay = piece->parent()->find(piece->gameObject().name() + "_Print");
        worked.push_back(overlay ? overlay : piece);
        names.insert(piece->gameObject().name());
        ASSERT_NE(worked.back()->gameObject().getComponent<PaintableSurface>(), nullptr)
            << piece->gameObject().name() << " takes no paint";
    }
    for (const std::string& name : mustHold) EXPECT_TRUE(names.count(name)) << "the garment has no " << name;
    const GarmentExtent extent = GarmentExtentOf(worked, p.s->modelFacade->View(0)->M_SelfTransform());
    ASSERT_FALSE(extent.empty());
    const float offset = tool.touchOffset * static_cast<float>(Screen::height());
    // The rows stop 0.04 inside the top and bottom of the measured extent.
    p.sweep(*grabbed, {0.0f, offset}, 120.0, extent.top - 0.04f, extent.bottom + 0.04f);
    EXPECT_EQ(p.data->Process.value(), 100);
    EXPECT_LE(p.largestClimb, 2);
    EXPECT_FALSE(p.everFell);
    for (Transform* piece : worked) {
        auto* surface = piece->gameObject().getComponent<PaintableSurface>();
        const std::vector<std::uint8_t>& now = surface->paintable()->texture().pixels();
        const std::vector<std::uint8_t>& start = surface->paintable()->startPixels();
        std::size_t changed = 0;
        // Compares the four bytes of a texel together, so it counts once however many of its
        // channels changed.
        for (std::size_t i = 0; i < now.size(); i += 4)
            changed += !std::equal(&now[i], &now[i] + 4, &start[i]);
        // Most of every piece: the figure reaches 100 a little before the last texel is covered.
        EXPECT_GT(changed, surface->paintable()->surface().coveredCount() / 2)
            << piece->gameObject().name() << " stayed as it was";
    }
}

TEST(HeldToolFraming, TheShippedLevelThreesLongDressPaintsToOneHundredHemIncluded) {
    PlaysEveryPieceToOneHundred(3, "", kPaint, {"Cloth_Main"});
}

TEST(HeldToolFraming, TheShippedLevelOnesDressPaintsWithItsWaistBand) {
    PlaysEveryPieceToOneHundred(1, "2+1+1_2_3", kPaint, {"Cloth_Main", "Belt"});
}

// Each piece has to pass the half-covered check by itself, so a print that reached only the top
// would fail on the skirt.
TEST(HeldToolFraming, TheShippedLevelTwosTopAndSkirtBothTakeThePrint) {
    PlaysEveryPieceToOneHundred(2, "3+1+1_2_3", kPrint, {"Cloth_Main", "Cloth_Skirt"});
}

}  // namespace
}  // namespace atelier
