/*
 * Builds the game's rooms, the shop and the shop's furniture places out of simple solids. Each
 * room builder creates a root with its room component, sets up floor and wall through one helper,
 * adds props, and stores transforms that the component needs as references. Props carry visible
 * meshes, while anchors are named places for other things to be put. Rooms and furniture places
 * are registered as templates by name; the shop is built directly under a parent instead.
 * Positions are in metres-like units with the camera looking from -z, and many of them depend on
 * the height or thickness of a neighbouring prop.
 */
#include "content/RoomContent.h"

#include <cmath>
#include <string>

#include "components/DyeNailsRoom.h"
#include "components/EmptyRoom.h"
#include "components/MakeNecklaceRoom.h"
#include "components/PuzzleRoom.h"
#include "content/ContentArt.h"
#include "content/ContentProps.h"
#include "content/ContentShapes.h"
#include "platform/render/mesh_builders.h"
#include "platform/resources/resources.h"

namespace atelier::content {

namespace {

using meshes::box;
using meshes::cylinder;
using meshes::roundedBox;
using meshes::sphere;

// Makes a toon material whose texture repeats `tiling` times; the repeat is set on the material,
// not on the texture.
std::shared_ptr<Material> tiled(std::shared_ptr<Texture> texture, Vector2 tiling,
                                ToonLook look = propLook()) {
    auto material = toonTextured(std::move(texture), Color::white(), look);
    material->setTextureScale("_MainTex", tiling);
    return material;
}

// Floor and back wall: the room's shell.
void shell(Scene& scene, Transform& root, std::shared_ptr<Material> floor, std::shared_ptr<Material> wall,
           float wallZ, float floorY = 0.0f) {
    // The floor is 12 by 12 around z 2, so it also runs on behind the wall and towards the camera.
    auto& f =
        prop(scene, root, "Floor", meshes::plane(12.0f, 12.0f, 4, 4), std::move(floor), {0, floorY, 2.0f});
    f.getComponent<MeshRenderer>()->castShadows = false;
    // The wall is 6 high and centred 3 above the floor, so its lower edge meets the floor at
    // whatever floorY is given.
    prop(scene, root, "Wall", box({12.0f, 6.0f, 0.1f}), std::move(wall), {0, floorY + 3.0f, wallZ});
    // The wall's front face is at wallZ - 0.05 and the skirting spans wallZ - 0.10 to wallZ -
    // 0.04. The small overlap avoids a gap between them.
    prop(scene, root, "Skirting", box({12.0f, 0.12f, 0.06f}), toon(hex(0xFFFFFF), propLook()),
         {0, floorY + 0.06f, wallZ - 0.07f});
}

// `at` is the spot on the floor: the pot is lifted by half its height of 0.26 * size. The leaves
// are children of the pot.
void plant(Scene& scene, Transform& root, Vector3 at, float size) {
    GameObject& pot = prop(scene, root, "Plant", meshes::cone(0.12f * size, 0.16f * size, 0.26f * size, 20),
                           toon(hex(0xF3A37A), propLook()), at + Vector3(0, 0.13f * size, 0));
    const Color leaf = hex(0x6CC46A);
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, so the five leaves stand evenly round the pot; the
        // factor 57.3 further down turns the angle into degrees.
        const float a = static_cast<float>(i) * 1.2566f;
        prop(scene, pot.transform(), "Leaf", meshes::ellipsoid({0.07f, 0.2f, 0.035f}, 12, 8),
             toon(i % 2 ? leaf : hex(0x8ED77A), propLook()), {std::cos(a) * 0.06f, 0.3f, std::sin(a) * 0.06f},
             {std::sin(a) * 25.0f, a * 57.3f, std::cos(a) * 25.0f}, {size, size, size});
    }
}

// `at` is the point on the floor below the middle, and size.y is the height of the top's centre.
// The upper surface is therefore 0.025 higher, which props standing on it must allow for. The legs
// are children of the returned top and move with it.
GameObject& table(Scene& scene, Transform& root, Vector3 at, Vector3 size, std::shared_ptr<Material> top,
                  std::shared_ptr<Material> legs) {
    GameObject& t = prop(scene, root, "Table", roundedBox({size.x, 0.05f, size.z}, 0.02f), std::move(top),
                         at + Vector3(0, size.y, 0));
    // The signs give the four corners, each set in by 0.08. For a table 1.7 wide the legs stand at
    // x -0.77 and 0.77, and half a leg's length below the top puts their ends on the floor.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            prop(scene, t.transform(), "Leg", cylinder(0.025f, size.y, 12), legs,
                 {x * (size.x * 0.5f - 0.08f), -size.y * 0.5f, z * (size.z * 0.5f - 0.08f)});
    return t;
}

