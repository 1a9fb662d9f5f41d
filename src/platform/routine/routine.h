#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace atelier {

class RoutineSlot;

// A routine that runs over frames (a C++20 coroutine). Start it with RoutineRunner::start, which hands
// back the Disposable that owns it; disposing that cancels the routine: its frame is destroyed and the
// destructors of its locals run. Inside a routine, wait with
//   co_await seconds(0.3);  co_await nextFrame();  co_await endOfFrame();  co_await until([&]{ return done;
//   });
// and run another routine to its end with  co_await otherRoutine();
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        // A user-declared constructor keeps g++ 12 from building the promise out of the routine's arguments.
        promise_type() {}
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto parent = h.promise().continuation) return parent;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineSlot* slot = nullptr;           // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine waiting for this one, if any
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().slot = parent.promise().slot;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// What a suspended routine waits for. Filled by the awaitables below and checked by the runner.
struct RoutineWait {
    enum class Kind { Seconds, UnscaledSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double duration = 0.0;
    std::function<bool()> predicate;
};

// Registers a suspended routine's wait with the runner that owns it.
void suspendRoutine(Routine::Handle handle, RoutineWait wait);

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const {
        return wait.kind == RoutineWait::Kind::Until && wait.predicate && wait.predicate();
    }
    void await_suspend(Routine::Handle handle) { suspendRoutine(handle, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Waits `t` seconds of scaled game time (frozen while the time scale is 0); always at least one frame.
inline RoutineAwaiter seconds(double t) {
    return {{RoutineWait::Kind::Seconds, t, {}}};
}
// Waits `t` seconds of unscaled time.
inline RoutineAwaiter secondsUnscaled(double t) {
    return {{RoutineWait::Kind::UnscaledSeconds, t, {}}};
}
// Resumes in the next frame.
inline RoutineAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// Resumes at the end of the current frame, after it has been drawn.
inline RoutineAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0.0, {}}};
}
// Resumes on the first frame the predicate holds; goes straight on if it holds already.
inline RoutineAwaiter until(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(predicate)}};
}

}  // namespace atelier
