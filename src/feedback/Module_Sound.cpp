/*
 * Keeps the audio system in step with the saved sound switch, from the subscription made in
 * Initialize until Dispose ends it; nothing is applied before Initialize.
 */
#include "feedback/Module_Sound.h"

#include "platform/audio/audio_service.h"
#include "save/Module_DataSave.h"

namespace atelier {

Module_Sound::Module_Sound(Module_DataSave& dataSave, AudioService& audio)
    : _dataSave(dataSave), _audio(audio) {}

void Module_Sound::Initialize() {
    _dataSave.SoundOn.subscribe([this](bool on) {
        if (on) {
            _audio.setSoundOn(true);
            return;
        }
        _audio.stopAll();
        _audio.setSoundOn(false);
    }) | addTo(_disposable);
}

void Module_Sound::Dispose() {
    _disposable.clear();
}

}  // namespace atelier
