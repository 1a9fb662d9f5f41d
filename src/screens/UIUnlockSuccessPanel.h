#pragma once
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class CanvasGroup;
class Engine;
class GameObject;
class Image;
class SpriteAtlas;

// The passive "unlocked" notice: the picture of an object just won, shown for three seconds, then faded out
// over one; it has no buttons and closes itself.
class UIUnlockSuccessPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIUnlockSuccessPanel";
    static constexpr double kShowSeconds = 3.0;
    static constexpr double kFadeSeconds = 1.0;

    explicit UIUnlockSuccessPanel(Engine& engine) : _engine(engine) {}

    static void BuildView(GameObject& root, SpriteAtlas* atlas);

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;

  private:
    Routine CloseLaterIE();

    Engine& _engine;
    Ref<Image> Img_Unlock;
    Ref<CanvasGroup> _group;
    bool _started = false;
};

}  // namespace atelier
