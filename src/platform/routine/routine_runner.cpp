/*
 * Drives coroutines from the frame loop, with one shared slot per started routine. A routine runs
 * until it awaits; suspendRoutine then stores the wait and the innermost handle in its slot, and a
 * later runRoutines or runEndOfFrame resumes that handle once isReady agrees. Endings go through
 * finish, which destroys the frames but leaves the slot listed until the sweep after a pass.
 */
#include "platform/routine/routine_runner.h"

#include <algorithm>

namespace atelier {

void suspendRoutine(Routine::Handle handle, RoutineWait wait) {
    RoutineSlot* slot = handle.promise().slot;
    slot->runner->registerWait(*slot, handle, std::move(wait));
}

RoutineRunner::~RoutineRunner() {
    // A RoutineHandle can keep its slot alive past the runner, so the slot must already read as
    // ended by then.
    for (auto& slot : slots_)
        if (!slot->ended()) finish(*slot, RoutineState::Cancelled);
}

void RoutineRunner::finish(RoutineSlot& slot, RoutineState how) {
    // Set before the frames are destroyed: a local's destructor that disposes this routine's owner
    // then finds it ended and does not finish it twice.
    slot.state = how;
    slot.resumeAt = nullptr;
    slot.wait.predicate = nullptr;
    slot.root = Routine();  // destroys the frames, nested routines included
}

Disposable RoutineRunner::start(Routine routine) {
    // The temporary handle gives up ownership first; otherwise its destructor would cancel the
    // routine just started.
    return startTracked(std::move(routine)).release();
}

RoutineHandle RoutineRunner::startTracked(Routine routine) {
    if (!routine.valid() || routine.done()) return RoutineHandle();
    auto slot = std::make_shared<RoutineSlot>();
    slot->runner = this;
    slot->root = std::move(routine);
    slot->root.handle().promise().slot = slot.get();
    slot->resumeAt = slot->root.handle();
    slots_.push_back(slot);
    std::weak_ptr<RoutineSlot> weak = slot;
    Disposable owner([weak] {
        auto s = weak.lock();
        if (!s || s->ended()) return;
        s->cancelRequested = true;
        // A routine that cancels itself stops at its next wait; its frame cannot be destroyed under it.
        if (!s->resuming) finish(*s, RoutineState::Cancelled);
    });
    RoutineHandle handle(slot, std::move(owner));
    resume(slot);
    return handle;
}

void RoutineRunner::registerWait(RoutineSlot& slot, Routine::Handle handle, RoutineWait wait) {
    slot.resumeAt = handle;
    slot.waitStart = wait.kind == RoutineWait::Kind::UnscaledSeconds ? clock_.unscaledTime() : clock_.time();
    slot.waitFrame = clock_.frameCount();
    // Asked for during the end of frame 7, the target is 8, and the predicate holds the routine
    // back until the frame count gets there.
    if (wait.kind == RoutineWait::Kind::EndOfFrame && inEndOfFrame_) {
        // Asked from the end of a frame: that is the end of the next one.
        std::uint64_t target = clock_.frameCount() + 1;
        const FrameClock* clock = &clock_;
        RoutineWait later{RoutineWait::Kind::EndOfFrame, 0.0,
                          [clock, target] { return clock->frameCount() >= target; }};
        slot.wait = std::move(later);
        return;
    }
    slot.wait = std::move(wait);
}

bool RoutineRunner::isReady(const RoutineSlot& slot, bool endOfFramePhase) const {
    if (slot.cancelRequested || slot.ended() || slot.resuming) return false;
    const std::uint64_t frame = clock_.frameCount();
    switch (slot.wait.kind) {
        case RoutineWait::Kind::EndOfFrame:
            return endOfFramePhase && (!slot.wait.predicate || slot.wait.predicate());
        case RoutineWait::Kind::NextFrame:
            return !endOfFramePhase && frame > slot.waitFrame;
        case RoutineWait::Kind::Seconds:
            // seconds(0.3) begun at time 2.0 in frame 10 is ready from frame 11 on, once the time
            // reaches 2.3 within the epsilon.
            return !endOfFramePhase && frame > slot.waitFrame &&
                   clock_.time() + kTimeEpsilon >= slot.waitStart + slot.wait.duration;
        case RoutineWait::Kind::UnscaledSeconds:
            return !endOfFramePhase && frame > slot.waitFrame &&
                   clock_.unscaledTime() + kTimeEpsilon >= slot.waitStart + slot.wait.duration;
        case RoutineWait::Kind::Until:
            // With an empty predicate this is never ready, so the routine waits until it is
            // cancelled.
            return !endOfFramePhase && frame > slot.waitFrame && slot.wait.predicate && slot.wait.predicate();
    }
    return false;
}

void RoutineRunner::resume(const std::shared_ptr<RoutineSlot>& slot) {
    slot->resuming = true;
    slot->wait.predicate = nullptr;
    Routine::Handle handle = slot->resumeAt;
    // When a nested routine ends, its final awaiter goes straight on into the parent, so one
    // resume can cross several routines before the next wait.
    handle.resume();
    slot->resuming = false;
    if (slot->ended()) return;
    if (slot->root.done()) {
        // Ran out, even if it cancelled itself on its last stretch.
        std::exception_ptr error = slot->root.handle().promise().error;
        // The error is copied out beforehand because finish destroys the promise that holds it.
        finish(*slot, RoutineState::Finished);
        if (error) std::rethrow_exception(error);
        return;
    }
    if (slot->cancelRequested) finish(*slot, RoutineState::Cancelled);
}

void RoutineRunner::runRoutines() {
    // Routines started during the pass are appended past this count; they have already run to
    // their first wait. The slot is copied below because such an append may reallocate slots_.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineSlot> slot = slots_[i];
        if (isReady(*slot, false)) resume(slot);
    }
    // Erasing waits until after the loop so that the indices stay valid.
    std::erase_if(slots_, [](const auto& s) { return s->ended(); });
}

void RoutineRunner::runEndOfFrame() {
    inEndOfFrame_ = true;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineSlot> slot = slots_[i];
        if (isReady(*slot, true)) resume(slot);
    }
    inEndOfFrame_ = false;
    std::erase_if(slots_, [](const auto& s) { return s->ended(); });
}

// Counts by state, since cancelled slots stay listed until the next sweep.
std::size_t RoutineRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->ended(); }));
}

}  // namespace atelier