// ---- Room_1: the studio where the model is dressed ----
GameObject& studio(Scene& scene, const char* name) {
    GameObject& root = scene.createObject(name);
    // The index repeats the number in the template's name.
    root.addComponent<EmptyRoom>().m_RoomIndex = 1;
    shell(scene, root.transform(), tiled(woodTexture(hex(0xF2D2A9), hex(0xDDB07F)), {4, 4}),
          tiled(wallpaperTexture(hex(0xFFD6E3), hex(0xFFFFFF)), {3, 2}), 2.2f);
    // A height of 0.06 centred at 0.03 puts the stage on the floor with its top at 0.06, where the
    // rim goes round it.
    prop(scene, root.transform(), "Stage", cylinder(0.62f, 0.06f, 40), toon(hex(0xFFA8C5), propLook()),
         {0, 0.03f, 0});
    prop(scene, root.transform(), "StageRim", meshes::torus(0.62f, 0.025f, 40, 10),
         toon(hex(0xFFFFFF), propLook()), {0, 0.06f, 0});
    // A tall mirror on the left, a rack of clothes on the right.
    GameObject& mirror = prop(scene, root.transform(), "MirrorFrame", roundedBox({0.7f, 1.7f, 0.06f}, 0.03f),
                              toon(hex(0xF6C453), propLook()), {-1.05f, 0.95f, 1.5f}, {0, -12, 0});
    // Centred on the frame's front face, so half of the pane's thickness stands out towards the
    // camera. As a child it takes on the frame's turn of 12 degrees.
    prop(scene, mirror.transform(), "Glass", box({0.58f, 1.56f, 0.02f}), toon(hex(0xCFEAF7), propLook()),
         {0, 0, -0.03f});
    // The cylinder stands upright by default; the turn of 90 degrees lays it flat as a rail from x
    // 0.3 to 1.6.
    GameObject& rack = prop(scene, root.transform(), "Rack", cylinder(0.015f, 1.3f, 10),
                            toon(hex(0xB9B9C8), propLook()), {0.95f, 1.55f, 1.4f}, {0, 0, 90});
    for (int i = 0; i < 5; ++i) {
        static const std::uint32_t colors[] = {0x7FC8F8, 0xFF8FB1, 0xFFD36E, 0xA58BF0, 0x7ED9A4};
        // The clothes are children of the root, since under the rail they would inherit its turn.
        // Their upper edge is 1.18 + 0.35 = 1.53, just under the rail at 1.55, and they hang at x
        // 0.55 to 1.35, within its length.
        prop(scene, root.transform(), "Hanging", roundedBox({0.06f, 0.7f, 0.36f}, 0.03f),
             toon(hex(colors[i]), clothLook()), {0.55f + 0.2f * static_cast<float>(i), 1.18f, 1.4f});
    }
    (void)rack;
    plant(scene, root.transform(), {-0.75f, 0, 1.9f}, 1.2f);
    prop(scene, root.transform(), "Lamp", sphere(0.12f, 20, 10), unlit(hex(0xFFF3C4)), {0.7f, 2.1f, 1.9f});
    return root;
}

