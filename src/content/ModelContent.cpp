/*
 * Makes the character's parts out of simple solids and hands the registry a factory for each by
 * name. A body factory creates the bone tree first, skins a mesh to it, and then hangs the face,
 * decoration and chest points on the bones, with references kept in ModelPoint. Heads and hairdos
 * are separate objects modelled in the head bone's space, so they fit each other once placed under
 * points of equal scale. Skin and eye materials are looked up by name, so the names registered at
 * the end and those the builders load have to agree.
 */
#include "content/ModelContent.h"

#include <array>
#include <functional>
#include <string>

#include "components/FacePoint.h"
#include "components/ModelPoint.h"
#include "components/ModelView.h"
#include "content/ContentArt.h"
#include "content/ContentCatalogue.h"
#include "content/ContentShapes.h"
#include "content/ModelBody.h"
#include "platform/render/mesh_builders.h"
#include "platform/resources/resources.h"

namespace atelier::content {

namespace {

// Ordered by skin number minus one; skinColor clamps the number before it reads here.
constexpr std::array<std::uint32_t, 3> kSkins = {0xFFE1D2, 0xEDBE98, 0xA8714F};
// Read by eye number minus one without a clamp, so kEyesCount must not exceed the three entries.
constexpr std::array<std::uint32_t, 3> kIrises = {0x8A5330, 0x3D7FE0, 0x2FA46A};

// Moves the vertices themselves rather than an object, so that pieces made here can be appended
// into one mesh and still sit in the right place.
std::shared_ptr<Mesh> ellipsoidAt(Vector3 radii, Vector3 at, int segments = 16, int rings = 10) {
    auto mesh = meshes::ellipsoid(radii, segments, rings);
    transformMesh(*mesh, translation(at));
    return mesh;
}

// The head's shapes, in the head bone's space.
constexpr Vector3 kSkullCentre{0.0f, 0.1f, 0.005f};
// The hair cap is a little larger than this on each axis (0.101 against 0.092 across), which keeps
// the skull from showing through the hair. Enlarging the skull means enlarging the cap as well.
constexpr Vector3 kSkullRadii{0.092f, 0.108f, 0.098f};

// Gives a fresh mesh on each call: buildHead appends ears and nose to its own copy, while
// Collider_Head keeps the bare skull of the same size.
std::shared_ptr<Mesh> skullMesh() {
    return ellipsoidAt(kSkullRadii, kSkullCentre, 28, 18);
}

// ---- the hairdos ----

struct HairStyle {
    std::uint32_t color;
    // Called once by buildHair, after the cap and fringe are in `hair`; it appends its pieces in
    // the head bone's space.
    void (*extra)(Mesh& hair);  // pieces beyond the cap and fringe
};

// Leaves out the triangles whose centre lies where `open` says the hair leaves the face free.
void cutOpen(Mesh& hair, const std::function<bool(Vector3)>& open) {
    std::vector<std::uint32_t> kept;
    // Three indices make one triangle. Testing i + 2 keeps the loop inside the list when it is
    // empty or ends in an incomplete triangle.
    for (std::size_t i = 0; i + 2 < hair.indices.size(); i += 3) {
        // The triangle's centre decides for the whole triangle, so the cut edge runs along
        // triangle borders and is as fine as the mesh's division.
        const Vector3 c = (hair.positions[hair.indices[i]] + hair.positions[hair.indices[i + 1]] +
                           hair.positions[hair.indices[i + 2]]) /
                          3.0f;
        if (!open(c)) kept.insert(kept.end(), {hair.indices[i], hair.indices[i + 1], hair.indices[i + 2]});
    }
    // Just the index list shrinks. The vertices stay where they are, so the remaining indices keep
    // their meaning.
    hair.indices = kept;
}

// The cap over the skull with the face left open below the hairline.
std::shared_ptr<Mesh> hairCap() {
    // Finely divided, so that the hairline the cut leaves is a clean curve rather than a row of steps.
    auto cap = ellipsoidAt({0.101f, 0.117f, 0.107f}, {0.0f, 0.106f, -0.002f}, 96, 60);
    // Both conditions must hold for a triangle to go: a centre at y 0.1, z 0.1 is over the face
    // and is dropped, while one at y 0.18, z 0.07 lies above the hairline and stays. The fringe
    // added in buildHair spans y 0.13 to 0.19 and so covers the edge at 0.152.
    cutOpen(*cap, [](Vector3 c) { return c.z > 0.03f && c.y < 0.152f; });
    return cap;
}

// The two lists go together, one radius for each point of the path.
void addTube(Mesh& hair, std::vector<Vector3> points, std::vector<float> radii) {
    hair.append(*tube(points, radii, 12, true));
}

void addBall(Mesh& hair, Vector3 at, float radius) {
    hair.append(*ellipsoidAt({radius, radius, radius}, at, 14, 9));
}

// Long and straight, down the back.
void longStraight(Mesh& h) {
    // Reaches from y 0.18 down to -0.22, well below the skull's lower end at about -0.008.
    h.append(*ellipsoidAt({0.105f, 0.2f, 0.055f}, {0.0f, -0.02f, -0.065f}, 20, 12));
    // One lock on each side of the face, spreading slightly outwards as it falls, from 0.085 to
    // about 0.094.
    for (float x : {-0.085f, 0.085f})
        addTube(h, {{x, 0.12f, 0.02f}, {x * 1.1f, -0.05f, 0.02f}}, {0.028f, 0.022f});
}

// A chin-length bob.
void chinBob(Mesh& h) {
    auto bob = loft(
        {{0.02f, 0.1f, 0.1f, 0, -0.01f}, {0.07f, 0.113f, 0.116f, 0, -0.005f}, {0.14f, 0.106f, 0.112f, 0, 0}},
        96, true, false);
    // The limit on x leaves the hair at the sides standing in front of z 0.035, so the bob frames
    // the face instead of ending behind it.
    cutOpen(*bob, [](Vector3 c) { return c.z > 0.035f && std::abs(c.x) < 0.085f; });
    h.append(*bob);
}

// A high ponytail.
void highPonytail(Mesh& h) {
    // The ball reaches back to z -0.12 and the tail begins inside it at -0.11, which hides the
    // tail's upper end.
    addBall(h, {0.0f, 0.19f, -0.09f}, 0.03f);
    addTube(h, {{0.0f, 0.19f, -0.11f}, {0.0f, 0.12f, -0.17f}, {0.0f, -0.02f, -0.16f}, {0.0f, -0.1f, -0.13f}},
            {0.035f, 0.042f, 0.032f, 0.012f});
}

// Short and neat with a side part.
void sidePart(Mesh& h) {
    // Centred at x 0.03 rather than 0, so the volume lies more to her right and the hair looks
    // parted.
    h.append(*ellipsoidAt({0.07f, 0.03f, 0.05f}, {0.03f, 0.2f, 0.04f}, 16, 8));
}

// A bun on top.
void topBun(Mesh& h) {
    // The bun's lowest point is 0.235 - 0.058 = 0.177, below the cap's top at 0.223, so it sinks
    // in and leaves no gap.
    addBall(h, {0.0f, 0.235f, -0.03f}, 0.058f);
}

// Twin tails.
void twinTails(Mesh& h) {
    // Here x is the sign of the side and mirrors each offset.
    for (float x : {-1.0f, 1.0f}) {
        addBall(h, {0.095f * x, 0.16f, -0.04f}, 0.028f);
        addTube(h, {{0.11f * x, 0.16f, -0.05f}, {0.16f * x, 0.08f, -0.06f}, {0.16f * x, -0.06f, -0.05f}},
                {0.03f, 0.036f, 0.012f});
    }
}

// Curls all round.
void curls(Mesh& h) {
    for (int i = 0; i < 14; ++i) {
        // Fourteen even steps round a full turn in radians; the last stops one step short of the
        // first, so no curl is doubled.
        const float a = static_cast<float>(i) / 14.0f * 6.2832f;
        const float x = std::cos(a) * 0.105f, z = std::sin(a) * 0.1f - 0.01f;
        // Steps 2 to 5 fall in front: step 2 has z of about 0.068 and is skipped, step 1 has about
        // 0.033 and stays. Ten steps remain, each giving a lower and an upper curl.
        if (z > 0.05f) continue;  // keep the face clear
        // The sine of three times the angle moves the lower row up and down in three waves, so
        // that it doesn't look like a string of beads.
        addBall(h, {x, 0.06f + 0.02f * std::sin(a * 3.0f), z}, 0.038f);
        addBall(h, {x * 0.9f, 0.16f, z * 0.9f}, 0.036f);
    }
}

// One braid over her right shoulder.
void sideBraid(Mesh& h) {
    h.append(*ellipsoidAt({0.1f, 0.1f, 0.05f}, {0.0f, 0.06f, -0.06f}, 18, 10));
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6 for seven balls makes t run from 0 to 1 inclusive. The centres lie about
        // 0.038 apart and even the two smallest radii add up to more than that, so the braid stays
        // joined.
        const float t = static_cast<float>(i) / 6.0f;
        addBall(h, {0.08f + 0.03f * t, 0.06f - 0.22f * t, 0.02f + 0.05f * t}, 0.03f - 0.01f * t);
    }
}

// Two buns high on the sides.
void twinBuns(Mesh& h) {
    for (float x : {-1.0f, 1.0f}) addBall(h, {0.075f * x, 0.215f, -0.02f}, 0.045f);
}

// The hairdos "Hair_1" to "Hair_9".
constexpr std::array<HairStyle, kHairCount> kHairStyles = {{
    {0x6B3E26, longStraight},
    {0xF2C66D, chinBob},
    {0x2B2230, highPonytail},
    {0x4A3328, sidePart},
    {0xF29BC1, topBun},
    {0x6FA8F0, twinTails},
    {0xB5532E, curls},
    {0xB79BEA, sideBraid},
    {0x5B3470, twinBuns},
}};

// The number counts from 1 and is not clamped: it must lie in 1 to kHairCount, as the registering
// loop guarantees. The whole hairdo becomes one mesh with one material.
GameObject& buildHair(Resources&, Scene& scene, int number) {
    const HairStyle& style = kHairStyles[static_cast<std::size_t>(number - 1)];
    GameObject& root = scene.createObject("Hair");
    auto hair = hairCap();
    hair->append(*ellipsoidAt({0.09f, 0.03f, 0.034f}, {0.0f, 0.16f, 0.07f}, 18, 10));  // the fringe
    style.extra(*hair);
    hair->name = "Hair_" + std::to_string(number);
    hair->markChanged();
    // The renderer sits on a child, so the returned root is a plain node that can be placed as a
    // whole.
    GameObject& mesh = scene.createObject("HairMesh", &root.transform());
    const Color color = hex(style.color);
    mesh.addComponent<MeshRenderer>(hair, toon(color, hairLook(color)));
    return root;
}

// ---- the head ----

GameObject& buildHead(Resources& resources, Scene& scene) {
    GameObject& root = scene.createObject("Female_Head_1");
    auto& face = root.addComponent<FacePoint>();

    // The order of the appendSubMesh calls decides the slot numbers, and the material list further
    // down has to follow the same order.
    auto head = std::make_shared<Mesh>("Female_Head_1");
    // Slot 0, the face skin: skull, ears and nose.
    auto skin = skullMesh();
    for (float x : {-1.0f, 1.0f})
        skin->append(*ellipsoidAt({0.014f, 0.027f, 0.013f}, {0.09f * x, 0.095f, 0.0f}, 10, 8));
    skin->append(*ellipsoidAt({0.011f, 0.015f, 0.011f}, {0.0f, 0.083f, 0.1f}, 10, 8));
    appendSubMesh(*head, *skin);
    // Slot 1, lips; slot 2, brows; slot 3, blush.
    appendSubMesh(*head, *ellipsoidAt({0.021f, 0.0075f, 0.009f}, {0.0f, 0.05f, 0.092f}, 14, 8));
    // Both brows are gathered in one mesh first, so that they share a single slot. The sign of x
    // mirrors their position and their tilt of 8 degrees.
    Mesh brows;
    for (float x : {-1.0f, 1.0f})
        brows.append(*meshes::ellipsoid({0.02f, 0.0045f, 0.006f}, 12, 6),
                     placement({0.038f * x, 0.143f, 0.089f}, {0, 0, -8.0f * x}));
    appendSubMesh(*head, brows);
    // At the blush's centre the skull's surface lies at about z 0.082, and the blush reaches
    // 0.089, so it shows as a thin patch on the cheek.
    Mesh blush;
    for (float x : {-1.0f, 1.0f})
        blush.append(*ellipsoidAt({0.017f, 0.009f, 0.004f}, {0.05f * x, 0.068f, 0.085f}, 12, 6));
    appendSubMesh(*head, blush);

    GameObject& headObject = scene.createObject("Head", &root.transform());
    auto& renderer = headObject.addComponent<MeshRenderer>(head);
    // One material for each slot: face skin, lips, brows, blush. The skin starts as number 1.
    renderer.setSharedMaterials({resources.loadMaterial("Mat_FaceSkin_1"), toon(hex(0xE86F86), ToonLook{}),
                                 toon(hex(0x5A3A2E), ToonLook{}), toon(hex(0xFFA3B1), ToonLook{})});
    face.m_HeadRender = Ref<MeshRenderer>(&renderer);

    // The eyes are objects of their own with their own material, apart from the head's four slots.
    // The left one comes first in m_EyesRenderers.
    for (float x : {-1.0f, 1.0f}) {
        auto eye = meshes::ellipsoid({0.021f, 0.026f, 0.012f}, 18, 12);
        // The rectangle equals the ellipsoid's radii in x and y, so the eye texture spans the eye
        // exactly once. Change both together.
        planarUV(*eye, {-0.021f, -0.026f}, {0.021f, 0.026f});
        GameObject& eyeObject = scene.createObject(x < 0 ? "Eye_L" : "Eye_R", &root.transform());
        eyeObject.transform().setLocalPosition({0.036f * x, 0.105f, 0.088f});
        auto& eyeRenderer = eyeObject.addComponent<MeshRenderer>(eye, resources.loadMaterial("Mat_Eyes_1"));
        face.m_EyesRenderers.push_back(Ref<MeshRenderer>(&eyeRenderer));
    }
    return root;
}

// ---- the bodies ----

// The head's and the hair's parents on a body's head bone.
void attachHeadPoints(Scene& scene, ModelPoint& point, const Skeleton& skeleton) {
    // Heads are drawn a little large, as befits the game's cheerful look; hair grows with them.
    constexpr float kHeadScale = 1.2f;
    // Both points need the same scale: a skull scaled alone would be 0.092 * 1.2 = 0.110 wide from
    // its middle and break through an unscaled cap of 0.101.
    GameObject& face = scene.createObject("FacePoint", skeleton.at(kBoneHead));
    face.transform().setLocalScale(Vector3(kHeadScale));
    GameObject& decorations = scene.createObject("HeadDecorationsPoint", skeleton.at(kBoneHead));
    decorations.transform().setLocalScale(Vector3(kHeadScale));
    point.m_FacePoint = Ref<Transform>(&face.transform());
    point.m_HeadDecorationsPoint = Ref<Transform>(&decorations.transform());
}

}  // namespace

