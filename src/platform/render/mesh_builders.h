#pragma once
#include <memory>

#include "platform/math/color.h"
#include "platform/render/mesh.h"

namespace atelier {

// Primitive shapes for programmer art, centred on the origin, with smooth normals where the surface is
// round, texture coordinates across each surface, and clockwise front faces (Mesh). Segment counts are
// clamped to sensible minimums.
namespace meshes {

// Size along x, y, z; each face maps the whole texture.
std::shared_ptr<Mesh> box(Vector3 size = {1, 1, 1});
// A box with its edges and corners rounded by `radius` (clamped to half the smallest side).
std::shared_ptr<Mesh> roundedBox(Vector3 size, float radius, int segments = 4);
// u around from -z, v from the bottom pole up.
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 32, int rings = 16);
// Scaled sphere.
std::shared_ptr<Mesh> ellipsoid(Vector3 radii, int segments = 32, int rings = 16);
// Upright along y, capped.
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32);
// Upright along y, radius at the bottom and top (0 makes a cone), capped.
std::shared_ptr<Mesh> cone(float bottomRadius, float topRadius, float height, int segments = 32);
// Upright along y; height is the full length, hemispheres included.
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 32, int rings = 8);
// Flat on y = 0 facing up, width along x and depth along z, cut into cells.
std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int cellsX = 1, int cellsZ = 1);
// A card in the x-y plane facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
// A flat disc on y = 0 facing up.
std::shared_ptr<Mesh> disc(float radius = 0.5f, int segments = 32);
// A ring around the y axis.
std::shared_ptr<Mesh> torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32,
                            int sides = 16);

// Every vertex gets this colour (multiplied with the material's colour by our shaders).
void paint(Mesh& mesh, Color color);
// A vertical gradient of vertex colours from the lowest vertex to the highest.
void paintGradient(Mesh& mesh, Color bottom, Color top);

}  // namespace meshes
}  // namespace atelier
