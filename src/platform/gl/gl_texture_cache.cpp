/*
 * Uploads textures to GL the first time they are bound and afterwards sends just the part that
 * changed. bind() looks the texture up by id in entries_, creates or refreshes its GL copy, then
 * sets its sampling. Entries hold weak pointers, so the cache keeps no texture alive; sweep()
 * deletes the copies whose texture has gone.
 */
#include "platform/gl/gl_texture_cache.h"

#include <epoxy/gl.h>

#include "platform/gl/gl_texture_sampling.h"

namespace atelier {
namespace {

unsigned int solidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    unsigned int name = 0;
    const std::uint8_t pixel[4] = {r, g, b, a};
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

void applySampling(const Texture& texture) {
    setTextureSampling(texture.filterMode != FilterMode::Point, texture.wrapMode != WrapMode::Clamp);
}

}  // namespace

GlTextureCache::GlTextureCache() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    white_ = solidTexture(255, 255, 255, 255);
    // Under the usual byte * 2 / 255 - 1 unpacking this is about (0, 0, 1), a normal straight out
    // of the surface.
    flatNormal_ = solidTexture(128, 128, 255, 255);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries_)
        if (entry.name) glDeleteTextures(1, &entry.name);
    if (white_) glDeleteTextures(1, &white_);
    if (flatNormal_) glDeleteTextures(1, &flatNormal_);
}

// Drops the names without any GL call, which leaves the destructor nothing to delete.
void GlTextureCache::abandon() {
    entries_.clear();
    white_ = flatNormal_ = 0;
}

void GlTextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.name) glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextureCache::bind(const std::shared_ptr<Texture>& texture, int unit, bool normalMap) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, normalMap ? flatNormal_ : white_);
        return;
    }
    Entry& entry = entries_[texture->id()];
    // A name of 0 means that operator[] has just inserted the entry.
    if (entry.name == 0) {
        entry.texture = texture;
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->data());
        // The full upload already holds any pending changes, so the rectangle is taken and
        // discarded, or the next bind would send it again.
        texture->takeDirtyRect();
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        if (const std::optional<RectInt> dirty = texture->takeDirtyRect()) {
            // Only the changed rectangle goes up: painting touches a little of a large texture each frame.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, texture->width());
            // Four bytes a texel: in a texture 256 wide, a rectangle at (10, 3) starts at byte (3
            // * 256 + 10) * 4 = 3112.
            const std::uint8_t* first =
                texture->data() + (static_cast<std::size_t>(dirty->y) * texture->width() + dirty->x) * 4;
            glTexSubImage2D(GL_TEXTURE_2D, 0, dirty->x, dirty->y, dirty->width, dirty->height, GL_RGBA,
                            GL_UNSIGNED_BYTE, first);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        }
    }
    // Set on each bind, so a changed filter or wrap mode takes effect without an upload.
    applySampling(*texture);
}

}  // namespace atelier
