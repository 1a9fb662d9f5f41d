#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"
#include "platform/tween/tween_manager.h"

namespace atelier {

// Tween values run past their ends on overshooting eases (OutBack, elastic), so these blends never clamp.
inline float tweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 tweenLerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 tweenLerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
// Rotations the shortest way round.
inline Quaternion tweenLerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}
inline Color tweenLerp(Color a, Color b, float t) {
    return {tweenLerp(a.r, b.r, t), tweenLerp(a.g, b.g, t), tweenLerp(a.b, b.b, t), tweenLerp(a.a, b.a, t)};
}

// Tweens any value reached through a getter and a setter from where it is when the tween starts (or from
// `from`) to `to`. `target` is what the tween is killed by; `alive`, when given, stops it once the thing is
// gone. The returned settings are ready for TweenManager::start or a Sequence.
template <class T>
TweenSettings tweenValue(const void* target, std::function<T()> get, std::function<void(T)> set, T to,
                         double duration, std::optional<T> from = std::nullopt,
                         std::function<bool()> alive = nullptr) {
    auto start = std::make_shared<T>();
    TweenSettings settings;
    settings.duration = duration;
    settings.target = target;
    settings.alive = alive;
    settings.onStart = [get = std::move(get), set, start, from, alive] {
        if (alive && !alive()) return;
        if (from) {
            *start = *from;
            set(*from);
        } else {
            *start = get();
        }
    };
    settings.apply = [set = std::move(set), start, to, alive](float p) {
        if (alive && !alive()) return;
        set(tweenLerp(*start, to, p));
    };
    return settings;
}

// A plain number with no object behind it (a counter shown on screen, a progress figure).
inline TweenSettings tweenFloat(const void* target, std::function<float()> get,
                                std::function<void(float)> set, float to, double duration,
                                std::optional<float> from = std::nullopt) {
    return tweenValue<float>(target, std::move(get), std::move(set), to, duration, from);
}

// Calls `set` with a value going from `from` to `to`: a virtual tween that owns no state.
inline TweenSettings tweenFromTo(const void* target, float from, float to, double duration,
                                 std::function<void(float)> set) {
    TweenSettings settings;
    settings.duration = duration;
    settings.target = target;
    settings.apply = [set = std::move(set), from, to](float p) { set(tweenLerp(from, to, p)); };
    return settings;
}

// A named float or colour of a material, through its setter (the renderer's materials plug in here).
inline TweenSettings tweenMaterialFloat(const void* material, std::function<float()> get,
                                        std::function<void(float)> set, float to, double duration,
                                        std::optional<float> from = std::nullopt,
                                        std::function<bool()> alive = nullptr) {
    return tweenValue<float>(material, std::move(get), std::move(set), to, duration, from, std::move(alive));
}
inline TweenSettings tweenMaterialColor(const void* material, std::function<Color()> get,
                                        std::function<void(Color)> set, Color to, double duration,
                                        std::optional<Color> from = std::nullopt,
                                        std::function<bool()> alive = nullptr) {
    return tweenValue<Color>(material, std::move(get), std::move(set), to, duration, from, std::move(alive));
}

}  // namespace atelier