// The skeleton has to be built and still in its rest pose, because skinParts takes the bind poses
// from where the bones stand now. The points are written into `point`, replacing what it held.
GameObject& addNudeBody(Resources& resources, Scene& scene, GameObject& root, ModelPoint& point,
                        const Skeleton& skeleton, const std::string& meshName) {
    GameObject& body = scene.createObject("Body", &root.transform());
    auto& renderer = body.addComponent<SkinnedMeshRenderer>();
    skinParts(renderer, bodyParts(), skeleton, meshName);
    renderer.setSharedMaterial(resources.loadMaterial("Mat_BaseBodySkin_1"));
    point.m_BodyRender = Ref<SkinnedMeshRenderer>(&renderer);
    attachHeadPoints(scene, point, skeleton);
    GameObject& chest = scene.createObject("ChestPoint", skeleton.at(kBoneSpine2));
    // Relative to the bone at y 1.2, which buildSkeleton leaves unrotated, so the point rests at y
    // 1.32, slightly in front of the chest bone.
    chest.transform().setLocalPosition({0.0f, 0.12f, 0.06f});
    point.m_ChestPoint = Ref<Transform>(&chest.transform());
    return body;
}

namespace {

GameObject& buildBody(Resources& resources, Scene& scene, const std::string& name) {
    GameObject& root = scene.createObject(name);
    auto& point = root.addComponent<ModelPoint>();
    // Needed before the body, which looks its bones up here. The map is just a lookup; the bones
    // themselves belong to the scene.
    const Skeleton skeleton = buildSkeleton(scene, root.transform());
    addNudeBody(resources, scene, root, point, skeleton, name);
    return root;
}

GameObject& buildAvatarRoot(Scene& scene) {
    GameObject& root = scene.createObject("Avatar_Root");
    auto& view = root.addComponent<ModelView>();
    // The nude and cloth points start out empty at the root's origin.
    view.m_NudePoint = Ref<Transform>(&scene.createObject("NudePoint", &root.transform()).transform());
    view.m_ClothPoint = Ref<Transform>(&scene.createObject("ClothPoint", &root.transform()).transform());
    GameObject& effects = scene.createObject("EffectPoint", &root.transform());
    effects.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
    view.m_EffectPoint = Ref<Transform>(&effects.transform());
    // A soft round shadow on the floor keeps her standing on it.
    GameObject& shadow = scene.createObject("Shadow", &root.transform());
    // Lifted 3 mm so that the disc doesn't flicker against a floor at the same height.
    shadow.transform().setLocalPosition({0.0f, 0.003f, 0.0f});
    auto material = unlit(hex(0x6B4A66, 0.28f));
    // The blend settings, the keyword and the queue belong together: without blending, the
    // colour's alpha of 0.28 would not let the floor show through.
    material->setInt("_SrcBlend", 5);
    material->setInt("_DstBlend", 10);
    material->setInt("_ZWrite", 0);
    material->enableKeyword("_ALPHABLEND_ON");
    material->setRenderQueue(3000);
    auto& renderer = shadow.addComponent<MeshRenderer>(meshes::disc(0.26f, 32), material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return root;
}

}  // namespace

Color skinColor(int skin) {
    // The clamp comes before the subtraction, so 0 or a negative number gives the first skin and a
    // number too high gives the last.
    return hex(kSkins[static_cast<std::size_t>(std::clamp(skin, 1, kSkinCount) - 1)]);
}

void registerModelContent(ContentRegistry& registry) {
    for (int n = 1; n <= kSkinCount; ++n) {
        // Captured by value below, since a factory may run after this loop has ended.
        const Color skin = skinColor(n);
        registry.addMaterial("Mat_BaseBodySkin_" + std::to_string(n),
                             [skin](Resources&) { return toon(skin, skinLook(skin)); });
        registry.addMaterial("Mat_FaceSkin_" + std::to_string(n), [skin](Resources&) {
            ToonLook look = skinLook(skin);
            look.rampThreshold = 0.35f;  // faces stay brighter than the body
            return toon(skin, look);
        });
    }
    for (int n = 1; n <= kEyesCount; ++n) {
        const Color iris = hex(kIrises[static_cast<std::size_t>(n - 1)]);
        registry.addMaterial("Mat_Eyes_" + std::to_string(n), [iris](Resources&) {
            ToonLook look;
            look.rampThreshold = 0.1f;  // eyes are never in shadow
            look.rim = 0.0f;
            return toonTextured(eyeTexture(iris), Color::white(), look);
        });
    }
    registry.addTemplate("Avatar_Root",
                         [](Resources&, Scene& scene) -> GameObject& { return buildAvatarRoot(scene); });
    for (int n = 1; n <= kBodyKinds; ++n) {
        // Both series use the same builder, and the number does not change the shape either: the
        // name goes to the root object and the mesh.
        for (const char* prefix : {"Female_Model_Old_", "Female_Model_New_"}) {
            const std::string name = prefix + std::to_string(n);
            registry.addTemplate(name, [name](Resources& resources, Scene& scene) -> GameObject& {
                return buildBody(resources, scene, name);
            });
        }
    }
    registry.addTemplate("Female_Head_1", [](Resources& resources, Scene& scene) -> GameObject& {
        return buildHead(resources, scene);
    });
    for (int n = 1; n <= kHairCount; ++n)
        registry.addTemplate("Hair_" + std::to_string(n),
                             [n](Resources& resources, Scene& scene) -> GameObject& {
                                 return buildHair(resources, scene, n);
                             });
    // What the fur steps hit with their rays: the body as it stands and the skull.
    registry.addMesh("Collider_Body", [](Resources&) {
        // The parts are joined unskinned in the model's space, so this mesh keeps the rest pose
        // and doesn't follow the bones.
        auto mesh = std::make_shared<Mesh>("Collider_Body");
        for (const SkinPart& part : bodyParts()) mesh->append(*part.mesh);
        return mesh;
    });
    registry.addMesh("Collider_Head", [](Resources&) {
        // In the head bone's space at its modelled size; the 1.2 from attachHeadPoints is not
        // included.
        auto mesh = skullMesh();
        mesh->name = "Collider_Head";
        return mesh;
    });
}

}  // namespace atelier::content
