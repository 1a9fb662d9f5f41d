/*
 * Fits a light's orthographic depth picture to the slice of a camera's view that receives shadows,
 * and owns the depth texture and framebuffer it is drawn into. A size change comes before the fit,
 * since the fit turns the size into the texel width, the light's matrix and the rectangle of
 * texels in use. Drawing, clearing and copying casters then all keep to that rectangle, and
 * sampling uses the same matrix remapped to texture coordinates.
 */
#include "platform/gl/gl_shadow_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/gl_error.h"
#include "platform/scene/transform.h"

namespace atelier {
namespace {

// Casters this far behind the covered sphere (towards the light) still throw shadows into it.
constexpr float kCasterReach = 60.0f;
// Texels kept round the light's view of the camera's slice: the soft filter's taps and their bilinear
// neighbours reach under two, the offset along the normal adds the light's bias on top.
constexpr int kDrawnMarginTexels = 4;

}  // namespace

GlShadowMap::GlShadowMap(int size) : size_(size) {
    takeGlErrors();
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of comparing a reference depth with the stored one, so the shader
    // must read this through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so both colour buffers are switched off; GL 3.3 may otherwise
    // call the framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    const std::string errors = takeGlErrors();
    // A constructor that throws never reaches its destructor, so both names are deleted here.
    if (status != GL_FRAMEBUFFER_COMPLETE || !errors.empty()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        framebuffer_ = depth_ = 0;
        throw GlError("shadow map: depth target not usable " + errors);
    }
}

void GlShadowMap::sizeForView(int viewHeight) {
    // Adding 63 before the integer division rounds up to a multiple of 64: 1000 becomes 1063 / 64
    // * 64 = 1024.
    const int wanted = std::clamp((kReferenceSize * viewHeight / 1280 + 63) / 64 * 64, 512, 2048);
    if (wanted == size_ || !depth_) return;
    size_ = wanted;
    // New storage under the same texture name keeps the framebuffer attachment, but the old depths
    // are lost.
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlShadowMap::~GlShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
}

bool GlShadowMap::fit(const Light& light, const Camera& camera, float aspect) {
    if (light.shadows == LightShadows::None || light.shadowStrength <= 0.0f) return false;
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    const float farPlane = std::min(camera.farClipPlane, light.shadowDistance);
    // Written as a negation so that a NaN far plane is refused too.
    if (!(farPlane > nearPlane)) return false;
    distance_ = farPlane;

    // The slice of the view between the near plane and the shadow distance, as a sphere.
    std::array<Vector3, 8> corners;
    const auto nearCorners = camera.frustumCorners(nearPlane, aspect);
    const auto farCorners = camera.frustumCorners(farPlane, aspect);
    std::copy(nearCorners.begin(), nearCorners.end(), corners.begin());
    std::copy(farCorners.begin(), farCorners.end(), corners.begin() + 4);
    Vector3 center(0.0f);
    for (const Vector3& c : corners) center += c / 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::max(radius, 1e-3f);

    const Transform& t = light.transform();
    const Vector3 direction = glm::normalize(t.forward());
    // A light pointing almost straight up or down would be parallel to the Y axis and leave lookAt
    // without a sideways direction.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const glm::mat4 rotation = glm::lookAtLH(Vector3(0.0f), direction, up);

    // Snap the centre to the texel grid of the light's view.
    texelWorld_ = 2.0f * radius / static_cast<float>(size_);
    glm::vec4 lightCenter = rotation * glm::vec4(center, 1.0f);
    // The rotation depends on the light alone, so the grid stays put while the camera moves;
    // whole-texel steps keep shadow edges from shimmering.
    lightCenter.x = std::floor(lightCenter.x / texelWorld_) * texelWorld_;
    lightCenter.y = std::floor(lightCenter.y / texelWorld_) * texelWorld_;
    const Vector3 snapped = Vector3(glm::inverse(rotation) * lightCenter);

    const float reach = std::max(kCasterReach, radius * 2.0f);
    const Vector3 eye = snapped - direction * (radius + reach);
    const glm::mat4 view = glm::lookAtLH(eye, snapped, up);
    // With radius 10 the reach is 60: the eye stands 70 back, the sphere fills depths 60 to 80,
    // and the far plane is 80.
    const glm::mat4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + reach);
    viewProjection_ = projection * view;

    // Only the texels under the slice are ever read: its corners span it, the slice being convex.
    glm::vec2 low(static_cast<float>(size_));
    glm::vec2 high(0.0f);
    for (const Vector3& c : corners) {
        // An orthographic projection leaves w at 1, so no divide is needed before mapping -1..1 to
        // 0..size.
        const glm::vec2 texel =
            (glm::vec2(viewProjection_ * glm::vec4(c, 1.0f)) * 0.5f + 0.5f) * static_cast<float>(size_);
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    // The bias counts in texels: 1.5 rounds up to 2 and gives a margin of 6.
    margin_ = kDrawnMarginTexels + static_cast<int>(std::ceil(std::max(light.shadowBias, 0.0f)));
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)) - margin_, 0, size_);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil(high)) + margin_, 0, size_);
    // Stored as origin and extent; the extent is held at zero or more because glScissor rejects
    // negative sizes.
    drawnRect_ = {first, glm::max(end - first, 0)};
    return true;
}

glm::mat4 GlShadowMap::worldToShadow() const {
    // Scales first, then shifts, so -1..1 becomes 0..1 on all three axes, depth included.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), Vector3(0.5f)) * glm::scale(glm::mat4(1.0f), Vector3(0.5f));
    return bias * viewProjection_;
}

void GlShadowMap::beginCasters() const {
    // Must precede the clear, which obeys the scissor and the depth mask set there; texels outside
    // the rectangle keep their old depths.
    resumeCasters();
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Clears nothing, so more casters can be added over depths already drawn or restored.
void GlShadowMap::resumeCasters() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawnRect_.x, drawnRect_.y, drawnRect_.z, drawnRect_.w);
    glDepthMask(GL_TRUE);
}

void GlShadowMap::copyDepth(unsigned int from, unsigned int to) const {
    // Same size and format, no scissor: the driver can copy the memory as it is.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const glm::ivec4& r = drawnRect_;
    // Blits take opposite corners rather than a size, and depth allows only nearest filtering.
    // Both framebuffers must hold the rectangle of the current fit.
    glBlitFramebuffer(r.x, r.y, r.x + r.z, r.y + r.w, r.x, r.y, r.x + r.z, r.y + r.w, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves this texture unit active, so later texture binds land on it until another is chosen.
void GlShadowMap::bindForSampling(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace atelier
