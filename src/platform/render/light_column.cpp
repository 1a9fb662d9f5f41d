/*
 * Projects boxes into the light's clip space and onto the screen, to bound the pixels that a
 * rectangle of the light's picture concerns. lightRectOf gives such a rectangle for one box;
 * screenRectInLightColumn takes a rectangle and finds where another box's part in that column
 * appears. It works in the box's own space, collects the corners of the convex overlap and
 * projects them to the screen. The extremes of a convex shape in front of the camera lie at its
 * corners, so their minimum and maximum bound the whole part.
 */
#include "platform/render/light_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/matrix.hpp>

namespace atelier {
namespace {

// Bits 0, 1 and 2 of i choose max over min for x, y and z: corner 5 is (max.x, min.y, max.z). Two
// corners whose numbers differ in one bit share an edge.
glm::vec3 corner(const Bounds& box, int i) {
    return {(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
}

// The column's four sides as half-spaces of the box's own space: dot(plane.xyz, p) + plane.w >= 0 inside.
std::array<glm::vec4, 4> columnSides(const glm::mat4& toLight, const LightRect& rect) {
    // Rows of the (affine) map from the box's space to the light's clip x and y.
    const glm::vec4 x(toLight[0][0], toLight[1][0], toLight[2][0], toLight[3][0]);
    const glm::vec4 y(toLight[0][1], toLight[1][1], toLight[2][1], toLight[3][1]);
    // Each side subtracts the rectangle's bound from the clip coordinate or the reverse, so that
    // inside is positive. With rect.x = -0.5 the first plane reads clip x + 0.5, which is 0 on the
    // left side.
    return {x - glm::vec4(0, 0, 0, rect.x), glm::vec4(0, 0, 0, rect.z) - x, y - glm::vec4(0, 0, 0, rect.y),
            glm::vec4(0, 0, 0, rect.w) - y};
}

// Normalised device x and y to pixels of the viewport, a pixel wider on every side for rounding.
RectInt toPixels(glm::vec2 low, glm::vec2 high, const RectInt& viewport) {
    const glm::vec2 origin(viewport.x, viewport.y);
    const glm::vec2 size(viewport.width, viewport.height);
    // Device -0.5 to 0.5 in a viewport at 0, 100 wide, maps to 25 and 75, and with the margin to
    // 24 and 76: a width of 52.
    const glm::vec2 first = glm::floor(origin + (low * 0.5f + 0.5f) * size) - 1.0f;
    const glm::vec2 end = glm::ceil(origin + (high * 0.5f + 0.5f) * size) + 1.0f;
    // Clamping both ends keeps the result within the viewport; a box wholly off one side gets both
    // ends on that border and so no width.
    const glm::ivec2 a = glm::ivec2(glm::clamp(first, origin, origin + size));
    const glm::ivec2 b = glm::ivec2(glm::clamp(end, origin, origin + size));
    return {a.x, a.y, std::max(b.x - a.x, 0), std::max(b.y - a.y, 0)};
}

// Not a true distance, since the plane isn't normalised; the sign and the ratio of two values are
// enough for clipping.
float side(const glm::vec4& plane, const glm::vec3& p) { return glm::dot(glm::vec3(plane), p) + plane.w; }

// Collects the corners of the box's part inside the column: ends of the box's edges clipped to the column,
// and where the column's own edges pass through the box.
template <typename Add>
void columnPartCorners(const Bounds& box, const glm::mat4& toLight, const LightRect& rect, Add add) {
    const auto sides = columnSides(toLight, rect);
    for (int a = 0; a < 8; ++a) {
        for (int axis = 1; axis < 8; axis <<= 1) {
            // Starts an edge only from the corner where this axis is at min, so the 12 edges are
            // visited once each instead of twice.
            if (a & axis) continue;
            const glm::vec3 p0 = corner(box, a);
            const glm::vec3 p1 = corner(box, a | axis);
            float t0 = 0.0f;
            float t1 = 1.0f;
            for (const glm::vec4& plane : sides) {
                const float s0 = side(plane, p0);
                const float s1 = side(plane, p1);
                // Both ends outside the same side means the whole edge is outside; the reversed
                // interval makes the check below skip it.
                if (s0 < 0.0f && s1 < 0.0f) {
                    t0 = 1.0f;
                    t1 = 0.0f;
                    break;
                }
                // The side's value is linear along the edge, so it crosses zero at s0 / (s0 - s1).
                // With s0 = -1 and s1 = 3 the edge enters at 0.25; with s0 = 3 and s1 = -1 it
                // leaves at 0.75.
                if (s0 < 0.0f) t0 = std::max(t0, s0 / (s0 - s1));
                if (s1 < 0.0f) t1 = std::min(t1, s0 / (s0 - s1));
            }
            if (t0 > t1) continue;
            add(p0 + (p1 - p0) * t0);
            add(p0 + (p1 - p0) * t1);
        }
    }
    // Edge clipping alone misses a column thinner than the box that passes through its faces
    // without touching an edge. The column's four edges, brought back into the box's space, supply
    // those corners.
    const glm::mat4 fromLight = glm::inverse(toLight);
    // w = 0 leaves the translation out, as this is a direction and not a point.
    const glm::vec3 along(fromLight * glm::vec4(0, 0, 1, 0));
    for (const glm::vec2 at : {glm::vec2(rect.x, rect.y), glm::vec2(rect.z, rect.y), glm::vec2(rect.x, rect.w),
                               glm::vec2(rect.z, rect.w)}) {
        const glm::vec3 origin(fromLight * glm::vec4(at, 0.0f, 1.0f));
        // The column has no end along the light, so the interval starts unbounded and only the
        // box's slabs limit it.
        float t0 = -std::numeric_limits<float>::infinity();
        float t1 = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            // The line runs parallel to this pair of faces: it either misses the box altogether or
            // this axis sets no limit. Dividing would blow up.
            if (std::abs(along[axis]) < 1e-12f) {
                if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) t0 = 1.0f, t1 = 0.0f;
                continue;
            }
            float enter = (box.min[axis] - origin[axis]) / along[axis];
            float leave = (box.max[axis] - origin[axis]) / along[axis];
            // A line running towards negative coordinates meets the max face first.
            if (enter > leave) std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
        }
        if (t0 > t1) continue;
        add(origin + along * t0);
        add(origin + along * t1);
    }
}

}  // namespace

LightRect lightRectOf(const Bounds& box, const glm::mat4& model, const glm::mat4& lightViewProjection) {
    const glm::mat4 toLight = lightViewProjection * model;
    LightRect rect = kNoLightRect;
    for (int i = 0; i < 8; ++i) {
        // No division by w: with an orthographic light it stays 1.
        const glm::vec4 p = toLight * glm::vec4(corner(box, i), 1.0f);
        // A single point counts as a rectangle here, because isEmpty needs x0 to be strictly
        // greater than x1. The result isn't clamped to -1..1.
        rect = united(rect, {p.x, p.y, p.x, p.y});
    }
    return rect;
}

RectInt screenRectInLightColumn(const Bounds& box, const glm::mat4& model, const LightRect& rect,
                                const glm::mat4& lightViewProjection, const glm::mat4& viewProjection,
                                const RectInt& viewport) {
    if (isEmpty(rect)) return {viewport.x, viewport.y, 0, 0};
    const glm::mat4 toLight = lightViewProjection * model;
    // A flattened placement has no inverse: keep everything.
    const float determinant = glm::determinant(glm::mat3(toLight));
    // columnPartCorners needs the inverse of toLight; the test also catches infinite and NaN
    // values.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return viewport;

    const glm::mat4 toClip = viewProjection * model;
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high(-std::numeric_limits<float>::infinity());
    bool behind = false;
    bool any = false;
    columnPartCorners(box, toLight, rect, [&](const glm::vec3& p) {
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        any = true;
        // Dividing by a w near zero or negative would throw the point far off or mirror it, so the
        // corner only raises the flag. Written negated so that NaN lands here too.
        if (!(clip.w > 1e-6f)) {
            behind = true;
            return;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    });
    // Must come before toPixels, as low and high are still infinite when no corner was found.
    if (!any) return {viewport.x, viewport.y, 0, 0};
    if (behind) return viewport;
    return toPixels(low, high, viewport);
}

RectInt screenRectOf(const Bounds& box, const glm::mat4& model, const glm::mat4& viewProjection,
                     const RectInt& viewport) {
    const glm::mat4 toClip = viewProjection * model;
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high(-std::numeric_limits<float>::infinity());
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 clip = toClip * glm::vec4(corner(box, i), 1.0f);
        // One such corner is enough to give up on a tight rectangle, since the box's projection is
        // then no longer bounded by its corners.
        if (!(clip.w > 1e-6f)) return viewport;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    return toPixels(low, high, viewport);
}

}  // namespace atelier
