/*
 * Builds the pictures, buttons and captions of the screens, each piece being one object with one
 * graphic on it. The sprite helpers that make a new object run through addPlacedImage, which
 * creates and places it and then hands over to addImage; the sliced background calls addImage
 * directly because its object is placed already. Texture pictures and captions take their own way,
 * through RawImage and addLabel. The returned reference lets the caller adjust the piece further.
 */
#include "screens/PanelViewParts.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace atelier {
namespace {

Image& addImage(GameObject& object, SpritePtr sprite, Touch touch, Image::Type type) {
    Image& image = object.addComponent<Image>();
    image.sprite = std::move(sprite);
    image.type = type;
    // Written for both values of touch, so the result does not hang on the default of Image.
    image.raycastTarget = touch == Touch::Catches;
    return image;
}

Image& addPlacedImage(GameObject& parent, std::string name, SpritePtr sprite, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 at, Touch touch, Image::Type type) {
    GameObject& object = createUiObject(parent, std::move(name));
    placeUi(object, anchor, size, at);
    return addImage(object, std::move(sprite), touch, type);
}

}  // namespace

SpritePtr spriteOf(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->GetSprite(name) : SpritePtr();
}

Image& addPicture(GameObject& parent, std::string name, SpritePtr sprite, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 at, Touch touch) {
    return addPlacedImage(parent, std::move(name), std::move(sprite), anchor, size, at, touch,
                          Image::Type::Simple);
}

Image& addSlicedPicture(GameObject& parent, std::string name, SpritePtr sprite, glm::vec2 anchor,
                        glm::vec2 size, glm::vec2 at, Touch touch) {
    return addPlacedImage(parent, std::move(name), std::move(sprite), anchor, size, at, touch,
                          Image::Type::Sliced);
}

Image& addSlicedBackground(GameObject& object, SpritePtr sprite, Touch touch) {
    return addImage(object, std::move(sprite), touch, Image::Type::Sliced);
}

RawImage& addTexturePicture(GameObject& parent, std::string name, std::shared_ptr<const CpuTexture> texture,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 at) {
    GameObject& object = createUiObject(parent, std::move(name));
    placeUi(object, anchor, size, at);
    RawImage& image = object.addComponent<RawImage>();
    image.texture = std::move(texture);
    // There is no Touch parameter here; a caller that wants the picture to take touches must set
    // this on the returned image.
    image.raycastTarget = false;
    return image;
}

Button& addButton(GameObject& parent, std::string name, SpritePtr face, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 at, Image::Type faceType) {
    Image& image =
        addPlacedImage(parent, std::move(name), std::move(face), anchor, size, at, Touch::Catches, faceType);
    // The Button shares its object with the face image, which catches the touches, so captions and
    // icons added on top can let them through.
    return image.gameObject().addComponent<Button>();
}

Text& addCaption(GameObject& parent, std::string name, std::string caption, int size, glm::vec2 anchor,
                 glm::vec2 box, glm::vec2 at, const CaptionLook& look) {
    Text& text = addLabel(parent, std::move(name), std::move(caption), size, look.color, anchor, box, at);
    text.shadow = look.shadow;
    // Written only when given, so an empty shadowColor keeps the colour the label came with. Wrap
    // and alignment always replace the label's values.
    if (look.shadowColor) text.shadowColor = *look.shadowColor;
    text.wrap = look.wrap;
    text.alignment = look.alignment;
    return text;
}

}  // namespace atelier
