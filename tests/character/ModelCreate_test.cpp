/*
 * Builds characters by publishing Event_Res_CreateModel through the rig and inspects the object
 * tree, materials and facade slots that result. The garment number decides the build class and its
 * sign the garment's state, while the other indices choose skin, head, hair and eyes. A successful
 * build hangs a view under charactersPoint and puts it in the slot named by m_Target. A failed one
 * has to leave the slot as it was, and since removal of objects completes with a frame, several
 * tests run one before counting what is on the stage.
 */
#include "character/ModelCreate.h"

#include <gtest/gtest.h>

#include <climits>

#include "character/ModelAnimator.h"
#include "character/ModelPartAnimator.h"
#include "character_test_support.h"
#include "platform/math/vector_matchers.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

using testing::CharacterRig;

// A null parent or a missing child yields "(none)", so a wrong tree shows up as a readable
// mismatch instead of a bad access.
std::string childName(Transform* parent, std::size_t i = 0) {
    if (!parent || parent->childCount() <= i) return "(none)";
    return parent->child(i).gameObject().name();
}

// The animator is tested first, so a part without one returns false before its controller is read.
bool animated(const GameObject& part) {
    auto* animator = part.getComponent<ModelPartAnimator>();
    return animator && part.getComponent<ModelAnimator>() &&
           animator->runtimeAnimatorController() == ModelPartAnimator::kController &&
           animator->applyRootMotion;
}

class ModelCreateTest : public ::testing::Test {
  protected:
    CharacterRig rig;
};

TEST_F(ModelCreateTest, TheGarmentNumberPicksTheBuildAndItsSignTheGarmentsState) {
    struct Row {
        int cloth;
        int buildClass;
        const char* body;     // under the nude point
        const char* garment;  // under the cloth point, or none
    };
    // The absolute value picks the class and the sign the prefix: 12 and -12 are both class 1, but
    // give Clothes_Initial_12 and Clothes_Finish_12. Where garment is null, the garment brings its
    // own body and so stands under the nude point itself.
    const Row table[] = {
        {12, 1, "Female_Model_Old_1", "Clothes_Initial_12"},
        {-12, 1, "Female_Model_Old_1", "Clothes_Finish_12"},
        {1500, 2, "Female_Model_Old_1", "Clothes_Initial_1500"},
        {3005, 4, "Clothes_Initial_3005", nullptr},
        {-3005, 4, "Clothes_Finish_3005", nullptr},
        {4500, 5, "Female_Model_New_1", "Clothes_Initial_4500"},
        {-4500, 5, "Female_Model_New_1", "Clothes_Finish_4500"},
        {5001, 6, "Clothes_Initial_5001", nullptr},
        {-7000, 7, "Clothes_Finish_7000", nullptr},
    };
    // The rows share one rig and target slot 0, so each build replaces the slot's reference while
    // earlier characters stay on the stage. The checks therefore go through the returned view and
    // do not count the stage's children.
    for (const Row& row : table) {
        SCOPED_TRACE(row.cloth);
        EXPECT_EQ(ModelCreate::BuildClass(row.cloth), row.buildClass);
        ModelIndex index;
        index.m_ClothIndex = row.cloth;
        ModelView* view = rig.build(index);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject().name(), "Avatar_Root");
        EXPECT_EQ(view->transform().parent(), rig.charactersPoint);
        // The position is local to charactersPoint, which the rig places at height 100.
        EXPECT_TRUE(testing::vectorNear(view->transform().localPosition(), {-2, 0, 0}));
        EXPECT_TRUE(testing::sameRotation(view->transform().localRotation(), eulerToRotation({0, 180, 0})));

        // The count is asserted first because child(0) on the next line needs a child to exist.
        ASSERT_EQ(view->m_NudePoint->childCount(), 1u);
        GameObject& body = view->m_NudePoint->child(0).gameObject();
        EXPECT_EQ(body.name(), row.body);
        // M_Model must refer to whatever stands under the nude point, be it a plain body or a
        // garment with its own.
        EXPECT_EQ(view->M_Model.get(), body.getComponent<ModelPoint>());
        EXPECT_TRUE(animated(body));
        ASSERT_NE(view->M_Face.get(), nullptr);
        EXPECT_EQ(view->M_Face->gameObject().name(), "Female_Head_1");
        EXPECT_EQ(view->M_Face->transform().parent(), view->M_Model->M_FacePoint());
        EXPECT_EQ(childName(view->M_Model->M_HeadDecorationsPoint()), "Hair_1");
        if (row.garment) {
            ASSERT_EQ(view->m_ClothPoint->childCount(), 1u);
            EXPECT_EQ(childName(view->m_ClothPoint.get()), row.garment);
            EXPECT_TRUE(animated(view->m_ClothPoint->child(0).gameObject()));
        } else {
            EXPECT_EQ(view->m_ClothPoint->childCount(), 0u);
        }
    }
}

