/*
 * Checks the subject, the disposables it hands out and the property built on the same subscribe
 * pattern. Most cases change the set of subscribers, or the value, while a delivery or release is
 * under way, and pin down who is still called. Delivery is synchronous, so the recorded calls can
 * be compared straight after each step.
 */
#include "platform/core/subject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/reactive_property.h"

namespace atelier {
namespace {

TEST(Subject, DeliversInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> calls;
    auto a = subject.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = subject.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    subject.onNext(1);
    subject.onNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Subject, SubscriberAddedDuringDeliveryWaitsForNextValue) {
    Subject<int> subject;
    std::vector<int> late;
    std::optional<Disposable> lateSubscription;
    auto first = subject.subscribe([&](int) {
        // The guard subscribes once only. Value 1 creates the late subscriber without reaching it;
        // value 2 is the first it sees.
        if (!lateSubscription) lateSubscription = subject.subscribe([&](int v) { late.push_back(v); });
    });
    subject.onNext(1);
    EXPECT_TRUE(late.empty());
    subject.onNext(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(Subject, SubscriptionDisposedDuringDeliveryIsNotCalledAgain) {
    Subject<int> subject;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, but filled afterwards so
    // that it comes later in the delivery order.
    Disposable second;
    auto first = subject.subscribe([&](int) {
        calls.push_back("first");
        second.dispose();  // a later subscriber of the same delivery
    });
    second = subject.subscribe([&](int) { calls.push_back("second"); });
    auto third = subject.subscribe([&](int) { calls.push_back("third"); });
    subject.onNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(subject.subscriberCount(), 2u);
}

TEST(Subject, HandlerMayDisposeItselfAndOutliveNothing) {
    Subject<int> subject;
    int calls = 0;
    // The handler owns a share of its own subscription. Disposing it breaks that circle, which
    // would otherwise keep both alive.
    auto self = std::make_shared<Disposable>();
    *self = subject.subscribe([&, self](int) {
        ++calls;
        self->dispose();  // releases the handler that is running; the subject keeps it alive until it returns
    });
    subject.onNext(1);
    subject.onNext(2);
    EXPECT_EQ(calls, 1);
}

TEST(Subject, DisposingAfterTheSubjectIsGoneIsHarmless) {
    Disposable subscription;
    {
        Subject<int> subject;
        subscription = subject.subscribe([](int) {});
    }
    // The subject died with the inner scope, so this call must not touch it.
    subscription.dispose();
    SUCCEED();
}

TEST(CompositeDisposable, ClearReleasesAndStaysUsableDisposeReleasesLaterAdds) {
    int released = 0;
    CompositeDisposable bag;
    bag.add(Disposable([&] { ++released; }));
    bag.add(Disposable([&] { ++released; }));
    bag.clear();
    EXPECT_EQ(released, 2);
    bag.add(Disposable([&] { ++released; }));
    EXPECT_EQ(bag.size(), 1u);
    bag.dispose();
    EXPECT_EQ(released, 3);
    // After dispose the bag keeps nothing: the new entry is released as it is added, taking the
    // count from 3 to 4.
    bag.add(Disposable([&] { ++released; }));
    EXPECT_EQ(released, 4);
}

TEST(CompositeDisposable, ReleaseActionMayClearItsOwnCollection) {
    CompositeDisposable bag;
    int released = 0;
    bag.add(Disposable([&] {
        ++released;
        // Clears again while the outer clear is still releasing. Each action must run exactly
        // once, which gives 2.
        bag.clear();
    }));
    bag.add(Disposable([&] { ++released; }));
    bag.clear();
    EXPECT_EQ(released, 2);
}

TEST(ReactiveProperty, HandsCurrentValueAtOnceAndNotifiesOnlyOnChange) {
    ReactiveProperty<int> value{3};
    std::vector<int> seen;
    auto subscription = value.subscribe([&](int v) { seen.push_back(v); });
    value.set(3);
    value.set(4);
    value.set(4);
    value = 5;
    value.setAndForceNotify(5);
    // 3 arrives on subscribing, 4 and 5 on real changes, and the last 5 is forced; setting 3 or 4
    // again is silent.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 5}));
    subscription.dispose();
    value.set(6);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(ReactiveProperty, ChangeMadeDuringFirstDeliveryReachesOthersNotItself) {
    ReactiveProperty<int> value{0};
    std::vector<int> other;
    auto watcher = value.subscribe([&](int v) { other.push_back(v); });
    std::vector<int> self;
    auto changer = value.subscribe([&](int v) {
        self.push_back(v);
        // Runs inside the subscribe call. The watcher, already subscribed, gets 0 and then 1,
        // while this handler sees only the 0 it was handed.
        if (v == 0) value.set(1);
    });
    EXPECT_EQ(self, std::vector<int>{0});
    EXPECT_EQ(other, (std::vector<int>{0, 1}));
    EXPECT_EQ(value.value(), 1);
}

}  // namespace
}  // namespace atelier
