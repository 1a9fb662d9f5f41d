#pragma once
#include "platform/core/reactive_property.h"
#include "steps/HeldToolState.h"
#include "steps/brush/BrushFacade.h"
#include "steps/brush/PlayProcessState_BrushSettings.h"

namespace atelier {

// The printing step: the player picks a pattern, grabs the roller and rolls it over the garment, which takes
// the pattern wherever it rolls (on a printable copy of the garment's first piece). The rolling sound and
// haptics run only while the roller is held over the garment. The model turns while the roller is held away
// from the screen's centre, or when the player drags it. Every release offers "next".
class PlayProcessState_Brush : public HeldToolState {
  public:
    using Settings = PlayProcessState_BrushSettings;
    static constexpr const char* kTitle = "印刷礼服";
    static constexpr const char* kRollClip = "刷2_AudBb";
    static constexpr float kTouchOffset = 0.05f;  // of the screen height
    static constexpr float kRollerRadius = 0.1f;  // world units on the garment

    PlayProcessState_Brush(const Services& services, const Play& play, const Settings& settings,
                           BrushFacade& facade);

    void Start() override;
    void Update() override;
    void Dispose() override;

  private:
    void OnChoose(int index) override;
    void OnGrab() override {}
    void OnLetGo() override;

    const Settings& _settings;
    BrushFacade& _facade;
    ReactiveProperty<bool> _activeBrushFunc{false};
    ReactiveProperty<bool> _showAudio{false};
};

}  // namespace atelier
