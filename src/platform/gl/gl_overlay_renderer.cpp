#include "platform/gl/gl_overlay_renderer.h"

#include <algorithm>
#include <string>

#include <epoxy/gl.h>

#include "platform/gl/gl_error.h"
#include "platform/render/reference_canvas.h"

namespace atelier {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;   // reference canvas units, origin bottom-left
layout(location = 1) in vec4 aColor;
uniform vec2 uScale;                      // canvas units to normalised device coordinates
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr int kFloatsPerVertex = 6;

float unit(float value) {
    if (!(value > 0.0f)) return 0.0f;
    return std::min(value, 1.0f);
}

GLuint compileShader(GLenum kind, const char* source, const char* name) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw GlError(std::string("overlay ") + name + " shader failed to compile: " + log.c_str());
    }
    return shader;
}

}  // namespace

GlOverlayRenderer::GlOverlayRenderer() {
    takeGlErrors();
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader, "vertex");
    GLuint fragment = 0;
    try {
        fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentShader, "fragment");
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw GlError(std::string("overlay shader program failed to link: ") + log.c_str());
    }
    scaleLocation_ = glGetUniformLocation(program_, "uScale");

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    const std::string errors = takeGlErrors();
    if (!errors.empty()) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteProgram(program_);
        throw GlError("setting up the overlay renderer: " + errors);
    }
}

GlOverlayRenderer::~GlOverlayRenderer() {
    if (program_ == 0) return;
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void GlOverlayRenderer::clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(unit(color.r), unit(color.g), unit(color.b), 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    checkGl("clearing the frame");
}

void GlOverlayRenderer::draw(const DrawList& overlay, glm::ivec2 viewportSize) {
    if (overlay.rects.empty() || viewportSize.x <= 0 || viewportSize.y <= 0) return;

    vertices_.clear();
    vertices_.reserve(overlay.rects.size() * 6 * kFloatsPerVertex);
    for (const DrawRect& rect : overlay.rects) {
        if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || !(rect.color.a > 0.0f)) continue;
        const float x0 = rect.x;
        const float y0 = rect.y;
        const float x1 = rect.x + rect.width;
        const float y1 = rect.y + rect.height;
        const float c[4] = {unit(rect.color.r), unit(rect.color.g), unit(rect.color.b), unit(rect.color.a)};
        const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
        for (const auto& corner : corners) {
            vertices_.insert(vertices_.end(), {corner[0], corner[1], c[0], c[1], c[2], c[3]});
        }
    }
    if (vertices_.empty()) return;

    const float unitPixels = canvasUnitPixels(viewportSize.x);
    glUseProgram(program_);
    glUniform2f(scaleLocation_, 2.0f * unitPixels / static_cast<float>(viewportSize.x),
                2.0f * unitPixels / static_cast<float>(viewportSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    checkGl("drawing the overlay");
}

}  // namespace atelier