// ---- Room_2: the jeweller's table ----
GameObject& jewellery(Scene& scene) {
    GameObject& root = scene.createObject("Room_2");
    // The references are filled in below as the anchors are made.
    auto& room = root.addComponent<MakeNecklaceRoom>();
    room.m_RoomIndex = 2;
    shell(scene, root.transform(), tiled(woodTexture(hex(0xD9A57B), hex(0xB97E55)), {4, 4}),
          tiled(wallpaperTexture(hex(0xDCD2FF), hex(0xFFFFFF)), {3, 2}), 1.4f);
    GameObject& t = table(scene, root.transform(), {0, 0, 0.05f}, {1.7f, 0.74f, 1.0f},
                          toon(hex(0xFFFFFF), propLook()), toon(hex(0xE8C08A), propLook()));
    (void)t;
    // Lies on the table, whose surface is at 0.765, with its own top at 0.79. The rack and box
    // anchors use that height so that they stand on the cloth.
    prop(scene, root.transform(), "Velvet", roundedBox({0.9f, 0.02f, 0.66f}, 0.01f),
         toon(hex(0xC9A8EC), propLook()), {0, 0.78f, 0.0f});
    // The stand the necklace is strung on: a small velvet bust.
    GameObject& rack = anchor(scene, root.transform(), "PointJewelryRack", {0.0f, 0.79f, 0.2f});
    // Shared by the bust and the neck, which should look like one piece.
    const auto velvet = toon(hex(0x7B68C8), propLook());
    // The stand is stacked upwards from the anchor: foot 0 to 0.03, stem 0.03 to 0.15, bust 0.12
    // to 0.36, neck 0.33 to 0.43. The upper pieces overlap, so no gaps show.
    prop(scene, rack.transform(), "Foot", cylinder(0.08f, 0.03f, 24), toon(hex(0xF6C453), propLook()),
         {0, 0.015f, 0});
    prop(scene, rack.transform(), "Stem", cylinder(0.015f, 0.12f, 12), toon(hex(0xF6C453), propLook()),
         {0, 0.09f, 0});
    prop(scene, rack.transform(), "Bust", meshes::ellipsoid({0.13f, 0.12f, 0.07f}, 24, 12), velvet,
         {0, 0.24f, 0});
    prop(scene, rack.transform(), "Neck", cylinder(0.04f, 0.1f, 16), velvet, {0, 0.38f, 0});
    // This name hides the box mesh function for the rest of the method.
    GameObject& box = anchor(scene, root.transform(), "PointBox", {-0.34f, 0.79f, 0.22f});
    prop(scene, box.transform(), "JewelBox", roundedBox({0.26f, 0.12f, 0.18f}, 0.02f),
         toon(hex(0xFF9EC4), propLook()), {0, 0.06f, 0});
    // Turned by 60 degrees and moved to the box's back edge, so that the lid stands open.
    prop(scene, box.transform(), "Lid", roundedBox({0.27f, 0.03f, 0.19f}, 0.01f),
         toon(hex(0xF6C453), propLook()), {0, 0.16f, 0.08f}, {-60, 0, 0});
    room.m_PointJewelryRack = Ref<Transform>(&rack.transform());
    room.m_PointBox = Ref<Transform>(&box.transform());
    room.m_PointRope =
        Ref<Transform>(&anchor(scene, root.transform(), "PointRope", {0.0f, 0.8f, -0.12f}).transform());
    // Three dishes where the gems pour in.
    int i = 0;
    // Goes from left to right, so the list order matches the numbers 1 to 3 in the names. Each
    // point hangs 0.1 above its dish.
    for (float x : {-0.26f, 0.0f, 0.26f}) {
        GameObject& dish = prop(scene, root.transform(), "Dish", meshes::cone(0.07f, 0.1f, 0.025f, 24),
                                toon(hex(0xFFF6E8), propLook()), {x, 0.8f, -0.28f});
        GameObject& point =
            anchor(scene, root.transform(), "PointCreatePearl_" + std::to_string(++i), {x, 0.9f, -0.28f});
        (void)dish;
        room.m_PointsCreatePearl.push_back(Ref<Transform>(&point.transform()));
    }
    plant(scene, root.transform(), {1.1f, 0, 1.1f}, 1.1f);
    return root;
}