TEST_F(ModelCreateTest, NumbersBeyondTheLastClassBuildNothing) {
    // 7001 is the first number past the last class, on either side of zero. INT_MIN has no
    // positive counterpart in int, so it also tests how the sign is taken off.
    for (int cloth : {7001, -7001, 9999, INT_MIN}) {
        EXPECT_EQ(ModelCreate::BuildClass(cloth), 0);
        ModelIndex index;
        index.m_ClothIndex = cloth;
        EXPECT_EQ(rig.build(index), nullptr);
        // No frame has run, so a zero count means that nothing was put on the stage even for a
        // moment.
        EXPECT_EQ(rig.charactersPoint->childCount(), 0u);
    }
}

TEST_F(ModelCreateTest, TheSalesmanWearsHisSuitWithHisOwnLook) {
    ModelIndex index;
    index.m_ClothIndex = 3005;
    index.m_BodySkinIndex = 2;
    index.m_FaceSkinIndex = 2;
    index.m_HairIndex = 4;
    index.m_EyesIndex = 2;
    index.m_Target = 2;
    ModelView* view = rig.build(index);
    ASSERT_NE(view, nullptr);
    // The view must be in the slot named by m_Target, and slot 0, the default, must stay empty.
    EXPECT_EQ(rig.facade.View(2), view);
    EXPECT_EQ(rig.facade.View(0), nullptr);
    EXPECT_EQ(view->M_Model->gameObject().name(), "Clothes_Initial_3005");
    EXPECT_EQ(view->M_Model->M_BodyRender()->sharedMaterial(),
              rig.resources.loadMaterial("Mat_BaseBodySkin_2"));
    EXPECT_EQ(view->M_Face->M_HeadRender()->sharedMaterials().at(0),
              rig.resources.loadMaterial("Mat_FaceSkin_2"));
    // Without this check an empty list would let the loop below pass with no eye compared.
    ASSERT_FALSE(view->M_Face->M_EyesRenderers().empty());
    for (const auto& eye : view->M_Face->M_EyesRenderers())
        EXPECT_EQ(eye->sharedMaterial(), rig.resources.loadMaterial("Mat_Eyes_2"));
    // Whatever hairdo the body came with is gone after the frame; his own stays.
    rig.frames(1);
    Transform* decorations = view->M_Model->M_HeadDecorationsPoint();
    ASSERT_EQ(decorations->childCount(), 1u);
    EXPECT_EQ(childName(decorations), "Hair_4");
}

TEST_F(ModelCreateTest, ASeparateGarmentFollowsTheBodysBones) {
    ModelIndex index;
    index.m_ClothIndex = 7;
    ModelView* view = rig.build(index);
    ASSERT_NE(view, nullptr);
    Transform& body = view->M_Model->transform();
    auto renderers = view->m_ClothPoint->gameObject().getComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (auto* renderer : renderers)
        for (const auto& bone : renderer->bones) {
            ASSERT_NE(bone.get(), nullptr);
            // Looking the name up in the body must return the very same Transform, which rules out
            // a garment carrying its own bones under equal names.
            EXPECT_EQ(body.findRecursive(bone->gameObject().name()), bone.get());
        }
}

TEST_F(ModelCreateTest, AMissingPartBuildsNothingAndKeepsTheSlot) {
    ModelIndex index;
    index.m_ClothIndex = 3;
    ModelView* first = rig.build(index);
    ASSERT_NE(first, nullptr);
    struct Row {
        const char* what;
        ModelIndex index;
    };
    // Each copy differs from a working index in one field, so a failure points to that part.
    // Garment 13, for instance, lies in a valid class but has no template, unlike the numbers
    // beyond the last class.
    ModelIndex noHead = index, noHair = index, noSkin = index, noGarment = index, noSlot = index;
    noHead.m_HeadIndex = 9;
    noHair.m_HairIndex = 99;
    noSkin.m_BodySkinIndex = 0;
    noGarment.m_ClothIndex = 13;
    noSlot.m_Target = 4;
    for (const Row& row : {Row{"head", noHead}, Row{"hair", noHair}, Row{"skin", noSkin},
                           Row{"garment", noGarment}, Row{"slot", noSlot}}) {
        SCOPED_TRACE(row.what);
        // The event is published directly because rig.build would return the slot's content, which
        // after a failure is still the first view and would look like success.
        Event_Res_CreateModel message;
        message.m_ModelIndex = row.index;
        rig.engine.bus().publish(message);
        EXPECT_EQ(rig.facade.View(0), first);
        rig.frames(1);
        // The half-built character does not stay on the stage.
        EXPECT_EQ(rig.charactersPoint->childCount(), 1u);
    }
}

TEST_F(ModelCreateTest, BuildingIntoAFullSlotReplacesTheReferenceOnly) {
    ModelIndex index;
    index.m_ClothIndex = 2;
    ModelView* first = rig.build(index);
    index.m_ClothIndex = -2;
    ModelView* second = rig.build(index);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(rig.facade.View(0), second);
    // The frame gives any pending removal time to happen, so the count of 2 shows that the first
    // character really stays although no slot refers to it.
    rig.frames(1);
    EXPECT_EQ(rig.charactersPoint->childCount(), 2u);
}

}  // namespace
}  // namespace atelier
