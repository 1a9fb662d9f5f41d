#pragma once
#include <memory>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_handle.h"
#include "platform/time/frame_clock.h"

namespace atelier {

// One started routine: its root frame, where it waits, and how it stands.
class RoutineSlot {
  public:
    Routine root;
    Routine::Handle resumeAt;  // the innermost routine that is waiting
    RoutineWait wait;
    double waitStart = 0.0;
    std::uint64_t waitFrame = 0;
    bool resuming = false;         // its code is running right now
    bool cancelRequested = false;  // cancelled while resuming: it stops at its next wait
    RoutineState state = RoutineState::Running;
    class RoutineRunner* runner = nullptr;

    bool ended() const { return state != RoutineState::Running; }
};

// Runs routines over frames. start() runs a routine at once up to its first wait (like starting it from
// the calling code) and returns the Disposable that owns it; startTracked() returns a RoutineHandle that
// owns it the same way and also tells whether it still runs, finished or was cancelled.
class RoutineRunner {
  public:
    explicit RoutineRunner(const FrameClock& clock) : clock_(clock) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    Disposable start(Routine routine);
    RoutineHandle startTracked(Routine routine);

    // Resumes the routines whose waits are over (timed, next-frame and predicate waits).
    void runRoutines();
    // Resumes the routines waiting for the end of this frame.
    void runEndOfFrame();

    std::size_t activeCount() const;

    // Internal: a routine suspends on one of the awaitables.
    void registerWait(RoutineSlot& slot, Routine::Handle handle, RoutineWait wait);

  private:
    bool isReady(const RoutineSlot& slot, bool endOfFramePhase) const;
    void resume(const std::shared_ptr<RoutineSlot>& slot);
    static void finish(RoutineSlot& slot, RoutineState how);

    const FrameClock& clock_;
    std::vector<std::shared_ptr<RoutineSlot>> slots_;
    bool inEndOfFrame_ = false;
};

}  // namespace atelier
