/*
 * Saves pictures as PNG files and loads them back through stb. Writing checks the picture, makes
 * an opaque copy, encodes it into memory and only then opens the file, so a malformed picture or a
 * failed encoding leaves an existing file untouched. Each failure goes through fail(), which
 * passes the message on and gives the false to return.
 */
#include "platform/render/png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace atelier {
namespace {

constexpr int kPngCompressionLevel = 1;

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// stb hands over encoded bytes through this callback; appending keeps the result right however
// many pieces they come in.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file) std::fclose(file);
    }
};

}  // namespace

bool writePng(const std::string& path, const PixelImage& image, std::string* error) {
    const std::string where = "cannot write PNG '" + path + "': ";
    if (path.empty()) return fail(error, "cannot write PNG: the file name is empty");
    if (image.width <= 0 || image.height <= 0) {
        return fail(error, where + "the picture is empty (" + std::to_string(image.width) + " x " +
                               std::to_string(image.height) + ")");
    }
    // Multiplied as std::size_t so that a large picture doesn't overflow int. The encoder reads
    // this many bytes through a bare pointer, so a shorter buffer must be turned away here.
    const std::size_t expected =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() != expected) {
        return fail(error, where + "the picture holds " + std::to_string(image.rgba.size()) + " bytes but " +
                               std::to_string(image.width) + " x " + std::to_string(image.height) +
                               " RGBA needs " + std::to_string(expected));
    }

    // Works on a copy, leaving the caller's alpha as it was. Alpha is the fourth byte of each
    // pixel: 3, 7, 11 and so on.
    std::vector<std::uint8_t> opaque = image.rgba;
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;

    // Encode to memory first so that a file-system failure can be reported with the system's reason. The
    // fastest deflate level: a screenshot is still lossless, at a fraction of the default level's cost.
    stbi_write_png_compression_level = kPngCompressionLevel;
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(appendBytes, &encoded, image.width, image.height, 4, opaque.data(),
                                image.width * 4)) {
        return fail(error, where + "PNG encoding failed");
    }

    // Cleared so that the message can't report an error left over from an earlier call.
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return fail(error, where + std::strerror(errno));
    if (std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size()) {
        return fail(error, where + "write failed (" + std::strerror(errno) + ")");
    }
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here.
    // release() gives up ownership first; otherwise the deleter would close the file a second
    // time.
    if (std::fclose(file.release()) != 0)
        return fail(error, where + "close failed (" + std::strerror(errno) + ")");
    return true;
}

std::optional<PixelImage> readPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count,
    // which must not be used to size the copy below.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace atelier
