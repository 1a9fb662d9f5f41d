/*
 * Runs one step at a time: a change disposes the old step, parks it in _retired and starts its
 * successor, and the frame call-back frees parked steps before it updates the current one.
 */
#include "level/Module_Controller.h"

#include <spdlog/spdlog.h>

#include "platform/time/timer_scheduler.h"
#include "platform/trace/trace_sink.h"

namespace atelier {

Module_Controller::Module_Controller(PlayProcessStateFactory& stateFactory, TimerScheduler& timers,
                                     TraceSink& trace)
    : _stateFactory(stateFactory), _timers(timers), _trace(trace) {}

void Module_Controller::Initialize() {
    ChangeState(kStartKind);
    _timers.everyFrame([this] {
        _retired.clear();
        if (_state) _state->Update();
    }) | addTo(_disposables);
}

void Module_Controller::Dispose() {
    // Frame updates stop first, so none can reach a disposed step.
    _disposables.clear();
    if (_state) {
        _state->Dispose();
        _retired.push_back(std::move(_state));
    }
}

bool Module_Controller::ChangeState(PlayProcessStates state) {
    if (!_stateFactory.CanCreate(state)) {
        spdlog::error("play process: {}", _stateFactory.RefusalReason(state));
        return false;
    }
    nlohmann::ordered_json fields;
    fields["state"] = std::string(enumName(state));
    _trace.emit("@step", fields);
    if (_state) {
        _state->Dispose();
        _retired.push_back(std::move(_state));
    }
    // Kind and step are both in place before Start runs, so a Start that asks the controller for
    // the current step finds the new one.
    _kind = state;
    _state = _stateFactory.CreateState(state);
    _state->Start();
    return true;
}

}  // namespace atelier
