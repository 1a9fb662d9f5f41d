#pragma once
#include <functional>

#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class Text;

// The simulated service's rewarded ad on screen: a full-screen picture in front of every screen (it takes
// every touch), the placement's sign, the countdown until the reward and a close button.
class AdOverlayPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIRewardAdOverlay";

    explicit AdOverlayPanel(std::function<void()> onClose) : _onClose(std::move(onClose)) {}

    // The countdown caption: whole seconds left, rounded up.
    void ShowRemaining(double seconds);

    // Builds the overlay's view below its template root.
    static void BuildView(GameObject& root);

  protected:
    void OnInit() override;

  private:
    std::function<void()> _onClose;
    Ref<Text> _countdown;
};

}  // namespace atelier
