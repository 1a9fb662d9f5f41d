#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class AudioService;
class Module_DataSave;

// Applies the saved sound switch to the audio system: on every value of SoundOn, the saved one first,
// true switches sound on; false stops every playing sound, then switches sound off. MusicOn is saved but
// not applied.
class Module_Sound : public IInitializable, public IDisposable {
  public:
    Module_Sound(Module_DataSave& dataSave, AudioService& audio);

    void Initialize() override;
    void Dispose() override;

  private:
    Module_DataSave& _dataSave;
    AudioService& _audio;
    CompositeDisposable _disposable;
};

}  // namespace atelier
