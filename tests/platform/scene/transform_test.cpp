/*
 * Checks the transform hierarchy against poses worked out by hand: composing local values into
 * world ones, solving back from world to local, reparenting, sibling order, name lookup and
 * turning. Each test builds its own small tree through the fixture's make(), sets a few values and
 * reads the others back. Results of float maths go through tolerance matchers, while tree links
 * are compared by address.
 */
#include "platform/scene/transform.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

using testing::sameRotation;
using testing::vectorNear;

// GoogleTest builds a new fixture for each test, so the scene starts without objects left from
// another test.
class SceneTransformTest : public ::testing::Test {
  protected:
    // With no parent the object becomes a root. Tests keep the returned reference while they
    // create more objects, so creation must not move existing transforms.
    Transform& make(const char* name, Transform* parent = nullptr) {
        return scene.createObject(name, parent).transform();
    }
    Scene scene;
};

// The parent yaws and the child pitches, so a wrong multiplication order shows up in the axes and
// not just in the position.
TEST_F(SceneTransformTest, WorldValuesComposeParentTranslateRotateScale) {
    Transform& parent = make("parent");
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = make("child", &parent);
    // The offset is scaled to (2, 0, 0), yawed to (0, 0, -2), then moved by (1, 2, 3) to reach (1,
    // 2, 1).
    child.setLocalPosition({1, 0, 0});
    child.setLocalEulerAngles({90, 0, 0});
    child.setLocalScale({1, 3, 1});

    // Scaled to 2, then yawed right: local +x ends up along world -z.
    EXPECT_TRUE(vectorNear(child.position(), {1, 2, 1}));
    // The parent's rotation stands on the left: the child's pitch applies first, then the parent's
    // yaw.
    EXPECT_TRUE(sameRotation(child.rotation(), eulerToRotation({0, 90, 0}) * eulerToRotation({90, 0, 0})));
    // At a pitch of 90 yaw and roll turn about the same line, so the expected angles put the whole
    // turn in yaw and leave roll at 0.
    EXPECT_TRUE(vectorNear(child.eulerAngles(), {90, 90, 0}, 1e-3f));
    EXPECT_TRUE(vectorNear(child.lossyScale(), {2, 6, 2}));
    // Pitch takes +z to -y, which the yaw leaves alone. Up goes from +y to +z by the pitch, then
    // to +x by the yaw.
    EXPECT_TRUE(vectorNear(child.forward(), {0, -1, 0}));
    EXPECT_TRUE(vectorNear(child.right(), {0, 0, -1}));
    EXPECT_TRUE(vectorNear(child.up(), {1, 0, 0}));

    // The w of 1 below makes the matrix apply its translation too, as transformPoint must.
    const Vector3 point(0.5f, -1, 2);
    EXPECT_TRUE(
        vectorNear(child.transformPoint(point), Vector3(child.localToWorldMatrix() * glm::vec4(point, 1))));
    EXPECT_TRUE(vectorNear(child.inverseTransformPoint(child.transformPoint(point)), point));
    // Directions turn but do not scale.
    EXPECT_TRUE(vectorNear(child.transformDirection({0, 0, 1}), child.forward()));
    EXPECT_TRUE(vectorNear(child.inverseTransformDirection(child.forward()), {0, 0, 1}));
    const glm::mat4 product = child.localToWorldMatrix() * child.worldToLocalMatrix();
    // GLM indexes the column first; a matrix times its inverse has ones where column equals row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
}

