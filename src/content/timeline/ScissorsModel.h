#pragma once

namespace atelier {
class GameObject;
class Scene;
class Transform;
}  // namespace atelier

namespace atelier::content {

// A pair of scissors under `parent`: the blade tips meet at the parent's origin and point along its +z,
// the pink finger rings trail behind. Blades open in the parent's y-z plane.
GameObject& buildScissorsModel(Scene& scene, Transform& parent);

}  // namespace atelier::content
