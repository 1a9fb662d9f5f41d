/*
 * Builds each head accessory as a small tree of primitive meshes under the given root, placed
 * against an ellipsoid that stands in for the hair. Pins, bands, ears and peaks get their
 * position, and often their turn, from a ray cast out of that ellipsoid's centre. The crown,
 * wreath and beret are lowered by a search until their rim meets it, while the sun hat, boater and
 * both pairs of glasses use fixed coordinates. The builders share only the constants and helpers
 * at the top, keep no state between calls, and can run in any order.
 */
#include "content/accessories/HeadAccessories.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/AccessoryCatalogue.h"
#include "content/ContentProps.h"
#include "content/ContentShapes.h"
#include "content/accessories/AccessoryParts.h"
#include "platform/render/mesh_builders.h"

namespace atelier::content::accessory {

namespace {

// The hair cap every hairdo shares: accessories sit on it.
constexpr Vector3 kHairCentre{0.0f, 0.106f, -0.002f};
// Semi-axes of the cap. Pieces placed through onHair or seatHeight follow a change here; the sun
// hat, boater and glasses have fixed positions and must be moved by hand.
constexpr Vector3 kHairRadii{0.101f, 0.117f, 0.107f};

// Where a ray from the hair's centre leaves the hair cap, lifted off it by `lift`.
SurfacePoint onHair(Vector3 direction, float lift) {
    // The direction may have any length but not zero, which cannot be normalized.
    const Vector3 d = glm::normalize(direction);
    // Dividing by the radii turns the cap into a unit sphere, so the inverse of that length is the
    // distance to its surface. Straight up gives 1 / (1 / 0.117) = 0.117, the cap's y radius.
    const float reach = 1.0f / glm::length(d / kHairRadii);
    const Vector3 offset = d * reach;
    // On an ellipsoid the normal is not the ray itself but the offset divided by the squared
    // radii. The lift follows this normal, so a raised point leaves the surface squarely.
    const Vector3 normal = glm::normalize(offset / (kHairRadii * kHairRadii));
    return {kHairCentre + offset + normal * lift, normal};
}

// A hat, crown or wreath sits down over the hair until its rim rests on it: the group's height for a rim
// of `radii` (x and z, at `rimY` in the group's space) turned by `euler` about a group at (x, ?, z), sunk a
// hair's breadth into the cap so that no light shows between them from any side.
float seatHeight(Vector2 radii, float rimY, Vector3 euler, float x, float z) {
    // The rim must be narrow enough to go round the cap. If it stays outside at every height
    // tried, the search slides down to its lower bound.
    const Quaternion turn = eulerToRotation(euler);
    auto tightest = [&](float y) {
        float least = 1e9f;
        for (int i = 0; i < 72; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 72.0f;
            const Vector3 rim = turn * Vector3(radii.x * std::sin(a), rimY, radii.y * std::cos(a));
            // In units of the radii, 1 is on the cap and less is inside. The smallest of the 72
            // samples, one every 5 degrees, is the rim point sunk deepest, which for a tilted hat
            // can be on any side.
            least = std::min(least, glm::length((Vector3(x, y, z) + rim - kHairCentre) / kHairRadii));
        }
        return least;
    };
    // The deepest rim point ends 1.5 percent inside the cap, about 0.0015 units at a radius of
    // 0.1.
    constexpr float kSink = 0.985f;
    // The range runs from the cap's bottom, -0.011, to one radius above its top, 0.34. A rim can
    // measure outside at both ends, so the search finds the upper resting place because an early
    // midpoint falls inside: for the crown the first one, 0.1645, already does.
    float low = kHairCentre.y - kHairRadii.y, high = kHairCentre.y + 2.0f * kHairRadii.y;
    for (int i = 0; i < 40; ++i) {
        // Too deep raises the lower bound, otherwise the upper one comes down, so `high` keeps a
        // height that is not too deep.
        const float mid = 0.5f * (low + high);
        (tightest(mid) < kSink ? low : high) = mid;
    }
    return high;
}

GameObject& seated(Scene& scene, Transform& root, std::string name, Vector2 rim, float rimY, Vector3 euler,
                   float x = 0.0f, float z = 0.0f) {
    // The height holds only for this turn and this x and z, so both calls get the same values.
    // Turning or shifting the group afterwards would open a gap or bury the rim.
    return group(scene, root, std::move(name), {x, seatHeight(rim, rimY, euler, x, z), z}, euler);
}

// A band over the head from side to side, leaning forward by `lean` (0 straight over the top).
std::vector<Vector3> bandOverHead(float lean, float lift, float fromDegrees, float toDegrees, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // Both end angles are included, so `count` must be at least 2 or this divides by zero.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * t);
        // Sine and cosine have unit length together, so `lean` is the tangent of the forward tilt:
        // 0.3 tips the band about 17 degrees, the tiara's 0.62 about 32.
        points.push_back(onHair({std::sin(a), std::cos(a), lean}, lift).at);
    }
    return points;
}

GameObject& headBand(Scene& scene, Transform& parent, float lean, float radius, MaterialPtr material) {
    // Raising the centre line by only 0.6 of the radius leaves the tube partly sunk in the hair,
    // so no gap shows under it. The ends at 96 degrees pass slightly below the cap's widest level.
    const std::vector<Vector3> path = bandOverHead(lean, radius * 0.6f, -96.0f, 96.0f, 25);
    return prop(scene, parent, "Band", tube(path, std::vector<float>(path.size(), radius), 12, true),
                std::move(material), {0, 0, 0});
}

// `innerX` should match the outer side of the frame: the round glasses pass 0.065, their rim
// centre 0.037 plus its radius 0.028. The material is copied for each side, since moving it would
// leave the second one without.
void temples(Scene& scene, Transform& parent, float innerX, MaterialPtr material) {
    for (float side : {-1.0f, 1.0f})
        prop(scene, parent, "Temple",
             tube({{(innerX + 0.002f) * side, 0.11f, 0.11f},
                   {0.1f * side, 0.109f, 0.075f},
                   {0.106f * side, 0.102f, 0.0f}},
                  {0.0035f, 0.0035f, 0.003f}, 8, true),
             material, {0, 0, 0});
}

}  // namespace

