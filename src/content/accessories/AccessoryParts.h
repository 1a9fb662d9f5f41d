#pragma once
#include <memory>
#include <string>

#include "content/sprites/sprite_palette.h"
#include "platform/math/vector_math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"

// The pieces the makeup accessories are made of on the model: their materials, small shapes and the bows,
// flowers and leaves several of them carry.
namespace atelier::content::accessory {

inline constexpr float kPi = 3.14159265f;

using MeshPtr = std::shared_ptr<Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

// A place on a surface the accessory lies on, with the surface's outward normal there.
struct SurfacePoint {
    Vector3 at;
    Vector3 normal;
};

// ---- looks ----

// Painted trinket: the prop look with an outline in a deeper tone of its colour.
MaterialPtr trinket(Color color);
// Gold, silver and gems: a bright highlight and a strong rim.
MaterialPtr shiny(Color color);
// Chains and thin wires: no outline, which would be thicker than they are.
MaterialPtr wire(Color color);
// A cloth band with both sides drawn (a crown's or hat's ring is seen from inside too).
MaterialPtr twoSided(MaterialPtr material);
// Tinted see-through glass.
MaterialPtr lens(Color color, float alpha);

// ---- orientation ----

// A rotation whose local +y is `up` and whose local +z leans towards `forward`.
Quaternion upright(Vector3 up, Vector3 forward);
// A rotation whose local +z is `forward` and whose local +y leans towards `up`.
Quaternion facing(Vector3 forward, Vector3 up = {0, 1, 0});

// An empty object under `parent` that the parts of one piece hang from.
GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Quaternion turn,
                  float scale = 1.0f);
GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Vector3 euler = {0, 0, 0});

// ---- small shapes, in units of their size ----

MeshPtr ball(float radius);
// Two leaning lobes that meet in a point: a plump heart in the x-y plane, about one unit tall.
MeshPtr puffyHeart(float depth = 0.3f);
// A faceted five-pointed star in the x-y plane, about one unit across, swelling to `depth` at its centre
// on both faces, like a paper star ornament.
MeshPtr puffyStar(float depth = 0.16f);

// ---- parts ----

// A ribbon bow facing +z: two loops, a knot and two tails.
GameObject& bow(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, const Swatch& s);
// A flower facing +z: petals round a centre.
GameObject& flower(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, int petals,
                   Color petal, Color centre);
GameObject& leaf(Scene& scene, Transform& parent, Vector3 at, Vector3 euler, float size, Color color);

}  // namespace atelier::content::accessory
