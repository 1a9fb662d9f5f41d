/*
 * Builds tween settings that move, scale or rotate a Transform; nothing moves until the returned
 * settings are run. Plain values go through transformValue, which wraps a getter and setter pair
 * for tweenValue. Euler rotations go through rotation instead, which records the starting pose in
 * onStart and has apply blend from it with blendRotation. The callbacks hold a Ref rather than a
 * raw pointer, and alive reports whether that Ref still has its transform.
 */
#include "platform/tween/transform_tweens.h"

#include <functional>
#include <memory>

#include "platform/scene/object_ref.h"
#include "platform/tween/value_tweens.h"

namespace atelier {
namespace {

// A tween of one transform value, through a getter and a setter on the transform.
template <class T>
TweenSettings transformValue(Transform& transform, T (*get)(const Transform&), void (*set)(Transform&, T),
                             T to, double duration) {
    // The getter and setter lambdas dereference this reference unchecked, so they must not be
    // called once it is empty. The last lambda passed to tweenValue is the test for that.
    Ref<Transform> ref(transform);
    return tweenValue<T>(
        &transform, [ref, get] { return get(*ref.get()); }, [ref, set](T value) { set(*ref.get(), value); },
        to, duration, std::nullopt, [ref] { return static_cast<bool>(ref); });
}

// The shortest-way blend, which may run past either end.
Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Normalizing matters because glm's slerp falls back to a plain linear mix for nearly equal
    // rotations, which does not keep unit length.
    return glm::normalize(glm::slerp(a, b, t));
}

// Local or world rotation; `world` picks which.
TweenSettings rotation(Transform& transform, Vector3 eulerDegrees, double duration, RotateMode mode,
                       bool world) {
    Ref<Transform> ref(transform);
    struct Start {
        Quaternion rotation = glm::identity<Quaternion>();
        Vector3 euler{0.0f};
    };
    // Shared between onStart, which fills it, and apply, which reads it. Copies of the settings
    // share it too, so they also share one starting pose.
    auto start = std::make_shared<Start>();
    TweenSettings settings;
    settings.duration = duration;
    settings.target = &transform;
    settings.alive = [ref] { return static_cast<bool>(ref); };
    // The pose is read when the tween starts, not when it is built, so delays and earlier tweens
    // are taken into account. It must run before apply, or the blend would begin at the identity
    // rotation.
    settings.onStart = [ref, start, world] {
        if (Transform* t = ref.get()) {
            start->rotation = world ? t->rotation() : t->localRotation();
            start->euler = rotationToEuler(start->rotation);
        }
    };
    settings.apply = [ref, start, eulerDegrees, mode, world](float p) {
        Transform* t = ref.get();
        if (!t) return;
        const Quaternion q = blendRotation(start->rotation, start->euler, eulerDegrees, mode, p);
        if (world)
            t->setRotation(q);
        else
            t->setLocalRotation(q);
    };
    return settings;
}

}  // namespace

// Computes the rotation from the stored start each time, never from the previous step, so errors
// do not build up and progress may run backwards.
Quaternion blendRotation(Quaternion start, Vector3 startEuler, Vector3 eulerDegrees, RotateMode mode,
                         float t) {
    switch (mode) {
        case RotateMode::Fast:
            // Takes the shorter arc: from 0, a target of 270 degrees about one axis turns 90
            // degrees the other way.
            return slerpUnclamped(start, eulerToRotation(eulerDegrees), t);
        case RotateMode::FastBeyond360:
            // Blends the angles themselves, so full turns survive: from 0 to 720 degrees, t = 0.25
            // stands at 180.
            return eulerToRotation(startEuler + (eulerDegrees - startEuler) * t);
        case RotateMode::LocalAxisAdd:
            // Here the angles are an amount to add, not a target. Multiplying on the right turns
            // about the start rotation's own axes; 90 degrees at t = 0.5 adds 45.
            return glm::normalize(start * eulerToRotation(eulerDegrees * t));
    }
    return start;
}

TweenSettings moveLocal(Transform& transform, Vector3 to, double duration) {
    return transformValue<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.setLocalPosition(v); }, to, duration);
}

TweenSettings moveLocalX(Transform& transform, float to, double duration) {
    return transformValue<float>(
        transform, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float v) {
            // The current position is read again at every step and only x is replaced, so tweens
            // of the other axes can run on the same transform at the same time.
            Vector3 p = t.localPosition();
            p.x = v;
            t.setLocalPosition(p);
        },
        to, duration);
}

TweenSettings moveLocalY(Transform& transform, float to, double duration) {
    return transformValue<float>(
        transform, [](const Transform& t) { return t.localPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.localPosition();
            p.y = v;
            t.setLocalPosition(p);
        },
        to, duration);
}

TweenSettings moveLocalZ(Transform& transform, float to, double duration) {
    return transformValue<float>(
        transform, [](const Transform& t) { return t.localPosition().z; },
        [](Transform& t, float v) {
            Vector3 p = t.localPosition();
            p.z = v;
            t.setLocalPosition(p);
        },
        to, duration);
}

TweenSettings moveWorld(Transform& transform, Vector3 to, double duration) {
    return transformValue<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.setPosition(v); }, to, duration);
}

TweenSettings moveWorldY(Transform& transform, float to, double duration) {
    return transformValue<float>(
        transform, [](const Transform& t) { return t.position().y; },
        [](Transform& t, float v) {
            // World x and z are kept as they are at this step, not as they were at the start.
            Vector3 p = t.position();
            p.y = v;
            t.setPosition(p);
        },
        to, duration);
}

TweenSettings scaleTo(Transform& transform, Vector3 to, double duration) {
    return transformValue<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.setLocalScale(v); }, to, duration);
}

TweenSettings scaleTo(Transform& transform, float to, double duration) {
    // Spreads the one number over all three axes.
    return scaleTo(transform, Vector3(to), duration);
}

TweenSettings rotateLocal(Transform& transform, Vector3 eulerDegrees, double duration, RotateMode mode) {
    return rotation(transform, eulerDegrees, duration, mode, false);
}

// With a quaternion target there are no Euler angles to follow, so this takes no RotateMode and
// goes through tweenValue rather than blendRotation.
TweenSettings rotateLocal(Transform& transform, Quaternion to, double duration) {
    return transformValue<Quaternion>(
        transform, [](const Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion q) { t.setLocalRotation(q); }, to, duration);
}

TweenSettings rotateWorld(Transform& transform, Vector3 eulerDegrees, double duration, RotateMode mode) {
    // The last argument makes both the recorded start and the written result world rotations.
    return rotation(transform, eulerDegrees, duration, mode, true);
}

}  // namespace atelier