// A big ribbon bow high on one side.
void buildBow(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onHair({-0.6f, 0.76f, 0.2f}, 0.02f);
    // The turn is fixed rather than taken from the surface normal, so the bow keeps facing mostly
    // forward instead of up along the slope of the hair.
    bow(scene, root, p.at, eulerToRotation({-8.0f, 0.0f, 30.0f}), 0.07f, s);
}

// A sun hat with a ribbon round the crown.
void buildSunHat(Scene& scene, Transform& root, const Swatch& s) {
    // Wider than the head: the hat rests on its dome, tipped back a little to show her face.
    Transform& hat = group(scene, root, "SunHat", {0.0f, 0.152f, -0.014f}, {-12.0f, 0.0f, 5.0f}).transform();
    const MaterialPtr straw = twoSided(trinket(s.light));
    prop(scene, hat, "Crown",
         loft({{0.0f, 0.106f, 0.112f},
               {0.04f, 0.102f, 0.108f},
               {0.075f, 0.088f, 0.094f},
               {0.1f, 0.058f, 0.063f},
               {0.11f, 0.018f, 0.02f}},
              32, false, true),
         straw, {0, 0, 0});
    prop(scene, hat, "Brim", meshes::cylinder(0.215f, 0.008f, 48), straw, {0, 0.002f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.04f});
    // Radius, height and z stretch repeat the brim's, so the edging follows the same oval; change
    // them together.
    prop(scene, hat, "BrimEdge", meshes::torus(0.215f, 0.0065f, 48, 8), trinket(s.fill), {0, 0.002f, 0},
         {0, 0, 0}, {1.0f, 1.0f, 1.04f});
    // The ribbon narrows with the crown and stays about 0.006 outside it, which keeps the two
    // surfaces from cutting through each other.
    prop(scene, hat, "Ribbon", loft({{0.006f, 0.111f, 0.117f}, {0.036f, 0.109f, 0.115f}}, 32, false, false),
         twoSided(trinket(s.fill)), {0, 0, 0});
    bow(scene, hat, {0.1f, 0.026f, -0.045f}, facing({1.0f, 0.0f, -0.4f}), 0.032f, s);
}

