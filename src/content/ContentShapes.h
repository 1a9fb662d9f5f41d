#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/mesh.h"

namespace atelier::content {

// One ring of a vertical loft: an ellipse at height y around (cx, cz).
struct Section {
    float y = 0;
    float rx = 0.1f;
    float rz = 0.1f;
    float cx = 0;
    float cz = 0;
};

// A surface through the rings from bottom to top: u goes once around (from +x towards +z), v runs from the
// lowest ring to the highest by length, so a painted picture lies on it without stretching or overlap.
// Caps close the ends (they share the texture's bottom and top rows).
std::shared_ptr<Mesh> loft(const std::vector<Section>& sections, int segments, bool capBottom, bool capTop);

// A round limb along a polyline with a radius per point and rounded ends.
std::shared_ptr<Mesh> tube(const std::vector<Vector3>& points, const std::vector<float>& radii,
                           int segments = 16, bool roundEnds = true);

// Moves and turns every vertex (normals follow).
void transformMesh(Mesh& mesh, const glm::mat4& matrix);
// Turns each triangle to face away from centreOf(its centroid), then recomputes smooth normals.
void orientOutward(Mesh& mesh, const std::function<Vector3(Vector3)>& centreOf);
// Vertices at the same place share one averaged normal (closes the seams of wrapped surfaces).
void weldNormals(Mesh& mesh);
// Projects texture coordinates from the x-y plane: the box (min, max) covers the texture.
void planarUV(Mesh& mesh, Vector2 min, Vector2 max);
// Appends `part` to `mesh` as a new sub-mesh (a material slot of its own).
void appendSubMesh(Mesh& mesh, const Mesh& part, const glm::mat4& transform = glm::mat4(1.0f));

glm::mat4 translation(Vector3 at);
glm::mat4 placement(Vector3 at, Vector3 eulerDegrees, Vector3 scale = {1, 1, 1});

}  // namespace atelier::content
