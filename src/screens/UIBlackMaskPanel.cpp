#include "screens/UIBlackMaskPanel.h"

#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace atelier {

void UIBlackMaskPanel::OnInit() {
    GameObject& maskObject = root()->scene().createObject("Mask", &root()->transform());
    maskObject.setLayer(5);
    Image& image = maskObject.addComponent<Image>();
    image.color = Color::black();
    _mask = Ref<Image>(image);
}

void UIBlackMaskPanel::draw(DrawList& list) const {
    if (const Image* image = _mask.get(); image && image->color.a > 0.0f)
        list.add(0, 0, 720, 1280, image->color);
}

}  // namespace atelier