// A golden crown with gems.
void buildCrown(Scene& scene, Transform& root) {
    // The rim passed here is the band's lowest ring, so the two sizes must change together.
    Transform& crown =
        seated(scene, root, "Crown", {0.082f, 0.087f}, 0.0f, {-4.0f, 0.0f, 0.0f}, 0.0f, -0.004f).transform();
    const MaterialPtr gold = shiny(kAccessoryGold);
    prop(scene, crown, "Band", loft({{0.0f, 0.082f, 0.087f}, {0.042f, 0.084f, 0.089f}}, 40, false, false),
         twoSided(shiny(kAccessoryGold)), {0, 0, 0});
    for (float y : {0.0f, 0.042f})
        prop(scene, crown, "Rim", meshes::torus(0.084f, 0.0045f, 40, 8), gold, {0, y, 0}, {0, 0, 0},
             {1.0f, 1.0f, 1.06f});
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 8.0f;
        const Vector3 at{std::sin(a) * 0.083f, 0.06f, std::cos(a) * 0.088f};
        // The front point is 0.054 tall instead of 0.04. Raising its centre by half the extra,
        // 0.007, keeps its foot level with the others at 0.04.
        const float tall = i == 0 ? 1.35f : 1.0f;
        prop(scene, crown, "Point", meshes::cone(0.017f, 0.002f, 0.04f * tall, 12), gold,
             at + Vector3(0, (tall - 1.0f) * 0.02f, 0), {0, 0, 0});
        prop(scene, crown, "Pearl", ball(0.0075f), shiny(kAccessoryPearl),
             at + Vector3(0, 0.04f * tall - 0.014f, 0));
    }
    const Color gems[3] = {kAccessoryGemRed, kAccessoryGemBlue, kAccessoryGemGreen};
    for (int i = -2; i <= 2; ++i) {
        const float a = 0.62f * static_cast<float>(i);
        const Vector3 at{std::sin(a) * 0.088f, 0.021f, std::cos(a) * 0.093f};
        // Adding 3 keeps the index from going negative at i = -2. The order runs blue, green, red,
        // blue, green, with the larger red gem in front, and the turn lays each flat side against
        // the band.
        prop(scene, crown, "Gem", meshes::ellipsoid({0.011f, 0.011f, 0.006f}, 12, 8),
             shiny(gems[(i + 3) % 3]), at, {0, glm::degrees(a), 0}, Vector3(i == 0 ? 1.35f : 1.0f));
    }
}

// A wreath of leaves and little flowers.
void buildFlowerWreath(Scene& scene, Transform& root, const Swatch& s) {
    constexpr float kRx = 0.1f, kRz = 0.107f;
    // The vine's centre line is almost as wide as the cap, so the wreath is seated by its inner
    // edge, one tube radius of 0.007 further in.
    Transform& wreath =
        seated(scene, root, "Wreath", {kRx - 0.007f, kRz - 0.007f}, 0.0f, {-5.0f, 0.0f, 0.0f}, 0.0f, -0.004f)
            .transform();
    prop(scene, wreath, "Vine", meshes::torus(kRx, 0.007f, 48, 8), trinket(s.deep), {0, 0, 0}, {0, 0, 0},
         {1.0f, 1.0f, kRz / kRx});
    for (int i = 0; i < 18; ++i) {
        // The half step puts leaves at 10, 30, 50 degrees and so on, so none lies exactly at the
        // front, where the largest flower goes.
        const float a = kPi * 2.0f * (static_cast<float>(i) + 0.5f) / 18.0f;
        const Vector3 at{std::sin(a) * kRx, 0.004f, std::cos(a) * kRz};
        leaf(scene, wreath, at, {70.0f, glm::degrees(a) + (i % 2 ? 40.0f : -40.0f), 0.0f}, 0.045f,
             i % 2 ? s.fill : s.deep);
    }
    const Color petals[3] = {kAccessoryPearl, s.light, kAccessoryBlossomPink};
    for (int i = 0; i < 7; ++i) {
        // Seven flowers, 32 degrees apart, run from -96 to 96, leaving the back bare. Index 3 is
        // the middle one at 0 degrees.
        const float a = glm::radians(-96.0f + 32.0f * static_cast<float>(i));
        const Vector3 out{std::sin(a), 0.45f, std::cos(a)};
        flower(scene, wreath, {std::sin(a) * (kRx + 0.006f), 0.01f, std::cos(a) * (kRz + 0.006f)},
               facing(out), i == 3 ? 0.036f : 0.028f, 5, petals[i % 3], kAccessoryGold);
    }
}

// Round glasses with tinted lenses.
void buildRoundGlasses(Scene& scene, Transform& root, const Swatch& s) {
    Transform& glasses = group(scene, root, "Glasses", {0, 0, 0}).transform();
    const MaterialPtr frame = shiny(s.fill);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{0.037f * side, 0.107f, 0.116f};
        // The ring lies flat until turned, as on the hats; 90 degrees about x stands it up to face
        // forward, and the lens needs the same turn.
        prop(scene, glasses, "Rim", meshes::torus(0.028f, 0.004f, 32, 8), frame, at, {90, 0, 0});
        prop(scene, glasses, "Lens", meshes::disc(0.027f, 32), lens(s.light, 0.35f), at, {90, 0, 0});
    }
    prop(scene, glasses, "Bridge",
         tube({{-0.01f, 0.109f, 0.118f}, {0.0f, 0.114f, 0.121f}, {0.01f, 0.109f, 0.118f}},
              {0.0035f, 0.0035f, 0.0035f}, 8, true),
         frame, {0, 0, 0});
    temples(scene, glasses, 0.065f, frame);
}

