#pragma once
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class AudioService;
class Button;
class CanvasGroup;
class IPrivacyConsent;
class Module_DataSave;
class RoutineRunner;
class SpriteAtlasLibrary;
class TweenManager;

// The settings window: switches for sound and vibration, saved at once, and the privacy button where the
// ads service says the player's region needs it (no ads service: no button). It fades in when it opens and
// out when it is closed.
class UISettingsPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UISettingsPanel";
    static constexpr double kFadeTime = 0.2;
    static constexpr float kWindowHeight = 560.0f;
    static constexpr float kPolicyRowHeight = 110.0f;

    UISettingsPanel(Module_DataSave& dataSave, AudioService& audio, RoutineRunner& routines,
                    TweenManager& tweens, SpriteAtlasLibrary& atlases, IPrivacyConsent* privacy)
        : _dataSave(dataSave),
          _audio(audio),
          _routines(routines),
          _tweens(tweens),
          _atlases(atlases),
          _privacy(privacy) {}

    Ref<Button> Btn_Close() const { return _close; }
    Ref<Button> Btn_Sound() const { return _sound; }
    Ref<Button> Btn_Vibration() const { return _vibration; }
    Ref<Button> Btn_Policy() const { return _policy; }
    Ref<CanvasGroup> FadingGroup() const { return _group; }

  protected:
    void OnInit() override;

  private:
    void BuildView();
    Routine OpenIE();
    Routine CloseIE();

    Module_DataSave& _dataSave;
    AudioService& _audio;
    RoutineRunner& _routines;
    TweenManager& _tweens;
    SpriteAtlasLibrary& _atlases;
    IPrivacyConsent* _privacy;
    Ref<Button> _close;
    Ref<Button> _sound;
    Ref<Button> _vibration;
    Ref<Button> _policy;
    Ref<CanvasGroup> _group;
    bool _closing = false;
};

}  // namespace atelier
