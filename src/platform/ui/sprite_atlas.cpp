/*
 * Builds sprites on demand and keeps them by name, at two levels: the library turns a registered
 * source into an atlas on first load, and the atlas asks that source for a picture on the first
 * request of each sprite name. Later requests return the same shared object, so a result, even an
 * empty one, is final for that atlas.
 */
#include "platform/ui/sprite_atlas.h"

#include <spdlog/spdlog.h>

namespace atelier {

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) {
    if (auto found = sprites_.find(spriteName); found != sprites_.end()) return found->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(spriteName);
    std::optional<SpritePicture> picture = source_ ? source_(spriteName) : std::nullopt;
    // The byte count must match the dimensions, since pages_.add gets only a bare pointer with
    // them: a 2 by 3 picture needs exactly 24 bytes.
    const bool valid = picture && picture->pixels.width > 0 && picture->pixels.height > 0 &&
                       picture->pixels.rgba.size() ==
                           static_cast<std::size_t>(picture->pixels.width) * picture->pixels.height * 4;
    if (valid) {
        if (auto placed =
                pages_.add(picture->pixels.width, picture->pixels.height, picture->pixels.rgba.data())) {
            sprite->texture = placed->page;
            sprite->uvMin = placed->uvMin;
            sprite->uvMax = placed->uvMax;
            sprite->size = {static_cast<float>(picture->pixels.width),
                            static_cast<float>(picture->pixels.height)};
            sprite->border = picture->border;
        }
    } else {
        spdlog::warn("sprite atlas {}: no sprite named \"{}\"; it draws nothing", name_, spriteName);
    }
    SpritePtr shared = sprite;
    // Empty sprites are kept too, so an unknown name asks the source and logs only once.
    sprites_.emplace(std::string(spriteName), shared);
    return shared;
}

void SpriteAtlasLibrary::registerAtlas(std::string name, SpriteAtlas::Source source) {
    // Forgets an atlas already built under this name, so the next load uses the new source.
    // Whoever still holds the old atlas keeps it and its sprites.
    loaded_.erase(name);
    sources_[std::move(name)] = std::move(source);
}

std::shared_ptr<SpriteAtlas> SpriteAtlasLibrary::load(std::string_view name) {
    if (auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    auto source = sources_.find(name);
    if (source == sources_.end()) {
        // The second member of emplace's result is true only for a name not yet in the set, which
        // limits the warning to one per name.
        if (reportedMissing_.emplace(name).second) spdlog::warn("no sprite atlas named \"{}\"", name);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::string(name), source->second);
    loaded_.emplace(std::string(name), atlas);
    return atlas;
}

}  // namespace atelier