// A soft beret worn to one side, with its little stalk.
void buildBeret(Scene& scene, Transform& root, const Swatch& s) {
    // The seat is measured at the band's inner edge, 0.1 - 0.007 and 0.104 - 0.007, at the height
    // of the cap's lowest ring, not at the wider bulge above.
    Transform& beret =
        seated(scene, root, "Beret", {0.093f, 0.097f}, -0.012f, {-8.0f, 0.0f, -13.0f}, 0.012f, -0.01f)
            .transform();
    prop(scene, beret, "Cap",
         loft({{-0.012f, 0.1f, 0.104f},
               {-0.002f, 0.121f, 0.125f},
               {0.012f, 0.121f, 0.125f},
               {0.026f, 0.1f, 0.104f},
               {0.037f, 0.062f, 0.064f},
               {0.043f, 0.02f, 0.021f}},
              40, false, true),
         twoSided(trinket(s.fill)), {0, 0, 0});
    prop(scene, beret, "Band", meshes::torus(0.1f, 0.007f, 40, 8), trinket(s.deep), {0, -0.012f, 0.0f},
         {0, 0, 0}, {1.0f, 1.0f, 1.04f});
    prop(scene, beret, "Stalk", meshes::cylinder(0.0055f, 0.018f, 10), trinket(s.deep), {0, 0.05f, 0});
}

// A hairband with a star on one side.
void buildStarHairband(Scene& scene, Transform& root, const Swatch& s) {
    headBand(scene, root, 0.3f, 0.0085f, trinket(s.fill));
    // The same 0.3 lean as the band keeps the star over it, 42 degrees to the side; change both
    // together.
    const SurfacePoint p =
        onHair({std::sin(glm::radians(42.0f)), std::cos(glm::radians(42.0f)), 0.3f}, 0.016f);
    GameObject& star =
        prop(scene, root, "Star", puffyStar(), shiny(kAccessoryGold), p.at, {0, 0, 0}, Vector3(0.075f));
    // The roll is applied first, about the star's own axis, and the result is then turned outward.
    // Swapping the factors would tilt the star about the head's z axis instead.
    star.transform().setLocalRotation(facing(p.normal + Vector3(0, 0, 0.6f)) * eulerToRotation({0, 0, -20}));
    // Sizes here are in the star's units, scaled by 0.075, so the gem's radius comes to 0.006. Its
    // z of 0.16 is the default depth of puffyStar, the peak of the front face.
    prop(scene, star.transform(), "Gem", ball(0.08f), shiny(s.light), {0, 0, 0.16f}, {0, 0, 0},
         {1.0f, 1.0f, 0.5f});
}

// A headband with cat ears.
void buildCatEars(Scene& scene, Transform& root, const Swatch& s) {
    headBand(scene, root, 0.22f, 0.0075f, trinket(s.deep));
    for (float side : {-1.0f, 1.0f}) {
        const float a = glm::radians(36.0f * side);
        // Using the band's 0.22 lean again stands each ear on the band.
        const SurfacePoint p = onHair({std::sin(a), std::cos(a), 0.22f}, 0.004f);
        GameObject& ear = group(scene, root, "Ear", p.at, upright(p.normal, {0, 0, 1}));
        prop(scene, ear.transform(), "Outer", meshes::cone(0.036f, 0.003f, 0.062f, 20), trinket(s.fill),
             {0, 0.026f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.42f});
        // Set forward by 0.008 so that the pink shows in front of the outer cone; centred, it
        // would be hidden inside.
        prop(scene, ear.transform(), "Inner", meshes::cone(0.022f, 0.002f, 0.042f, 16),
             trinket(kAccessoryEarPink), {0, 0.022f, 0.008f}, {0, 0, 0}, {1.0f, 1.0f, 0.3f});
    }
}

// A big daisy pinned over one ear.
void buildDaisyPin(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onHair({0.86f, 0.42f, 0.3f}, 0.01f);
    // Adding some +z to the normal turns the daisy from facing sideways towards the front.
    const Quaternion turn = facing(p.normal + Vector3(0, 0, 0.35f));
    GameObject& pin = group(scene, root, "DaisyPin", p.at, turn);
    for (float side : {-1.0f, 1.0f})
        leaf(scene, pin.transform(), {0.03f * side, -0.026f, -0.008f}, {0, 0, 55.0f * side}, 0.06f, s.deep);
    flower(scene, pin.transform(), {0, 0, 0}, glm::identity<Quaternion>(), 0.062f, 11, s.fill,
           kAccessoryGold);
    flower(scene, pin.transform(), {-0.03f, 0.04f, -0.006f}, eulerToRotation({0, 0, 20}), 0.04f, 8, s.light,
           kAccessoryGold);
}

