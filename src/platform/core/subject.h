#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/disposable.h"

namespace atelier {

// A stream of values delivered synchronously to its subscribers, in the order they subscribed.
// Safe against changes during a delivery: a subscriber added while a value is being delivered does not
// get that value, and a subscription disposed during a delivery is not called again.
template <class T>
class Subject {
  public:
    using Handler = std::function<void(const T&)>;

    Subject() : state_(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Disposable subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        state_->slots.push_back(slot);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Disposable([weakState, weakSlot] {
            auto s = weakSlot.lock();
            if (!s) return;
            s->active = false;
            if (auto state = weakState.lock()) state->compact();
        });
    }

    void onNext(const T& value) {
        // Deliver to the subscribers present now; later ones wait for the next value.
        State& state = *state_;
        const std::size_t count = state.slots.size();
        ++state.delivering;
        struct Leave {
            State& s;
            ~Leave() {
                if (--s.delivering == 0) s.compact();
            }
        } leave{state};
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = state.slots[i];  // keep the handler alive while it runs
            if (slot->active) slot->handler(value);
        }
    }

    std::size_t subscriberCount() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->active ? 1 : 0;
        return n;
    }

  private:
    struct Slot {
        Handler handler;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int delivering = 0;
        // Removing while delivering would shift the indices a delivery is walking; wait until it ends.
        void compact() {
            if (delivering > 0) return;
            std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->active; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace atelier
