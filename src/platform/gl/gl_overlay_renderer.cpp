/*
 * Draws a list of textured, clipped quads as one stream of triangles. Each frame, draw releases
 * textures whose CPU source has gone, turns runs of quads sharing a texture into batches, and
 * uploads their vertices together before issuing the draws. textureFor supplies the GL texture of
 * each run, converting pixels to premultiplied alpha when they are new or changed. The shader tint
 * and the blend function rely on that same premultiplied form, so the three must change together.
 */
#include "platform/gl/gl_overlay_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <epoxy/gl.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_texture_sampling.h"
#include "platform/render/reference_canvas.h"

namespace atelier {
namespace {

// The position is also passed on unscaled, because the fragment stage compares it with the clip
// box in canvas units.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;   // reference canvas units, origin bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;       // x0, y0, x1, y1 in canvas units
uniform vec2 uScale;                      // canvas units to normalised device coordinates
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour (done at upload), so filtering never darkens the rims of pictures.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x >= vClip.z || vPosition.y >= vClip.w)
        discard;
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    fragColor = texture(uTexture, vUv) * tint;
}
)";

// Position 2, uv 2, colour 4, clip box 4; the constructor's attribute sizes and the order of the
// values inserted in draw must match.
constexpr int kOverlayFloatsPerVertex = 12;
constexpr float kFar = 1.0e9f;  // an unclipped side

float unit(float value) {
    // The negated test also catches NaN, which fails every comparison and so becomes 0.
    if (!(value > 0.0f)) return 0.0f;
    return std::min(value, 1.0f);
}

float clipValue(float value) {
    // Tested first because std::clamp would hand NaN straight back. Infinities end up at plus or
    // minus kFar.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, -kFar, kFar);
}

}  // namespace

GlOverlayRenderer::GlOverlayRenderer() {
    takeGlErrors();
    program_ = std::make_unique<GlProgram>("overlay", kVertexShader, kFragmentShader);
    scaleLocation_ = program_->location("uScale");
    samplerLocation_ = program_->location("uTexture");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = kOverlayFloatsPerVertex * sizeof(float);
    const int sizes[4] = {2, 2, 4, 4};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        // Each pointer captures the buffer bound at this moment, so vertexBuffer_ has to be bound
        // first. Offsets are 0, 8, 16 and 32 bytes in a 48 byte stride.
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[i]);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Flat quads sample a single white texel so that one shader serves both kinds.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    setTextureSampling(false, false);
    glBindTexture(GL_TEXTURE_2D, 0);

    const std::string errors = takeGlErrors();
    if (!errors.empty()) {
        // A constructor that throws gets no destructor call, so the names are deleted here.
        glDeleteTextures(1, &whiteTexture_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteVertexArrays(1, &vertexArray_);
        program_.reset();
        throw GlError("setting up the overlay renderer: " + errors);
    }
}

GlOverlayRenderer::~GlOverlayRenderer() {
    // A null program means abandon has run and there are no GL names left to delete.
    if (!program_) return;
    for (auto& [id, uploaded] : textures_) glDeleteTextures(1, &uploaded.name);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlOverlayRenderer::abandon() {
    // The program has to forget its name before reset, or its destructor would call
    // glDeleteProgram.
    if (program_) program_->abandon();
    program_.reset();
    vertexArray_ = vertexBuffer_ = whiteTexture_ = 0;
    textures_.clear();
}

void GlOverlayRenderer::clear(Color color) {
    // glClear obeys the scissor box and the write masks, so they are opened first; otherwise parts
    // of the framebuffer could keep old contents. They stay that way afterwards.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(unit(color.r), unit(color.g), unit(color.b), 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    checkGl("clearing the frame");
}

unsigned int GlOverlayRenderer::textureFor(std::uint64_t id, const DrawList& overlay) {
    // Id 0 marks a flat quad. For other ids, a result of 0 means the list holds no texture for it,
    // and draw then drops the run.
    if (id == 0) return whiteTexture_;
    auto held = overlay.textures.find(id);
    if (held == overlay.textures.end() || !held->second) return 0;
    const CpuTexture& source = *held->second;
    Uploaded& uploaded = textures_[id];
    if (uploaded.name != 0 && uploaded.version == source.version()) return uploaded.name;
    // A changed version refills the existing GL name; a name is generated just for a new entry.
    if (uploaded.name == 0) glGenTextures(1, &uploaded.name);
    uploaded.source = held->second;
    uploaded.version = source.version();
    // Premultiply once here rather than in every fragment.
    const std::vector<std::uint8_t>& rgba = source.rgba();
    staging_.resize(rgba.size());
    // Adding 127 before dividing rounds to the nearest value: colour 201 at alpha 128 gives (25728
    // + 127) / 255 = 101, where plain division would give 100. The loop steps in whole pixels, so
    // the byte count must be a multiple of four.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c)
            staging_[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        staging_[i + 3] = static_cast<std::uint8_t>(a);
    }
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width(), source.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 staging_.data());
    setTextureSampling(source.smooth, false);  // overlay pictures never repeat
    ++uploads_;
    return uploaded.name;
}

