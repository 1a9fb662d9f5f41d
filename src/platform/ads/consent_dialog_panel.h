#pragma once
#include <functional>

#include "platform/ui/panel.h"

namespace atelier {

// The simulated service's privacy-consent dialogue: a dimmed screen, a short text and two buttons, agree
// and decline; either closes it and tells the service.
class ConsentDialogPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIPrivacyConsentDialog";

    explicit ConsentDialogPanel(std::function<void(bool agreed)> onAnswer) : _onAnswer(std::move(onAnswer)) {}

    // Builds the dialogue's view below its template root.
    static void BuildView(GameObject& root);

  protected:
    void OnInit() override;

  private:
    std::function<void(bool)> _onAnswer;
};

}  // namespace atelier