// ---- Room_3: the puzzle desk ----
GameObject& puzzle(Scene& scene) {
    GameObject& root = scene.createObject("Room_3");
    // Its three references are set near the end, once the drawer and both anchors exist.
    auto& room = root.addComponent<PuzzleRoom>();
    room.m_RoomIndex = 3;
    shell(scene, root.transform(), tiled(woodTexture(hex(0xE7C49A), hex(0xC9986A)), {4, 4}),
          tiled(wallpaperTexture(hex(0xCDEFE3), hex(0xFFFFFF)), {3, 2}), 1.4f);
    // One solid block from the floor to y 0.74, with its front at z -0.35. The drawer is not cut
    // into it; the closed drawer's box simply lies inside.
    GameObject& desk = prop(scene, root.transform(), "Desk", roundedBox({1.6f, 0.74f, 0.9f}, 0.03f),
                            toon(hex(0xF4E3C8), propLook()), {0, 0.37f, 0.1f});
    (void)desk;
    // Spans y 0.74 to 0.78, so things on the desk have their lower edge at 0.78.
    prop(scene, root.transform(), "DeskTop", roundedBox({1.66f, 0.04f, 0.96f}, 0.015f),
         toon(hex(0xFFFFFF), propLook()), {0, 0.76f, 0.1f});
    // The board where the pieces fit.
    GameObject& target = anchor(scene, root.transform(), "PointTarget", {0.0f, 0.785f, 0.2f});
    // The board is centred on the anchor at 0.785 and 0.02 thick, so it sinks 0.005 into the desk
    // top and can't seem to float.
    prop(scene, target.transform(), "Board", roundedBox({0.62f, 0.02f, 0.46f}, 0.01f),
         toon(hex(0x7FB7F0), propLook()), {0, 0, 0});
    // Its top is 0.004 higher than the board's, which keeps the two surfaces from flickering
    // against each other.
    prop(scene, target.transform(), "BoardInset", box({0.54f, 0.012f, 0.38f}),
         toon(hex(0xE9F3FF), propLook()), {0, 0.008f, 0});
    // The drawer slides out towards the player (local +z of its rail points at the camera).
    GameObject& rail = anchor(scene, root.transform(), "DrawerRail", {0.0f, 0.56f, -0.3f}, {0, 180, 0});
    // Starts at the rail's origin without a turn of its own, so raising its local z alone pulls it
    // straight out towards the camera.
    GameObject& drawer = scene.createObject("Drawer", &rail.transform());
    // Through the rail's half turn, local z -0.2 lies at world z -0.1. The tray then reaches from
    // -0.35 to 0.15, inside the desk.
    prop(scene, drawer.transform(), "DrawerBox", box({0.8f, 0.02f, 0.5f}), toon(hex(0xE8B07E), propLook()),
         {0, 0, -0.2f});
    // Local z 0.06 becomes world z -0.36, so the panel sits just at the desk's front face and
    // covers the tray.
    prop(scene, drawer.transform(), "DrawerFront", roundedBox({0.84f, 0.16f, 0.03f}, 0.01f),
         toon(hex(0xFF9E7A), propLook()), {0, 0.06f, 0.06f});
    prop(scene, drawer.transform(), "Knob", sphere(0.025f, 12, 8), toon(hex(0xF6C453), propLook()),
         {0, 0.06f, 0.09f});
    // A child of the drawer, so whatever is placed here slides along with it.
    GameObject& pieces = anchor(scene, drawer.transform(), "PointPiece", {0.0f, 0.02f, -0.2f});
    // A cup of crayons and a little cactus at the back corners of the desk.
    GameObject& cup = prop(scene, root.transform(), "Cup", cylinder(0.05f, 0.11f, 18),
                           toon(hex(0xFFD36E), propLook()), {-0.36f, 0.835f, 0.42f});
    static const std::uint32_t crayons[] = {0xFF5C8A, 0x5CB8FF, 0x7ED957};
    // The three crayons lean by -8, 0 and 8 degrees, at x -0.015, 0 and 0.015 inside the cup.
    for (int i = 0; i < 3; ++i)
        prop(scene, cup.transform(), "Crayon", cylinder(0.008f, 0.16f, 8), toon(hex(crayons[i]), propLook()),
             {-0.015f + 0.015f * static_cast<float>(i), 0.07f, 0.0f},
             {0, 0, -8.0f + 8.0f * static_cast<float>(i)});
    // Centred at 0.815 with a height of 0.07, so it stands exactly on the desk top at 0.78.
    GameObject& pot = prop(scene, root.transform(), "Pot", meshes::cone(0.04f, 0.05f, 0.07f, 16),
                           toon(hex(0xF3A37A), propLook()), {0.36f, 0.815f, 0.42f});
    prop(scene, pot.transform(), "Cactus", meshes::capsule(0.03f, 0.12f, 14, 6),
         toon(hex(0x6CC46A), propLook()), {0, 0.09f, 0});
    room.m_Drawer = Ref<Transform>(&drawer.transform());
    room.m_PointPiece = Ref<Transform>(&pieces.transform());
    room.m_PointTarget = Ref<Transform>(&target.transform());
    plant(scene, root.transform(), {-1.1f, 0, 1.0f}, 1.2f);
    return root;
}

