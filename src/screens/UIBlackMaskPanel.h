#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class Image;

// A full-screen black image in front of everything, faded in and out to hide a scene switch.
class UIBlackMaskPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIBlackMaskPanel";

    Ref<Image> Mask() const { return _mask; }

  protected:
    void OnInit() override;

  private:
    Ref<Image> _mask;
};

}  // namespace atelier
