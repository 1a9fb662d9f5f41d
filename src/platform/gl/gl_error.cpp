/*
 * Turns pending GL error flags into readable text. takeGlErrors drains the flags and joins their
 * names, and checkGl throws that text as a GlError, so a check also clears what earlier calls left
 * behind.
 */
#include "platform/gl/gl_error.h"

#include <cstdio>

#include <epoxy/gl.h>

namespace atelier {
namespace {

std::string errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "GL error 0x" + [&] {
                char buffer[16];
                // Codes without a case keep their value, padded to at least four hex digits: 0x503
                // reads as "GL error 0x0503".
                std::snprintf(buffer, sizeof buffer, "%04X", error);
                return std::string(buffer);
            }();
    }
}

}  // namespace

std::string takeGlErrors() {
    std::string errors;
    // A lost context can report the same flag forever; a handful is all anyone needs to read.
    for (int i = 0; i < 8; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        if (!errors.empty()) errors += ", ";
        errors += errorName(error);
    }
    return errors;
}

void checkGl(const char* what) {
    const std::string errors = takeGlErrors();
    if (!errors.empty()) throw GlError(std::string(what) + ": " + errors);
}

}  // namespace atelier