// A hand standing upright on a stand, back towards the camera (-z), fingers up.
void hand(Scene& scene, Transform& parent, DyeNailsRoom& room) {
    auto skin = toon(hex(0xFFE1D2), skinLook(hex(0xFFE1D2)));
    // The palm is the parent of the fingers, thumb, nails and wrist, so moving m_Hand moves the
    // whole hand.
    GameObject& handObject =
        prop(scene, parent, "Hand", meshes::ellipsoid({0.07f, 0.085f, 0.028f}, 20, 12), skin, {0, 0, 0});
    room.m_Hand = Ref<Transform>(&handObject.transform());
    // The four fingers' nails are gathered in one mesh, so a change of material through
    // m_HandNailsRenderer reaches all of them together.
    auto nails = std::make_shared<Mesh>("HandNails");
    struct FingerDef {
        // The tilt is in degrees about z; a positive one leans towards -x. Fingers at negative x
        // have positive tilts and the others negative ones, which spreads them like a fan.
        float x, length, radius, tilt;
    };
    const FingerDef fingers[] = {{-0.048f, 0.075f, 0.015f, 10.0f},
                                 {-0.016f, 0.09f, 0.016f, 3.0f},
                                 {0.018f, 0.085f, 0.016f, -3.0f},
                                 {0.048f, 0.07f, 0.014f, -9.0f}};
    int index = 0;
    for (const FingerDef& f : fingers) {
        GameObject& finger = prop(scene, handObject.transform(), "Finger_" + std::to_string(++index),
                                  tube({{0, 0, 0}, {0, f.length, 0}}, {f.radius, f.radius * 0.9f}, 12, true),
                                  skin, {f.x, 0.08f, 0}, {0, 0, f.tilt});
        // The second finger is the one that PointNail in the room is placed in front of.
        if (index == 2) room.m_Finger = Ref<Transform>(&finger.transform());
        // The nail on the back of the fingertip, towards the camera.
        auto nail = meshes::ellipsoid({f.radius * 0.75f, f.radius * 1.1f, f.radius * 0.35f}, 12, 8);
        // The nails' object has no offset from the hand, so each nail is placed in the hand's
        // space: the finger's base plus a step along the tilted finger, ending 0.012 short of the
        // tip. The second finger gives -0.016 - 0.004 = -0.020 across, 0.08 + 0.078 = 0.158 up and
        // -0.012 towards the camera. The factor 57.3 turns degrees into radians for the sine and
        // cosine.
        nails->append(
            *nail, placement(finger.transform().localPosition() +
                                 Vector3(-std::sin(f.tilt / 57.3f) * (f.length - 0.012f),
                                         std::cos(f.tilt / 57.3f) * (f.length - 0.012f), -f.radius * 0.75f),
                             {0, 0, f.tilt}));
    }
    // Made apart from the loop because it starts at the side of the palm and has no nail.
    prop(scene, handObject.transform(), "Thumb", tube({{0, 0, 0}, {0, 0.05f, 0}}, {0.016f, 0.015f}, 12, true),
         skin, {0.06f, -0.035f, 0.004f}, {0, 0, -48});
    GameObject& nailObject =
        prop(scene, handObject.transform(), "Nails", nails, toon(hex(0xFFF1F4), propLook()), {0, 0, 0});
    room.m_HandNailsRenderer = Ref<Renderer>(nailObject.getComponent<MeshRenderer>());
    // Reaches from -0.2 up to -0.06, into the palm, which ends at -0.085.
    prop(scene, handObject.transform(), "Wrist", cylinder(0.042f, 0.14f, 16), skin, {0, -0.13f, 0.005f});
}

