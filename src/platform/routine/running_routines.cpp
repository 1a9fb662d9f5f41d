/*
 * Holds the owning handle of each started routine, so dropping a handle cancels its routine if
 * that still runs.
 */
#include "platform/routine/running_routines.h"

#include <algorithm>

#include "platform/routine/routine_runner.h"

namespace atelier {

void RunningRoutines::start(Routine routine) {
    std::erase_if(_handles, [](const RoutineHandle& r) { return !r.running(); });
    // The first stretch runs before the handle is stored.
    _handles.push_back(_runner.startTracked(std::move(routine)));
}

bool RunningRoutines::anyRunning() const {
    return std::any_of(_handles.begin(), _handles.end(), [](const RoutineHandle& r) { return r.running(); });
}

}  // namespace atelier
