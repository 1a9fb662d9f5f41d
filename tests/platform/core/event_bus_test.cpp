/*
 * Checks the message bus: delivery by message type, publishing and subscribing from inside a
 * handler, and the observer used for tracing. Publishing calls the subscribers directly, so the
 * tests record calls in a log or counter and compare it as soon as publish returns.
 */
#include "platform/core/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/trace/trace_fields.h"

namespace atelier {
namespace {

struct Ping {
    int value = 0;
};
struct Pong {
    int value = 0;
};
// Gives the message the name and field that the observer receives. Pong has no such line, so
// publishing it leaves no trace.
ATELIER_MESSAGE(Ping, value)

TEST(EventBus, MessageWithoutSubscribersIsDropped) {
    EventBus bus;
    bus.publish(Ping{1});
    std::vector<int> seen;
    auto s = bus.subscribe<Ping>([&](const Ping& p) { seen.push_back(p.value); });
    EXPECT_TRUE(seen.empty()) << "a message is not retained for later subscribers";
}

TEST(EventBus, NestedPublishIsDeliveredCompletelyBeforeOuterContinues) {
    EventBus bus;
    std::vector<std::string> log;
    auto a = bus.subscribe<Ping>([&](const Ping&) {
        log.push_back("ping-a begin");
        bus.publish(Pong{});
        log.push_back("ping-a end");
    });
    auto b = bus.subscribe<Ping>([&](const Ping&) { log.push_back("ping-b"); });
    auto c = bus.subscribe<Pong>([&](const Pong&) { log.push_back("pong-1"); });
    auto d = bus.subscribe<Pong>([&](const Pong&) { log.push_back("pong-2"); });
    bus.publish(Ping{});
    // The nested Pong reaches both of its subscribers before the first Ping handler resumes, and
    // the second Ping handler waits for all of that.
    EXPECT_EQ(log, (std::vector<std::string>{"ping-a begin", "pong-1", "pong-2", "ping-a end", "ping-b"}));
}

TEST(EventBus, StreamsAreSeparatedByTypeAndSubscribingNewTypesDuringDeliveryIsSafe) {
    EventBus bus;
    int pongs = 0;
    // Holds the inner subscription beyond the handler that creates it, so it is still there when
    // Pong is published.
    std::vector<Disposable> held;
    auto a = bus.subscribe<Ping>([&](const Ping&) {
        // Growing the bus's table of streams while a delivery walks one of them.
        held.push_back(bus.subscribe<Pong>([&](const Pong&) { ++pongs; }));
    });
    bus.publish(Ping{});
    bus.publish(Pong{});
    EXPECT_EQ(pongs, 1);
}

TEST(EventBus, ObserverSeesNamedMessagesWithFieldsBeforeSubscribers) {
    EventBus bus;
    std::vector<std::string> log;
    bus.setObserver([&](std::string_view type, const nlohmann::ordered_json& fields) {
        log.push_back(std::string(type) + fields.dump());
    });
    auto s = bus.subscribe<Ping>([&](const Ping&) { log.push_back("handler"); });
    bus.publish(Ping{7});
    bus.publish(Pong{8});  // unnamed: not traced
    EXPECT_EQ(log, (std::vector<std::string>{"Ping{\"value\":7}", "handler"}));
}

}  // namespace
}  // namespace atelier
