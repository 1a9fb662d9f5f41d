#pragma once
#include "platform/core/reactive_property.h"
#include "steps/HeldToolState.h"
#include "steps/paint/PaintFacade.h"
#include "steps/paint/PlayProcessState_PaintSettings.h"

namespace atelier {

// The spray-painting step: the player picks a colour, grabs the can and drags it over the garment; the
// paint lands a little below the finger, only while the can is held and only on the garment. The model
// turns while the can is held away from the screen's centre, or when the player drags the model. Every
// release of the can offers "next"; the progress figure follows the painted share.
class PlayProcessState_Paint : public HeldToolState {
  public:
    using Settings = PlayProcessState_PaintSettings;
    static constexpr const char* kTitle = "衣服染色";
    static constexpr const char* kSprayClip = "喷_AudBb";
    static constexpr float kTouchOffset = -0.234f;  // of the screen height: the paint lands below the finger
    static constexpr float kSprayRadius = 0.09f;    // world units on the garment

    PlayProcessState_Paint(const Services& services, const Play& play, const Settings& settings,
                           PaintFacade& facade);

    void Start() override;
    void Update() override;

  private:
    void OnChoose(int index) override;
    void OnGrab() override;
    void OnLetGo() override;
    // Points the spray from the can's spout at where the paint lands (or would, off the garment).
    void AimSpray(const Camera& camera, glm::vec2 finger);

    const Settings& _settings;
    PaintFacade& _facade;
    ReactiveProperty<bool> _activeParticleShow{false};
    ReactiveProperty<bool> _activeParticleLogic{false};
};

}  // namespace atelier
