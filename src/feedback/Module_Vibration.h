#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class HapticService;
class Module_DataSave;
struct Event_PlayVibration;

// Receives every haptic request (Event_PlayVibration) and passes it to the device while the saved
// VibrationOn switch is on; with the switch off the phone stays still.
class Module_Vibration : public IInitializable, public IDisposable {
  public:
    Module_Vibration(EventBus& bus, Module_DataSave& dataSave, HapticService& haptics);

    void Initialize() override;
    void Dispose() override;

  private:
    void OnPlayVibration(const Event_PlayVibration& message);

    EventBus& _bus;
    Module_DataSave& _dataSave;
    HapticService& _haptics;
    CompositeDisposable _disposable;
};

}  // namespace atelier
