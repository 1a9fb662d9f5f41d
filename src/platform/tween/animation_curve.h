#pragma once
#include <initializer_list>
#include <vector>

namespace atelier {

// One key of an authored curve: a value at a time, with the slopes on either side.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed curve as level designers author it: cubic Hermite segments between keys, held flat before
// the first key and after the last. Used as a tween's ease, where the curve's own time range is the
// tween's progress from start to end.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at the same time keep their order.
    AnimationCurve(std::initializer_list<CurveKey> keys);
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // The usual designer presets, from (0, from) to (1, to).
    static AnimationCurve linear(float from = 0.0f, float to = 1.0f);
    static AnimationCurve easeInOut(float from = 0.0f, float to = 1.0f);

    void addKey(CurveKey key);
    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // The curve at `time`; an empty curve reads 0.
    float evaluate(float time) const;
    // The curve at a fraction of its time range (0 = first key, 1 = last key).
    float evaluateNormalized(float progress) const;

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace atelier
