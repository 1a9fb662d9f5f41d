#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/render/display.h"
#include "platform/render/texture_atlas.h"
#include "platform/ui/sprite.h"

namespace atelier {

// The pixels of one sprite as its maker draws them, and the borders kept unstretched when it is sliced.
struct SpritePicture {
    PixelImage pixels;                         // rows top-down, straight alpha
    glm::vec4 border{0.0f, 0.0f, 0.0f, 0.0f};  // left, bottom, right, top
};

// Sprites by name, made on first request by the atlas's source and packed into shared textures. A name the
// source does not know gives an empty sprite of that name (it draws nothing) and is logged once.
class SpriteAtlas {
  public:
    using Source = std::function<std::optional<SpritePicture>(std::string_view name)>;

    SpriteAtlas(std::string name, Source source) : name_(std::move(name)), source_(std::move(source)) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    const std::string& name() const { return name_; }
    // Never null; the same sprite for the same name.
    SpritePtr GetSprite(std::string_view spriteName);
    // Whether the name gives a real picture.
    bool Has(std::string_view spriteName) { return !GetSprite(spriteName)->empty(); }
    std::size_t pageCount() const { return pages_.pageCount(); }

  private:
    std::string name_;
    Source source_;
    TextureAtlas pages_{1024, 2};
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

// The atlases the game can load by name ("SpriteAtlas_UI"). An unknown atlas name gives none and is logged
// once.
class SpriteAtlasLibrary {
  public:
    void registerAtlas(std::string name, SpriteAtlas::Source source);
    // Made on first request and kept for the run.
    std::shared_ptr<SpriteAtlas> load(std::string_view name);

  private:
    std::map<std::string, SpriteAtlas::Source, std::less<>> sources_;
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> loaded_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace atelier
