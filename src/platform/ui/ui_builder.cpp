/*
 * Creates UI objects below a given parent and sets up their rectangles. The other two creating
 * helpers start from createUiObject, which guarantees a RectTransform, and then add one graphic
 * component. The references returned point at components owned by the scene's objects, for the
 * caller to adjust further.
 */
#include "platform/ui/ui_builder.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace atelier {

GameObject& createUiObject(GameObject& parent, std::string name) {
    GameObject& object = parent.scene().createObject(std::move(name), &parent.transform());
    object.setLayer(5);
    object.addComponent<RectTransform>();
    return object;
}

RectTransform& placeUi(GameObject& object, glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition) {
    RectTransform* rect = object.getComponent<RectTransform>();
    // Lets the function also take an object that was not made by createUiObject.
    if (!rect) rect = &object.addComponent<RectTransform>();
    rect->pin(anchor, size, anchoredPosition);
    return *rect;
}

Image& addFullImage(GameObject& parent, std::string name, Color color) {
    GameObject& object = createUiObject(parent, std::move(name));
    // The pointer needs no check because createUiObject has just added the component.
    object.getComponent<RectTransform>()->stretchToParent();
    Image& image = object.addComponent<Image>();
    image.color = color;
    return image;
}

Text& addLabel(GameObject& parent, std::string name, std::string caption, int fontSize, Color color,
               glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition) {
    GameObject& object = createUiObject(parent, std::move(name));
    placeUi(object, anchor, size, anchoredPosition);
    Text& text = object.addComponent<Text>();
    text.text = std::move(caption);
    text.fontSize = fontSize;
    text.color = color;
    // A label usually lies over something that wants the touch, such as a button; catching it here
    // would keep the press from a handler that is not one of the label's parents.
    text.raycastTarget = false;
    return text;
}

}  // namespace atelier
