#include "platform/haptics/haptic_service.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace atelier {
namespace {

// How much of a full pulse each kind shows, and so how long it lingers.
float weight(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return 0.45f;
        case HapticKind::LightImpact:
            return 0.6f;
        case HapticKind::MediumImpact:
        case HapticKind::Success:
            return 0.8f;
        case HapticKind::HeavyImpact:
        case HapticKind::Warning:
        case HapticKind::Failure:
            return 1.0f;
    }
    return 0.6f;
}

}  // namespace

void HapticService::request(HapticKind kind) {
    if (trace_.enabled()) {
        nlohmann::ordered_json fields;
        fields["kind"] = std::string(enumName(kind));
        trace_.emit("@haptic", fields);
    }
    if (device_) device_->play(kind);
    last_ = kind;
    lastAt_ = clock_.unscaledTime();
}

float HapticService::pulseStrength() const {
    if (!last_) return 0.0f;
    const float w = weight(*last_);
    const double length = kPulseSeconds * (0.6 + 0.4 * w);
    const double age = clock_.unscaledTime() - lastAt_;
    if (age < 0.0 || age >= length) return 0.0f;
    return w * static_cast<float>(1.0 - age / length);
}

void HapticService::drawPulse(DrawList& overlay) const {
    const float strength = pulseStrength();
    if (strength <= 0.0f) return;
    // Soft rose, out of the way of the coin counter and the settings button.
    constexpr float kSize = 18.0f, kMargin = 10.0f;
    const float grow = 4.0f * strength;
    overlay.add(720.0f - kMargin - kSize - grow, kMargin - grow * 0.5f, kSize + grow, kSize + grow,
                Color{1.0f, 0.55f, 0.7f, 0.35f + 0.5f * strength});
}

}  // namespace atelier
