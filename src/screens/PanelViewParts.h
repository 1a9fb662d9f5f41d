#pragma once
// The pieces the screens build their views from, on top of createUiObject / placeUi / addLabel: pictures
// from the UI atlas, sliced frames and button faces, buttons and captions. Every piece is pinned like
// placeUi (anchor, size, place from the anchor) and lets the finger through unless told otherwise; a
// button's face takes it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/text/text_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace atelier {

class Button;
class CpuTexture;
class GameObject;
class RawImage;
class SpriteAtlas;
class Text;

// The anchor at the middle of the parent.
inline constexpr glm::vec2 kMiddle{0.5f, 0.5f};

// Whether a picture catches touches: a button's face or icon does, what only shows does not.
enum class Touch { Passes, Catches };

// The atlas's picture of that name, or none without an atlas (the view is still built, with empty pictures).
SpritePtr spriteOf(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name);

// A picture of its own, drawn simple or sliced (corners kept, middle stretched). A null sprite leaves the
// picture for the screen to give later.
Image& addPicture(GameObject& parent, std::string name, SpritePtr sprite, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 at = {0, 0}, Touch touch = Touch::Passes);
Image& addSlicedPicture(GameObject& parent, std::string name, SpritePtr sprite, glm::vec2 anchor,
                        glm::vec2 size, glm::vec2 at = {0, 0}, Touch touch = Touch::Passes);

// A sliced picture on an object that is placed already: the band, plate or track behind its children.
Image& addSlicedBackground(GameObject& object, SpritePtr sprite, Touch touch = Touch::Passes);

// A whole texture (or, without one, a white block) that shows only.
RawImage& addTexturePicture(GameObject& parent, std::string name, std::shared_ptr<const CpuTexture> texture,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 at = {0, 0});

// A button whose face is its own picture, which takes the finger.
Button& addButton(GameObject& parent, std::string name, SpritePtr face, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 at, Image::Type faceType = Image::Type::Simple);

// How a caption is drawn beyond its size and box.
struct CaptionLook {
    Color color = Color::white();
    bool shadow = false;
    std::optional<Color> shadowColor = std::nullopt;  // none: the text's own soft shadow
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

// A caption pinned like placeUi; it never takes the finger.
Text& addCaption(GameObject& parent, std::string name, std::string caption, int size, glm::vec2 anchor,
                 glm::vec2 box, glm::vec2 at, const CaptionLook& look = {});

}  // namespace atelier
