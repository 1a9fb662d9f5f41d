#pragma once
#include <memory>

#include "platform/core/disposable.h"

namespace atelier {

class RoutineSlot;

// How a started routine stands. A routine is Finished when its body came to its end (it returned, or
// threw into the frame loop) and Cancelled when its frame was destroyed before that: through its
// handle or disposable, with the collection that owned it, or with the runner itself.
enum class RoutineState { Running, Finished, Cancelled };

// Owns one started routine, like the Disposable RoutineRunner::start hands back, and also tells how it
// stands. Destroying the handle cancels the routine. release() gives the ownership to a Disposable (to put
// into a collection) while the handle goes on telling the state. A handle of no routine reads as finished.
class [[nodiscard]] RoutineHandle {
  public:
    RoutineHandle() = default;

    RoutineState state() const;
    bool running() const { return state() == RoutineState::Running; }
    bool finished() const { return state() == RoutineState::Finished; }
    bool cancelled() const { return state() == RoutineState::Cancelled; }

    // Cancels the routine if it still runs; a routine that cancels itself stops at its next wait.
    void cancel() { owner_.dispose(); }
    Disposable release() { return std::move(owner_); }

  private:
    friend class RoutineRunner;
    RoutineHandle(std::shared_ptr<const RoutineSlot> slot, Disposable owner)
        : slot_(std::move(slot)), owner_(std::move(owner)) {}

    std::shared_ptr<const RoutineSlot> slot_;
    Disposable owner_;
};

}  // namespace atelier
