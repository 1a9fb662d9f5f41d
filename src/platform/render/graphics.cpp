/*
 * Draws a camera and reads a render texture back by handing both jobs to the display set through
 * setDisplay. readPixels first builds a picture filled with the fallback colour, then copies rows
 * over it only once the display has returned an image of the expected size. A missing display or a
 * failed read therefore still gives the caller a usable texture.
 */
#include "platform/render/graphics.h"

#include <cstring>

#include <spdlog/spdlog.h>

namespace atelier {

bool Graphics::render(Camera& camera) {
    if (!display_) return false;
    return display_->renderCamera(camera);
}

std::shared_ptr<Texture> Graphics::readPixels(const RenderTexture& source, RectInt rect, TextureFormat format,
                                              Color fallback) {
    const RectInt area = rect.clippedTo(source.width(), source.height());
    // At least 1 x 1, so an area clipped away to nothing still yields a texture holding the
    // fallback colour.
    auto picture =
        std::make_shared<Texture>(std::max(1, area.width), std::max(1, area.height), fallback, format);
    if (area.empty() || !display_) return picture;
    const std::optional<PixelImage> image = display_->readRenderTexture(source);
    if (!image || image->width != source.width() || image->height != source.height()) {
        // Static, so the warning appears once per run, not on each failed read.
        static bool logged = false;
        if (!logged) {
            logged = true;
            spdlog::warn("graphics: render texture {} x {} has no pixels to read", source.width(),
                         source.height());
        }
        return picture;
    }
    // The image's rows go top-down; the texture's bottom-up.
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    for (int y = 0; y < area.height; ++y) {
        // With an image 100 rows high and area.y = 10, y = 0 reads row 89 and y = 1 reads row 88.
        const int imageRow = image->height - 1 - (area.y + y);
        const std::uint8_t* from =
            image->rgba.data() + (static_cast<std::size_t>(imageRow) * image->width + area.x) * 4;
        std::memcpy(picture->data() + static_cast<std::size_t>(y) * rowBytes, from, rowBytes);
    }
    // RGB24 pixels also take four bytes here, so the alpha that was copied along is overwritten as
    // opaque.
    if (format == TextureFormat::RGB24)
        for (int i = 0; i < area.width * area.height; ++i) picture->data()[i * 4 + 3] = 255;
    picture->markAllDirty();
    return picture;
}

}  // namespace atelier
