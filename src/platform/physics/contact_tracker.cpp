/*
 * Compares the pairs touching now with those of the previous step and turns the differences into
 * events, which are then delivered to listeners on both sides. update only builds the list and
 * runs no callbacks, so the tracker's state is already complete when deliverContactEvents lets
 * listeners change the scene. Pairs hold raw collider pointers, so forget has to be called before
 * a collider is freed.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace atelier {

std::vector<ContactTracker::Event> ContactTracker::update(const std::vector<ContactPair>& touching) {
    std::map<Key, ContactPair> current;
    for (ContactPair pair : touching) {
        // The smaller id goes first, so (7, 3) and (3, 7) share the key (3, 7). Normal and
        // velocity are relative to b and must flip with the swap.
        if (pair.idA > pair.idB) {
            std::swap(pair.a, pair.b);
            std::swap(pair.idA, pair.idB);
            pair.normal = -pair.normal;
            pair.relativeVelocity = -pair.relativeVelocity;
        }
        current.emplace(Key{pair.idA, pair.idB}, pair);  // the first contact of a pair stands for it
    }

    std::vector<Event> events;
    auto now = current.begin();
    auto before = previous_.begin();
    // Both maps are sorted by key, so one parallel walk finds the pairs found only in the new map,
    // only in the old one, or in both.
    while (now != current.end() || before != previous_.end()) {
        if (before == previous_.end() || (now != current.end() && now->first < before->first)) {
            events.push_back({Phase::Enter, now->second});
            if (now->second.trigger) events.push_back({Phase::Stay, now->second});
            ++now;
        } else if (now == current.end() || before->first < now->first) {
            // The exit carries the stored pair, so its point, normal and velocity date from the
            // last step in which the two touched.
            events.push_back({Phase::Exit, before->second});
            ++before;
        } else {
            // A pair that turned from trigger to solid (or back) ends as what it was and starts as what it
            // is.
            if (now->second.trigger != before->second.trigger) {
                events.push_back({Phase::Exit, before->second});
                events.push_back({Phase::Enter, now->second});
            }
            if (now->second.trigger) events.push_back({Phase::Stay, now->second});
            ++now;
            ++before;
        }
    }
    previous_ = std::move(current);
    return events;
}

void ContactTracker::forget(std::uint64_t colliderId) {
    // The id can be either half of the key, so the whole map is searched.
    std::erase_if(previous_, [colliderId](const auto& entry) {
        return entry.first.first == colliderId || entry.first.second == colliderId;
    });
}

namespace {

// The listeners of one side: its collider's object, then its body's object when that is another one.
std::vector<Ref<Component>> listenersOf(Collider& collider) {
    // The list is gathered before any callback runs, because a callback may change the components
    // being walked.
    std::vector<Ref<Component>> out;
    auto collect = [&out](GameObject& object) {
        for (Component* component : object.components())
            if (dynamic_cast<PhysicsListener*>(component)) out.emplace_back(component);
    };
    collect(collider.gameObject());
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        collect(body->gameObject());
    return out;
}

bool gone(Collider& collider) {
    return collider.gameObject().isDestroyed();
}

void deliverSide(ContactTracker::Phase phase, bool trigger, Collider& self, Collider& other,
                 const Collision& collision) {
    for (const Ref<Component>& ref : listenersOf(self)) {
        // Earlier callbacks may have destroyed either side; their objects hear nothing more.
        if (gone(self) || gone(other)) return;
        Component* component = ref.get();
        if (!component || component->gameObject().isDestroyed()) continue;
        // Cannot be null here, since listenersOf kept only components that pass this same cast.
        auto* listener = dynamic_cast<PhysicsListener*>(component);
        if (trigger) {
            if (phase == ContactTracker::Phase::Enter) listener->onTriggerEnter(other);
            if (phase == ContactTracker::Phase::Stay) listener->onTriggerStay(other);
            if (phase == ContactTracker::Phase::Exit) listener->onTriggerExit(other);
        } else {
            // A solid pair has no stay callback, so that phase would be ignored here.
            if (phase == ContactTracker::Phase::Enter) listener->onCollisionEnter(collision);
            if (phase == ContactTracker::Phase::Exit) listener->onCollisionExit(collision);
        }
    }
}

}  // namespace

void deliverContactEvents(const std::vector<ContactTracker::Event>& events) {
    for (const ContactTracker::Event& event : events) {
        // The pointers are followed even to ask whether an object is destroyed, so colliders must
        // stay allocated until the whole list is delivered.
        Collider& a = *event.pair.a;
        Collider& b = *event.pair.b;
        if (gone(a) || gone(b)) continue;
        // The pair's normal points towards a, so a receives it unchanged and b receives it
        // negated: each side sees a normal pointing at itself. Both views are built before the
        // first callback runs.
        Collision aSees{&b,
                        b.attachedRigidbody(),
                        &b.gameObject(),
                        event.pair.point,
                        event.pair.normal,
                        event.pair.relativeVelocity};
        Collision bSees{&a,
                        a.attachedRigidbody(),
                        &a.gameObject(),
                        event.pair.point,
                        -event.pair.normal,
                        -event.pair.relativeVelocity};
        // The first side's callbacks may destroy either object, in which case the second call
        // delivers nothing.
        deliverSide(event.phase, event.pair.trigger, a, b, aSees);
        deliverSide(event.phase, event.pair.trigger, b, a, bSees);
    }
}

}  // namespace atelier
