#pragma once
#include <stdexcept>
#include <string>

namespace atelier {

// A GL failure that leaves the renderer unusable: a shader that doesn't compile, an incomplete framebuffer,
// an error flag raised by a call. The message names the step that failed and the GL error.
class GlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads and clears every pending GL error flag; empty when there was none, else e.g.
// "GL_INVALID_OPERATION, GL_OUT_OF_MEMORY". Needs a current context.
std::string takeGlErrors();

// Throws GlError("<what>: GL_INVALID_VALUE") if any GL error flag is set.
void checkGl(const char* what);

}  // namespace atelier
