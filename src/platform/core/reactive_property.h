#pragma once
#include <functional>
#include <utility>

#include "platform/core/subject.h"

namespace atelier {

// An observable value: notifies only when the value changes, and hands the current value to a new
// subscriber at once (several services rely on that first delivery).
template <class T>
class ReactiveProperty {
  public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& value() const { return value_; }
    operator const T&() const { return value_; }

    // Stores the value; subscribers hear of it only if it differs from the current one.
    void set(T next) {
        if (value_ == next) return;
        value_ = std::move(next);
        changed_.onNext(value_);
    }
    ReactiveProperty& operator=(T next) {
        set(std::move(next));
        return *this;
    }
    // Stores the value and notifies even when it is unchanged.
    void setAndForceNotify(T next) {
        value_ = std::move(next);
        changed_.onNext(value_);
    }

    Disposable subscribe(std::function<void(const T&)> handler) {
        // The current value first, then the subscription: a change the handler makes during its own
        // first call is not reported back to it.
        handler(value_);
        return changed_.subscribe(std::move(handler));
    }
    // Subscribes without the first delivery: only later changes are reported.
    Disposable subscribeChanges(std::function<void(const T&)> handler) {
        return changed_.subscribe(std::move(handler));
    }

  private:
    T value_{};
    Subject<T> changed_;
};

}  // namespace atelier
