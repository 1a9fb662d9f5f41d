#pragma once
#include <vector>

#include "platform/routine/routine.h"
#include "platform/routine/routine_handle.h"

namespace atelier {

class RoutineRunner;

// The routines a service started and keeps while they run: each runs to its end whoever asked for it, and
// all still running are cancelled with clear() (or with the collection). Ended ones are dropped as new
// ones start, so a long run does not pile them up.
class RunningRoutines {
  public:
    explicit RunningRoutines(RoutineRunner& runner) : _runner(runner) {}

    void start(Routine routine);
    bool anyRunning() const;
    void clear() { _handles.clear(); }

  private:
    RoutineRunner& _runner;
    std::vector<RoutineHandle> _handles;
};

}  // namespace atelier