// ---- Room_4: the nail bar ----
GameObject& nails(Scene& scene) {
    GameObject& root = scene.createObject("Room_4");
    auto& room = root.addComponent<DyeNailsRoom>();
    room.m_RoomIndex = 4;
    shell(scene, root.transform(), tiled(tileTexture(hex(0xFFFFFF), hex(0xF1D9E6)), {6, 6}),
          tiled(wallpaperTexture(hex(0xFFE3EC), hex(0xFFC4D8)), {3, 2}), 1.0f);
    // The table, cushion, stand, anchors and bottles are all measured from this point, so the
    // whole nail bar moves with it. Its y is the middle of the palm.
    constexpr Vector3 kHandAt{-1.21f, 1.04f, 0.28f};
    table(scene, root.transform(), {kHandAt.x, 0, kHandAt.z + 0.05f}, {0.9f, 0.78f, 0.6f},
          toon(hex(0xFFFFFF), propLook()), toon(hex(0xF0A6C2), propLook()));
    // Lies just above the table's surface at 0.805. The wrist ends at 1.04 - 0.2 = 0.84, in the
    // middle of the cushion, so the hand seems to rise out of it.
    prop(scene, root.transform(), "Cushion", roundedBox({0.3f, 0.06f, 0.22f}, 0.03f),
         toon(hex(0xB58CF0), propLook()), {kHandAt.x, 0.84f, kHandAt.z});
    GameObject& stand = anchor(scene, root.transform(), "HandStand", kHandAt);
    hand(scene, stand.transform(), room);
    // Lines up with the second finger's nail, which lies at (-0.020, 0.158, -0.012) from the same
    // origin; this point is slightly higher and nearer the camera. If that finger changes in
    // hand(), move this too.
    room.m_PointNail = Ref<Transform>(
        &anchor(scene, root.transform(), "PointNail", kHandAt + Vector3(-0.02f, 0.17f, -0.04f)).transform());
    // The clean and brush points lie low on either side of the hand, at y 0.87.
    room.m_PointNailClean = Ref<Transform>(
        &anchor(scene, root.transform(), "PointNailClean", kHandAt + Vector3(0.24f, -0.17f, -0.05f))
             .transform());
    room.m_PointNailBrush = Ref<Transform>(
        &anchor(scene, root.transform(), "PointNailBrush", kHandAt + Vector3(-0.26f, -0.17f, -0.05f))
             .transform());
    // Polish bottles along the back of the table.
    static const std::uint32_t polish[] = {0xFF5C8A, 0xFFB347, 0x6FD3F7, 0xA77BF3, 0x66D19E};
    // The five bottles run from 0.3 left of the hand to 0.3 right of it. With a height of 0.07
    // centred at 0.84 they stand on the table's surface at 0.805.
    for (int i = 0; i < 5; ++i) {
        GameObject& bottle = prop(
            scene, root.transform(), "Polish", cylinder(0.025f, 0.07f, 14), toon(hex(polish[i]), propLook()),
            {kHandAt.x - 0.3f + 0.15f * static_cast<float>(i), 0.84f, kHandAt.z + 0.22f});
        prop(scene, bottle.transform(), "Cap", cylinder(0.012f, 0.05f, 10), toon(hex(0x333333), propLook()),
             {0, 0.06f, 0});
    }
    return root;
}

// ---- Room_5: the grooming spa for the fur steps (the model is shown large here) ----
GameObject& spa(Scene& scene) {
    GameObject& root = scene.createObject("Room_5");
    root.addComponent<EmptyRoom>().m_RoomIndex = 5;
    // The floor is 3 lower than in the other rooms, so the wall reaches from y -3 to 3 and fills
    // the view behind the enlarged model. Things on the floor, such as the plant, need y -3 too.
    shell(scene, root.transform(), tiled(tileTexture(hex(0xE4F6F1), hex(0xBFE3DA)), {6, 6}),
          tiled(tileTexture(hex(0xD3F1EA), hex(0xFFFFFF), 6), {4, 3}), 3.0f, -3.0f);
    for (float x : {-1.6f, 1.6f}) {
        prop(scene, root.transform(), "Towels", roundedBox({0.5f, 0.18f, 0.35f}, 0.06f),
             toon(hex(0xFFFFFF), propLook()), {x, 0.1f, 2.6f});
        prop(scene, root.transform(), "Towels", roundedBox({0.5f, 0.18f, 0.35f}, 0.06f),
             toon(hex(0xFFC2D6), propLook()), {x, 0.3f, 2.6f});
    }
    plant(scene, root.transform(), {-1.5f, -3.0f, 2.4f}, 3.0f);
    // A shelf of lotions on the left, a round mirror and soap bubbles on the right, in the fur camera's view.
    prop(scene, root.transform(), "Shelf", roundedBox({0.7f, 0.05f, 0.22f}, 0.02f),
         toon(hex(0xFFFFFF), propLook()), {-0.85f, 1.25f, 2.85f});
    static const std::uint32_t lotions[] = {0xFF9EC4, 0x8FD0FF, 0xFFD36E, 0xB79BEA};
    // Steps of 0.16 put the bottles at x -1.1 to -0.62, within the shelf, which spans -1.2 to
    // -0.5.
    for (int i = 0; i < 4; ++i) {
        GameObject& bottle =
            prop(scene, root.transform(), "Lotion", meshes::capsule(0.05f, 0.2f, 16, 6),
                 toon(hex(lotions[i]), propLook()), {-1.1f + 0.16f * static_cast<float>(i), 1.38f, 2.85f});
        prop(scene, bottle.transform(), "Cap", cylinder(0.02f, 0.05f, 10), toon(hex(0xFFFFFF), propLook()),
             {0, 0.11f, 0});
    }
    // The ring is made lying flat; the turn of -90 degrees about x stands it up facing the camera.
    GameObject& mirror = prop(scene, root.transform(), "Mirror", meshes::torus(0.28f, 0.04f, 40, 12),
                              toon(hex(0xF6C453), propLook()), {0.9f, 1.55f, 2.9f}, {-90, 0, 0});
    // In the ring's turned space local y points towards the camera, so this offset brings the
    // glass slightly forward. Its radius of 0.27 stays below the ring's 0.28, which hides the
    // edge.
    prop(scene, mirror.transform(), "Glass", meshes::disc(0.27f, 40), toon(hex(0xCFEAF7), propLook()),
         {0, 0.01f, 0});
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        // Sizes and positions vary by formula instead of by chance, so the bubbles are the same on
        // each build. For t = 1 the remainder of 1.7 is 0.7, giving a radius of 0.054.
        prop(scene, root.transform(), "Bubble", sphere(0.04f + 0.02f * std::fmod(t * 1.7f, 1.0f), 16, 8),
             toon(hex(0xEFFBFF), propLook()), {0.6f + 0.12f * std::sin(t * 2.1f), 0.5f + 0.16f * t, 2.7f});
    }
    return root;
}

