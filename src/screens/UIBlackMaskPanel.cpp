#include "screens/UIBlackMaskPanel.h"

#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace atelier {

void UIBlackMaskPanel::OnInit() {
    Image& image = addFullImage(*root(), "Mask", Color::black());
    // The mask hides a scene switch; it never takes the finger.
    image.raycastTarget = false;
    _mask = Ref<Image>(image);
}

}  // namespace atelier
