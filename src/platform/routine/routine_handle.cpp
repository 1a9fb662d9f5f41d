/*
 * Reads a routine's state from its shared slot; without one it counts as Finished.
 */
#include "platform/routine/routine_handle.h"

#include "platform/routine/routine_runner.h"

namespace atelier {

RoutineState RoutineHandle::state() const {
    return slot_ ? slot_->state : RoutineState::Finished;
}

}  // namespace atelier
