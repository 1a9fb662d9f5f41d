/*
 * Stores curve keys in time order and interpolates between the two that surround a given time.
 * Both the constructor and addKey keep that order, which evaluate needs for its binary search.
 * evaluateNormalized maps a fraction onto the keys' time range and then uses evaluate.
 */
#include "platform/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace atelier {

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys)
    : AnimationCurve(std::vector<CurveKey>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear(float from, float to) {
    // The keys lie one time unit apart, so the slope is just the difference: from 2 to 5 it is 3.
    const float slope = to - from;
    return AnimationCurve({{0.0f, from, slope, slope}, {1.0f, to, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float from, float to) {
    return AnimationCurve({{0.0f, from, 0.0f, 0.0f}, {1.0f, to, 0.0f, 0.0f}});
}

void AnimationCurve::addKey(CurveKey key) {
    // upper_bound places the new key after those with an equal time.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const CurveKey& k) { return time < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // The negated comparison also catches NaN, which reads as the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    // The time is now strictly inside the range, so next is neither the first key nor the end.
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    // Cubic Hermite with the tangents scaled to the segment's length.
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // An infinite tangent is a step: hold the key's value until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::evaluateNormalized(float progress) const {
    if (keys_.empty()) return 0.0f;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    // With keys from 2 to 6, a progress of 0.25 samples time 3.
    return evaluate(start + (end - start) * progress);
}

}  // namespace atelier
