#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/cpu_texture.h"

namespace atelier {

// Packs small pictures into shared texture pages, row by row (a shelf packer), so that the UI draws many
// pictures with few textures. Pages are made as needed; a picture larger than a page gets a page of its own.
class TextureAtlas {
  public:
    struct Placement {
        std::shared_ptr<CpuTexture> page;
        glm::vec2 uvMin{0.0f, 0.0f};  // (0, 0) top-left
        glm::vec2 uvMax{1.0f, 1.0f};
    };

    explicit TextureAtlas(int pageSize = 1024, int padding = 2) : pageSize_(pageSize), padding_(padding) {}

    // Copies a picture (rows top-down, straight alpha) into a page. None for a picture without area.
    std::optional<Placement> add(int width, int height, const std::uint8_t* rgba);

    std::size_t pageCount() const { return pages_.size(); }

  private:
    struct Page {
        std::shared_ptr<CpuTexture> texture;
        int shelfY = 0;       // top of the open shelf
        int shelfHeight = 0;  // tallest picture on it
        int cursorX = 0;
    };
    Placement place(Page& page, int x, int y, int width, int height, const std::uint8_t* rgba) const;

    int pageSize_;
    int padding_;
    std::vector<Page> pages_;
};

}  // namespace atelier
