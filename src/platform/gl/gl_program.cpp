/*
 * Builds a GL program from vertex and fragment source and caches its uniform locations. The
 * constructor compiles both stages, links them and throws with the driver's log on a compile or
 * link failure, deleting the objects made so far. The shaders are temporary; the linked program is
 * what the object keeps until it is destroyed or abandoned.
 */
#include "platform/gl/gl_program.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/gl/gl_error.h"

namespace atelier {
namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 when there is no log, so at least one
    // byte is kept.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    // Going through c_str drops the terminator and anything after it.
    return log.c_str();
}

GLuint compile(GLenum kind, const char* source, const std::string& what) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Read before the shader is deleted, since the log goes with it.
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw GlError(what + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                      " shader failed to compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* what, const char* vertexSource, const char* fragmentSource) {
    takeGlErrors();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    } catch (...) {
        // The vertex shader is still a bare name here, so it would leak if the fragment stage
        // failed.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // GL keeps attached shaders alive until the program lets go of them, so they can be flagged
    // for deletion whether or not linking worked.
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
        program_ = 0;
        throw GlError(std::string(what) + " shader program failed to link: " + log.c_str());
    }
    checkGl(what);
}

GlProgram::~GlProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

void GlProgram::use() const {
    glUseProgram(program_);
}

int GlProgram::location(const std::string& name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int found = glGetUniformLocation(program_, name.c_str());
    // A result of -1 is cached too, so unused names aren't looked up again.
    locations_.emplace(name, found);
    return found;
}

}  // namespace atelier