// A silver tiara with a heart jewel.
void buildTiara(Scene& scene, Transform& root, const Swatch& s) {
    const MaterialPtr silver = shiny(kAccessorySilver);
    const std::vector<Vector3> path = bandOverHead(0.62f, 0.004f, -78.0f, 78.0f, 21);
    prop(scene, root, "Band", tube(path, std::vector<float>(path.size(), 0.0055f), 10, true), silver,
         {0, 0, 0});
    const float peaks[5] = {-34.0f, -17.0f, 0.0f, 17.0f, 34.0f};
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(peaks[i]);
        // Lean and lift equal the band's, so every peak starts on its centre line.
        const SurfacePoint p = onHair({std::sin(a), std::cos(a), 0.62f}, 0.004f);
        // From one side to the other the heights are 0.034, 0.026, 0.05, 0.026, 0.034.
        const float tall = i == 2 ? 0.05f : i % 2 ? 0.026f : 0.034f;
        GameObject& peak =
            group(scene, root, "Peak", p.at, upright(p.normal + Vector3(0, 0.4f, 0), {0, 0, 1}));
        prop(scene, peak.transform(), "Spire", meshes::cone(0.01f, 0.0015f, tall, 10), silver,
             {0, tall * 0.5f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.6f});
        if (i == 2)
            prop(scene, peak.transform(), "Heart", puffyHeart(0.35f), shiny(s.fill),
                 {0, tall * 0.62f, 0.008f}, {0, 0, 0}, Vector3(0.036f));
        else
            prop(scene, peak.transform(), "Jewel", ball(0.0065f), shiny(s.fill), {0, tall + 0.004f, 0});
    }
}

// Heart-shaped sunglasses.
void buildHeartSunglasses(Scene& scene, Transform& root, const Swatch& s) {
    Transform& glasses = group(scene, root, "Sunglasses", {0, 0, 0}).transform();
    const MaterialPtr frame = shiny(s.fill);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{0.039f * side, 0.104f, 0.117f};
        prop(scene, glasses, "Frame", puffyHeart(0.12f), frame, at + Vector3(0, 0, -0.003f), {0, 0, 0},
             Vector3(0.066f));
        // The lens is a smaller copy of the frame's heart, so it is set 0.005 further forward; on
        // the same centre it would vanish inside the frame.
        prop(scene, glasses, "Lens", puffyHeart(0.12f), shiny(shade(s.deep, 0.55f)),
             at + Vector3(0, 0.001f, 0.002f), {0, 0, 0}, Vector3(0.052f));
    }
    prop(scene, glasses, "Bridge",
         tube({{-0.012f, 0.11f, 0.118f}, {0.0f, 0.115f, 0.121f}, {0.012f, 0.11f, 0.118f}},
              {0.004f, 0.004f, 0.004f}, 8, true),
         frame, {0, 0, 0});
    temples(scene, glasses, 0.068f, frame);
}

// A straw boater with a ribbon and a little flower.
void buildBoater(Scene& scene, Transform& root, const Swatch& s) {
    // Worn high with its brim level, the way a boater is: its flat crown clears the top of her head.
    Transform& hat = group(scene, root, "Boater", {0.0f, 0.19f, -0.008f}, {-6.0f, 0.0f, 6.0f}).transform();
    const MaterialPtr straw = trinket(s.fill);
    prop(scene, hat, "Crown", meshes::cylinder(0.086f, 0.052f, 40), straw, {0, 0.026f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.05f});
    prop(scene, hat, "Brim", meshes::cylinder(0.148f, 0.007f, 48), straw, {0, 0.0035f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.05f});
    // Only 0.0025 wider than the crown, with the same z stretch, so it shows as a thin band all
    // round.
    prop(scene, hat, "Ribbon", meshes::cylinder(0.0885f, 0.016f, 40), trinket(s.deep), {0, 0.015f, 0},
         {0, 0, 0}, {1.0f, 1.0f, 1.05f});
    flower(scene, hat, {0.066f, 0.016f, 0.062f}, facing({0.7f, 0.1f, 0.7f}), 0.03f, 6, kAccessoryBoaterFlower,
           kAccessoryGold);
}

}  // namespace atelier::content::accessory