// The parent moves, rolls and scales unevenly, so each setter has to undo all that applies to it.
TEST_F(SceneTransformTest, WorldSettersSolveForLocalValues) {
    Transform& parent = make("parent");
    parent.setLocalPosition({5, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 0.5f, 4});
    Transform& child = make("child", &parent);

    // Undoing the parent in reverse order: the offset (-4, 2, 3) unrolls to (2, 4, 3), and
    // dividing by the scale gives local (1, 8, 0.75).
    child.setPosition({1, 2, 3});
    EXPECT_TRUE(vectorNear(child.position(), {1, 2, 3}));
    const Quaternion wanted = eulerToRotation({10, 20, 30});
    child.setRotation(wanted);
    EXPECT_TRUE(sameRotation(child.rotation(), wanted));
    child.setEulerAngles({0, 45, 0});
    EXPECT_TRUE(vectorNear(child.eulerAngles(), {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(
        sameRotation(child.localRotation(), glm::inverse(parent.rotation()) * eulerToRotation({0, 45, 0})));
}

struct ParentPose {
    const char* label;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

TEST_F(SceneTransformTest, SetParentKeepsOrDropsTheWorldPose) {
    const ParentPose poses[] = {
        {"moved", {3, -1, 2}, {0, 0, 0}, {1, 1, 1}},
        {"rotated", {0, 0, 0}, {30, 60, 90}, {1, 1, 1}},
        {"rotated and scaled", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
        {"scaled unevenly", {1, 0, 0}, {0, 0, 0}, {2, 3, 4}},
        {"deep", {0, 5, 0}, {0, 180, 0}, {0.5f, 0.5f, 0.5f}},
    };
    // All rounds share one scene, so names repeat; the references, not the names, tell the objects
    // apart.
    for (const auto& pose : poses) {
        SCOPED_TRACE(pose.label);
        Transform& parent = make("parent");
        parent.setLocalPosition(pose.position);
        parent.setLocalEulerAngles(pose.euler);
        parent.setLocalScale(pose.scale);
        Transform& kept = make("kept");
        kept.setLocalPosition({1, 2, 3});
        kept.setLocalEulerAngles({0, 30, 0});
        kept.setLocalScale({1, 2, 1});
        // Copied before reparenting, as the expected values must not follow the transform.
        const Vector3 worldPosition = kept.position();
        const Quaternion worldRotation = kept.rotation();
        const Vector3 worldScale = kept.lossyScale();

        // Without a second argument the world pose is kept and the local values are solved anew.
        kept.setParent(&parent);
        EXPECT_EQ(kept.parent(), &parent);
        EXPECT_TRUE(vectorNear(kept.position(), worldPosition));
        EXPECT_TRUE(sameRotation(kept.rotation(), worldRotation));
        // Under an uneven scale, a child yawed by 30 degrees would need a shear that position,
        // rotation and scale cannot express, so its world scale is not compared.
        if (pose.scale.x == pose.scale.y && pose.scale.y == pose.scale.z) {
            EXPECT_TRUE(vectorNear(kept.lossyScale(), worldScale));
        }
        // And back out to the root, still in place.
        kept.setParent(nullptr);
        EXPECT_TRUE(vectorNear(kept.position(), worldPosition));
        EXPECT_TRUE(sameRotation(kept.rotation(), worldRotation));

        Transform& local = make("local");
        local.setLocalPosition({1, 2, 3});
        local.setLocalEulerAngles({0, 30, 0});
        // False keeps the local values, so the world pose changes: under "moved", (1, 2, 3) lands
        // at (4, 1, 5).
        local.setParent(&parent, false);
        EXPECT_TRUE(vectorNear(local.localPosition(), {1, 2, 3}));
        EXPECT_TRUE(vectorNear(local.localEulerAngles(), {0, 30, 0}, 1e-3f));
        EXPECT_TRUE(vectorNear(local.position(), parent.transformPoint({1, 2, 3})));
    }
}

// In the chain a, b, c, putting a under c would close a loop. A rejected call must also leave the
// existing links as they were.
TEST_F(SceneTransformTest, SetParentRejectsCyclesAndOtherScenes) {
    Transform& a = make("a");
    Transform& b = make("b", &a);
    Transform& c = make("c", &b);
    EXPECT_THROW(a.setParent(&c), std::invalid_argument);
    EXPECT_THROW(a.setParent(&a), std::invalid_argument);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);

    Scene other;
    Transform& stranger = other.createObject("stranger").transform();
    EXPECT_THROW(c.setParent(&stranger), std::invalid_argument);
    // Creating an object under a foreign parent is refused just as moving one there is.
    EXPECT_THROW(scene.createObject("x", &stranger), std::invalid_argument);
    EXPECT_EQ(c.parent(), &b);
}

TEST_F(SceneTransformTest, SiblingOrder) {
    Transform& parent = make("parent");
    Transform& a = make("a", &parent);
    Transform& b = make("b", &parent);
    Transform& c = make("c", &parent);
    ASSERT_EQ(parent.childCount(), 3u);
    EXPECT_EQ(&parent.child(0), &a);
    EXPECT_EQ(c.siblingIndex(), 2u);

    // The order goes from a, b, c to c, a, b, and back again with setAsLastSibling.
    c.setSiblingIndex(0);
    EXPECT_EQ(&parent.child(0), &c);
    EXPECT_EQ(&parent.child(1), &a);
    c.setAsLastSibling();
    EXPECT_EQ(&parent.child(2), &c);
    // An index past the end is clamped to the last place, giving b, c, a; child() throws instead.
    a.setSiblingIndex(99);
    EXPECT_EQ(a.siblingIndex(), 2u);
    EXPECT_THROW(parent.child(3), std::out_of_range);

    // Moving to another parent appends; the old parent forgets the child.
    Transform& other = make("other");
    // Gives the new parent a child already, so that appending yields index 1 and inserting at the
    // front would yield 0.
    make("first", &other);
    b.setParent(&other);
    EXPECT_EQ(parent.childCount(), 2u);
    EXPECT_EQ(b.siblingIndex(), 1u);

    // Roots keep their own order in the scene.
    EXPECT_EQ(parent.siblingIndex(), 0u);
    other.setSiblingIndex(0);
    EXPECT_EQ(scene.roots().front(), &other.gameObject());
}

// Two objects are named "Foot" at different depths, so the result shows which branch was searched
// first.
TEST_F(SceneTransformTest, FindByPathAndRecursively) {
    Transform& root = make("root");
    Transform& arm = make("Arm", &root);
    Transform& hand = make("Hand", &arm);
    Transform& leg = make("Leg", &root);
    Transform& deepFoot = make("Foot", &hand);
    make("Foot", &leg);
    arm.gameObject().setActive(false);

    EXPECT_EQ(root.find("Arm"), &arm);  // inactive children are still found
    EXPECT_EQ(root.find("Arm/Hand"), &hand);
    EXPECT_EQ(root.find("Arm/Hand/Foot"), &deepFoot);
    EXPECT_EQ(root.find("Hand"), nullptr);  // not a direct child
    EXPECT_EQ(root.find("Arm/Nope"), nullptr);
    EXPECT_EQ(root.find(""), nullptr);
    // The trailing slash leaves an empty last name, which matches no child.
    EXPECT_EQ(root.find("Arm/"), nullptr);

    // Depth-first: the foot under the first child's subtree wins over the one under a later child.
    EXPECT_EQ(root.findRecursive("Foot"), &deepFoot);
    EXPECT_EQ(root.findRecursive("Leg"), &leg);
    // The search covers descendants only, not the transform it starts from.
    EXPECT_EQ(root.findRecursive("root"), nullptr);
}

TEST_F(SceneTransformTest, RotateTurnsInOwnSpace) {
    Transform& t = make("t");
    t.setLocalEulerAngles({90, 0, 0});  // looking down
    t.rotate({0, 90, 0});  // a yaw in its own space turns about its own up, which is world forward
    EXPECT_TRUE(sameRotation(t.localRotation(), eulerToRotation({90, 0, 0}) * eulerToRotation({0, 90, 0})));
    // The new yaw applies before the old pitch: +z goes to +x, which a pitch about x leaves alone.
    // A yaw about world up would have left it facing down.
    EXPECT_TRUE(vectorNear(t.forward(), {1, 0, 0}));
}

TEST_F(SceneTransformTest, RotateAroundMovesAndTurns) {
    Transform& pivot = make("pivot");
    pivot.setLocalPosition({10, 0, 0});
    Transform& t = make("t", &pivot);
    t.setPosition({11, 0, 0});
    // The axis has length 2 and must be normalised. The offset (1, 0, 0) turns to (0, 0, -1)
    // around the pivot point, giving (10, 0, -1).
    t.rotateAround({10, 0, 0}, {0, 2, 0}, 90);
    EXPECT_TRUE(vectorNear(t.position(), {10, 0, -1}));
    EXPECT_TRUE(vectorNear(t.forward(), {1, 0, 0}));
    t.rotateAround({0, 0, 0}, {0, 0, 0}, 45);  // no axis, no turn
    EXPECT_TRUE(vectorNear(t.position(), {10, 0, -1}));
}

TEST_F(SceneTransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& parent = make("parent");
    // The roll shows that lookAt uses world up, not the parent's.
    parent.setLocalEulerAngles({0, 0, 45});
    Transform& t = make("t", &parent);
    t.setPosition({1, 1, 1});

    t.lookAt({4, 1, 1});
    EXPECT_TRUE(vectorNear(t.forward(), {1, 0, 0}));
    EXPECT_TRUE(vectorNear(t.up(), {0, 1, 0}));
    t.lookAt({1, 1, 9});
    EXPECT_TRUE(sameRotation(t.rotation(), glm::identity<Quaternion>()));
    t.lookAt({1, -5, 1});  // straight down: up has to come from elsewhere, but the result is a rotation
    EXPECT_TRUE(vectorNear(t.forward(), {0, -1, 0}));
    EXPECT_NEAR(glm::dot(t.up(), t.forward()), 0.0f, 1e-5f);
    const Quaternion before = t.rotation();
    t.lookAt(t.position());  // nothing to look at: unchanged
    EXPECT_TRUE(sameRotation(t.rotation(), before));
}

TEST_F(SceneTransformTest, ZeroScaleParentStaysFinite) {
    Transform& flat = make("flat");
    flat.setLocalScale({1, 0, 1});
    Transform& child = make("child", &flat);
    child.setPosition({1, 2, 3});
    // Dividing by the zero y scale would give infinity; that component becomes 0 and the others
    // are solved as usual.
    EXPECT_TRUE(vectorNear(child.localPosition(), {1, 0, 3}));
    EXPECT_TRUE(vectorNear(flat.inverseTransformPoint({4, 5, 6}), {4, 0, 6}));
}

}  // namespace
}  // namespace atelier
