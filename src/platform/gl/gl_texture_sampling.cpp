/*
 * Turns two yes-or-no choices into the filter and wrap parameters of the texture bound on the
 * active unit.
 */
#include "platform/gl/gl_texture_sampling.h"

#include <epoxy/gl.h>

namespace atelier {

void setTextureSampling(bool smooth, bool repeat) {
    // Neither filter reads mipmaps, so a texture with just level 0 can be sampled.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace atelier
