#pragma once
#include <memory>
#include <vector>

#include "level/PlayProcessState.h"
#include "level/PlayProcessStateFactory.h"
#include "level/PlayProcessStates.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class TimerScheduler;
class TraceSink;

// Owns the current step of the level, replaces it on request and updates it every frame.
class Module_Controller : public IInitializable, public IDisposable {
  public:
    Module_Controller(PlayProcessStateFactory& stateFactory, TimerScheduler& timers, TraceSink& trace);

    // Enters the Start step and begins updating the current step every frame.
    void Initialize() override;
    void Dispose() override;

    // The only way to change the step: disposes the current one, then creates and starts a fresh step
    // of the kind (the same kind again gives a new object). A kind the factory refuses stops the change
    // with a logged error and leaves the current step in place; returns false then.
    bool ChangeState(PlayProcessStates state);

    PlayProcessState* CurrentState() const { return _state.get(); }
    // The kind of the current step (Start before initialisation).
    PlayProcessStates CurrentKind() const { return _kind; }

  private:
    PlayProcessStateFactory& _stateFactory;
    TimerScheduler& _timers;
    TraceSink& _trace;
    std::unique_ptr<PlayProcessState> _state;
    PlayProcessStates _kind = kStartKind;
    // A step replaced from inside its own call-backs is still on the stack: it is released next frame.
    std::vector<std::unique_ptr<PlayProcessState>> _retired;
    CompositeDisposable _disposables;
};

}  // namespace atelier