// ---- Furniture_Base: three places of four slots in the shop ----
// Left and Right stand against the side walls, turned towards the room; Middle stands at the back wall,
// either side of the window. Floor slots face the room with their back to the wall; wall slots sit on the
// wall's face, turned flat to it; Left's and Right's slot 3 lies on the floor in front of them.
GameObject& furnitureBase(Scene& scene) {
    // Consists of anchors alone and draws nothing. The positions depend on the walls made in
    // buildShop and have to change with them.
    GameObject& root = scene.createObject("Furniture_Base");
    struct Slot {
        Vector3 at;
        // In degrees about y, added to the yaw of the place it belongs to.
        float yaw;
    };
    struct Place {
        const char* name;
        Vector3 at;
        float yaw;
        // Given in the place's own turned space. Left's slot 2 at (-0.31, 1.5, 0.537), turned by
        // -60 degrees and moved by the place, ends at about (-2.62, 1.5, 0.25), which is 0.02 in
        // front of the left wall's face at -2.64. Its yaw of -30 adds up to -90, flat to that
        // wall. Middle's wall slots reach z 2.05 + 0.49 = 2.54, the back wall's face.
        Slot slots[4];
    };
    const Place places[] = {
        {"Left",
         {-2.0f, 0, 0.25f},
         -60,
         {{{-0.6f, 0, 0}, 0}, {{0.6f, 0, 0}, 0}, {{-0.31f, 1.5f, 0.537f}, -30}, {{0, 0, -0.5f}, 0}}},
        {"Middle",
         {0, 0, 2.05f},
         0,
         {{{-1.0f, 0, 0}, 0}, {{1.0f, 0, 0}, 0}, {{-1.12f, 1.8f, 0.49f}, 0}, {{1.12f, 1.8f, 0.49f}, 0}}},
        {"Right",
         {2.0f, 0, 0.25f},
         60,
         {{{-0.6f, 0, 0}, 0}, {{0.6f, 0, 0}, 0}, {{0.31f, 1.5f, 0.537f}, 30}, {{0, 0, -0.5f}, 0}}},
    };
    for (const Place& place : places) {
        // Slots are children of their place, which is what combines the two positions and yaws.
        GameObject& location = anchor(scene, root.transform(), place.name, place.at, {0, place.yaw, 0});
        for (int i = 0; i < 4; ++i)
            anchor(scene, location.transform(), "Slot_" + std::to_string(i), place.slots[i].at,
                   {0, place.slots[i].yaw, 0});
    }
    return root;
}

}  // namespace