void GlOverlayRenderer::releaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache holds its sources weakly, so it doesn't keep CPU textures alive itself.
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlOverlayRenderer::draw(const DrawList& overlay, glm::ivec2 viewportSize) {
    // Runs before the early return, so textures are freed even on frames with no quads.
    releaseUnused();
    if (overlay.quads.empty() || viewportSize.x <= 0 || viewportSize.y <= 0) return;

    const float unitPixels = canvasUnitPixels(viewportSize.x);
    program_->use();
    // Maps canvas units to a range of 0 to 2, which the vertex shader shifts to -1 to 1. At 1.5
    // pixels per unit on a 1080 pixel wide viewport the x scale is 3 / 1080, so x = 360 lands at
    // 0, the centre.
    glUniform2f(scaleLocation_, 2.0f * unitPixels / static_cast<float>(viewportSize.x),
                2.0f * unitPixels / static_cast<float>(viewportSize.y));
    glUniform1i(samplerLocation_, 0);
    // Selected before the batching loop, since textureFor binds textures to the active unit while
    // uploading.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The source factor is GL_ONE because the shader output already carries its alpha. White at
    // alpha 0.5 over black gives 0.5; multiplying by alpha again would give 0.25.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

    // Consecutive quads with the same texture go in one draw call, and all of the frame's vertices go to
    // the GL in one upload: a buffer refilled while a draw still waits to read it makes a software
    // rasteriser finish everything handed on before that draw first.
    vertices_.clear();
    batches_.clear();
    std::size_t i = 0;
    while (i < overlay.quads.size()) {
        const std::uint64_t id = overlay.quads[i].texture;
        const std::size_t first = vertices_.size() / kOverlayFloatsPerVertex;
        std::size_t j = i;
        for (; j < overlay.quads.size() && overlay.quads[j].texture == id; ++j) {
            const DrawQuad& quad = overlay.quads[j];
            // Invisible quads, including those with NaN alpha, add no vertices but don't end the
            // run, so the quads around them still share a batch.
            if (!(quad.color.a > 0.0f)) continue;
            const float c[4] = {unit(quad.color.r), unit(quad.color.g), unit(quad.color.b),
                                unit(quad.color.a)};
            const float clip[4] = {clipValue(quad.clip.x0), clipValue(quad.clip.y0), clipValue(quad.clip.x1),
                                   clipValue(quad.clip.y1)};
            // Two triangles that share the diagonal from corner 0 to corner 2, six vertices a
            // quad.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const glm::vec2 p = quad.corners[static_cast<std::size_t>(k)];
                const glm::vec2 uv = quad.uvs[static_cast<std::size_t>(k)];
                vertices_.insert(vertices_.end(), {p.x, p.y, uv.x, uv.y, c[0], c[1], c[2], c[3], clip[0],
                                                   clip[1], clip[2], clip[3]});
            }
        }
        // After one visible quad in an earlier run, a run of two visible quads has first 6 and
        // count 12.
        const std::size_t count = vertices_.size() / kOverlayFloatsPerVertex - first;
        const unsigned int texture = textureFor(id, overlay);
        if (texture == 0) {
            vertices_.resize(first * kOverlayFloatsPerVertex);  // nothing to draw them with
        } else if (count > 0) {
            batches_.push_back({texture, static_cast<GLint>(first), static_cast<GLsizei>(count)});
        }
        i = j;
    }
    if (!batches_.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
        for (const Batch& batch : batches_) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
    }
    // Bindings are cleared and blending is turned off again, but depth testing, culling and
    // scissoring stay disabled for whatever is drawn next.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    checkGl("drawing the overlay");
}

}  // namespace atelier
