/*
 * Compares a marker's text with four fixed names and publishes the matching event. The play and
 * pause markers share one event type and differ only in the speed it carries, 1 or 0.
 */
#pragma once
#include <string_view>

#include "platform/core/event_bus.h"
#include "platform/timeline/signal_receiver.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

// Receives the cutting timelines' markers and turns each into its message on the bus.
class TimeLineEvent : public SignalReceiver {
  public:
    explicit TimeLineEvent(EventBus& bus) : _bus(&bus) {}
    // The copy takes over the bus pointer, so a clone publishes on the same bus, which must
    // outlive them both.
    std::unique_ptr<Component> clone() const override { return std::make_unique<TimeLineEvent>(*this); }

    void _PushEventPlay() { _bus->publish(Event_TimelineSpeedChange{1.0f}); }
    void _PushEventPause() { _bus->publish(Event_TimelineSpeedChange{0.0f}); }
    void _PushEventEnd() { _bus->publish(Event_TimeLineEnd{}); }
    void _PushEventSingleEnd() { _bus->publish(Event_TimeLineSingleEnd{}); }

    // The match is exact and case-sensitive; any other signal falls through and publishes nothing.
    void receive(std::string_view signal) override {
        if (signal == "_PushEventPlay") _PushEventPlay();
        else if (signal == "_PushEventPause") _PushEventPause();
        else if (signal == "_PushEventEnd") _PushEventEnd();
        else if (signal == "_PushEventSingleEnd") _PushEventSingleEnd();
    }

  private:
    EventBus* _bus;
};

}  // namespace atelier