// Unlike the rooms, the shop is built straight into the scene under the caller's parent and gives
// nothing back.
void buildShop(Scene& scene, Transform& parent) {
    GameObject& shop = scene.createObject("Shop", &parent);
    Transform& root = shop.transform();
    auto floor = tiled(woodTexture(hex(0xF7D9B0), hex(0xE2B684)), {5, 5});
    auto& f = prop(scene, root, "Floor", meshes::plane(9.0f, 9.0f, 4, 4), floor, {0, 0, 1.0f});
    f.getComponent<MeshRenderer>()->castShadows = false;
    // One material serves the three walls, so it is copied into each call rather than moved.
    auto wall = tiled(wallpaperTexture(hex(0xFFE0EA), hex(0xFFFFFF)), {3, 2});
    // The front face lies at 2.6 - 0.06 = 2.54; the skirting and window frame are set so that they
    // just reach into it.
    prop(scene, root, "BackWall", box({9.0f, 4.0f, 0.12f}), wall, {0, 2.0f, 2.6f});
    // The inner faces of the side walls are at x -2.64 and 2.64, which Furniture_Base's wall slots
    // rely on.
    prop(scene, root, "LeftWall", box({0.12f, 4.0f, 6.0f}), wall, {-2.7f, 2.0f, 0.2f});
    prop(scene, root, "RightWall", box({0.12f, 4.0f, 6.0f}), wall, {2.7f, 2.0f, 0.2f});
    prop(scene, root, "Skirting", box({9.0f, 0.12f, 0.05f}), toon(hex(0xFFFFFF), propLook()),
         {0, 0.06f, 2.52f});
    // The shop's window with the sky behind it, and an awning.
    GameObject& window = prop(scene, root, "WindowFrame", roundedBox({1.5f, 1.1f, 0.06f}, 0.03f),
                              toon(hex(0xFFFFFF), propLook()), {0.0f, 1.95f, 2.52f});
    // There is no hole in the wall: the sky is a thin panel on the frame's front, with the cross a
    // little further forward so that it stays visible. Unlit, the sky keeps its colour whatever
    // the lighting.
    prop(scene, window.transform(), "Sky", box({1.34f, 0.94f, 0.02f}), unlit(hex(0xBFE6FF)), {0, 0, -0.03f});
    prop(scene, window.transform(), "Cross", box({0.04f, 0.94f, 0.03f}), toon(hex(0xFFFFFF), propLook()),
         {0, 0, -0.04f});
    // Six strips as wide as their spacing of 0.28, so they join without gaps from x -0.84 to 0.84,
    // wider than the window. Even ones are pink, odd ones white.
    for (int i = 0; i < 6; ++i)
        prop(scene, root, "Awning", box({0.28f, 0.05f, 0.35f}),
             toon(hex(i % 2 ? 0xFFFFFF : 0xFF7FA8), propLook()),
             {-0.7f + 0.28f * static_cast<float>(i), 2.62f, 2.38f}, {-20, 0, 0});
    // A round rug where she stands, and the shop's sign.
    prop(scene, root, "Rug", meshes::disc(0.75f, 48), toon(hex(0xFFB3C9), propLook()), {0, 0.004f, 0.1f});
    // Slightly higher than the rug, which itself is lifted 0.004 off the floor so that the two
    // don't flicker.
    prop(scene, root, "RugRim", meshes::torus(0.75f, 0.02f, 48, 8), toon(hex(0xFFFFFF), propLook()),
         {0, 0.006f, 0.1f});
    GameObject& sign = prop(scene, root, "Sign", roundedBox({1.2f, 0.3f, 0.05f}, 0.05f),
                            toon(hex(0xA68AF0), propLook()), {0, 3.05f, 2.5f});
    // Five stars from x -0.4 to 0.4 on the sign, moved forward so that they stand out from its
    // front face.
    for (int i = 0; i < 5; ++i)
        prop(scene, sign.transform(), "Star", sphere(0.04f, 10, 6), unlit(hex(0xFFF2A8)),
             {-0.4f + 0.2f * static_cast<float>(i), 0, -0.04f});
    // The sides stay free for the furniture the player buys (Furniture_Base).
    prop(scene, root, "Lamp", sphere(0.14f, 20, 10), unlit(hex(0xFFF3C4)), {0, 3.6f, 0.6f});
}

// The names are what the rest of the program asks for, and each builder gives its root object the
// same name. Just the studio takes its name as an argument.
void registerRoomContent(ContentRegistry& registry) {
    registry.addTemplate("Room_1",
                         [](Resources&, Scene& scene) -> GameObject& { return studio(scene, "Room_1"); });
    registry.addTemplate("Room_2", [](Resources&, Scene& scene) -> GameObject& { return jewellery(scene); });
    registry.addTemplate("Room_3", [](Resources&, Scene& scene) -> GameObject& { return puzzle(scene); });
    registry.addTemplate("Room_4", [](Resources&, Scene& scene) -> GameObject& { return nails(scene); });
    registry.addTemplate("Room_5", [](Resources&, Scene& scene) -> GameObject& { return spa(scene); });
    registry.addTemplate("Furniture_Base",
                         [](Resources&, Scene& scene) -> GameObject& { return furnitureBase(scene); });
}

}  // namespace atelier::content
