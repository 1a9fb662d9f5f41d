/*
 * Lays a garment's cut lines end to end on one clock and writes the keys for scissors and camera
 * together. planCut walks the lines in order with a running time: an approach or a swing brings
 * the scissors to a line, then the line's points are keyed by distance walked. Builder turns a
 * blade pose into a key on the four position and rotation channels at once. A new yaw is unwrapped
 * against the last one stored, so keys must be added in time order.
 */
#include "content/timeline/CutTimelinePlan.h"

#include <cmath>
#include <numbers>

namespace atelier::content {
namespace {

constexpr double kFirstApproach = 0.8;  // seconds the scissors take to reach the first line
constexpr double kBetweenLines = 1.1;   // seconds of the swing from one line to the next
constexpr double kTail = 0.8;           // seconds after the last line
constexpr float kCutPace = 0.3f;        // metres of line per second
// At 0.3 m per second this floor takes over for lines shorter than 0.36 m.
constexpr double kMinLine = 1.2;        // a line takes at least this long
constexpr float kCameraOut = 1.45f;     // the camera stands this far out from the blade
constexpr float kCameraUp = 0.5f;       //  and this far above it
constexpr float kCameraFov = 36.0f;
constexpr float kLiftOff = 0.07f;  // the scissors stand off the cloth while they swing round
constexpr int kSwingKeys = 8;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Yaw is 0 along +z and 90 along +x, hence x before z in atan2.
float yawOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}
// Euler angles looking along `direction` (pitch down positive, then yaw).
Vector3 lookAlong(Vector3 direction) {
    // The flat length is not negative, so the pitch stays within 90 degrees either way. From 1.45
    // m out and 0.5 m up, the camera looks down by about 19 degrees.
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return {std::atan2(-direction.y, flat) * kDegrees, yawOf(direction), 0.0f};
}
// `angle` moved by whole turns to lie within half a turn of `near`, so Euler keys blend the short way.
float unwrap(float angle, float near) {
    while (angle - near > 180.0f) angle -= 360.0f;
    while (angle - near < -180.0f) angle += 360.0f;
    return angle;
}

struct Pose {
    Vector3 blade, outward, tangent;
};

class Builder {
  public:
    explicit Builder(CutTimelinePlan& plan) : plan_(plan) {}

    // The camera is placed from the lifted blade, so a lift moves scissors and camera outward by
    // the same amount.
    void key(double t, const Pose& pose, float lift) {
        const Vector3 blade = pose.blade + pose.outward * lift;
        Vector3 rotation{0.0f, yawOf(pose.tangent), 0.0f};
        Vector3 camera = blade + pose.outward * kCameraOut + Vector3(0, kCameraUp, 0);
        Vector3 view = lookAlong(blade - camera);
        // The four channels are filled together, so one emptiness test serves both rotations.
        // After a yaw of 170, a new yaw of -175 is stored as 185, a turn of 15 degrees instead of
        // 345.
        if (!plan_.scissorsRotation.empty()) {
            rotation.y = unwrap(rotation.y, plan_.scissorsRotation.keys.back().value.y);
            view.y = unwrap(view.y, plan_.shot.rotation.keys.back().value.y);
        }
        plan_.scissorsPosition.keys.push_back({t, blade, Ease::Linear});
        plan_.scissorsRotation.keys.push_back({t, rotation, Ease::Linear});
        plan_.shot.position.keys.push_back({t, camera, Ease::InOutSine});
        plan_.shot.rotation.keys.push_back({t, view, Ease::InOutSine});
    }

    // Swings from `from` to `to` round `centre` over [t0, t1], lifted off the cloth in between.
    void swing(double t0, double t1, const Pose& from, const Pose& to, Vector3 centre) {
        const auto polar = [&](const Pose& p) {
            const Vector3 d = p.blade - centre;
            return std::pair{std::atan2(d.x, d.z), std::sqrt(d.x * d.x + d.z * d.z)};
        };
        auto [a0, r0] = polar(from);
        auto [a1, r1] = polar(to);
        // Folding the end angle to within half a turn of the start makes the swing take the
        // shorter way round: from 3.0 to -3.0 radians, the end becomes about 3.28.
        constexpr float kPi = std::numbers::pi_v<float>;
        while (a1 - a0 > kPi) a1 -= 2 * kPi;
        while (a1 - a0 < -kPi) a1 += 2 * kPi;
        // Both ends are left out because the lines on either side put their own keys at t0 and t1.
        // This adds the seven keys between, at 1/8 to 7/8 of the swing.
        for (int i = 1; i < kSwingKeys; ++i) {
            const float s = static_cast<float>(i) / kSwingKeys;
            const float a = a0 + (a1 - a0) * s;
            const Vector3 dir{std::sin(a), 0.0f, std::cos(a)};
            Pose pose;
            pose.outward = dir;
            pose.tangent = Vector3(dir.z, 0.0f, -dir.x) * (a1 >= a0 ? -1.0f : 1.0f);
            pose.blade = centre + dir * (r0 + (r1 - r0) * s);
            // Height runs straight from one line to the other, replacing the centre's, so pieces
            // cut at different heights join without a step.
            pose.blade.y = from.blade.y + (to.blade.y - from.blade.y) * s;
            // The lift is about 0.048 m at the first of these keys and peaks at 0.091 m halfway.
            key(t0 + (t1 - t0) * s, pose, kLiftOff * std::sin(kPi * s) + kLiftOff * 0.3f);
        }
    }

  private:
    CutTimelinePlan& plan_;
};

// The tangent comes from the neighbours on both sides, or from the one there is at either end.
// Coinciding neighbours give +x instead of a division by zero. The line must have at least one
// point, or n - 1 would wrap.
Pose poseOf(const CutLine& line, std::size_t i) {
    const std::size_t n = line.points.size();
    const std::size_t a = i == 0 ? 0 : i - 1;
    const std::size_t b = i + 1 < n ? i + 1 : n - 1;
    const Vector3 along = line.points[b] - line.points[a];
    const float length = glm::length(along);
    return {line.points[i], line.outward[i], length > 0.0f ? along / length : Vector3(1, 0, 0)};
}

}  // namespace

CutTimelinePlan planCut(const std::vector<CutLine>& lines) {
    CutTimelinePlan plan;
    plan.shot.fieldOfView.keys = {{0.0, kCameraFov}};
    Builder build(plan);
    double t = 0.0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const CutLine& line = lines[k];
        if (line.points.size() < 2) continue;
        const Pose start = poseOf(line, 0);
        if (plan.scissorsPosition.empty()) {
            // The first pose starts 0.3 m off the cloth, and the line's own first key at 0.8 s
            // brings the blade down onto it.
            build.key(0.0, start, 0.3f);
            t = kFirstApproach;
        } else {
            const CutLine& last = lines[k - 1];
            const Pose end = poseOf(last, last.points.size() - 1);
            // Two halves of one ring share a centre, so the mean is that centre. Between different
            // rings it is the midpoint.
            build.swing(t, t + kBetweenLines, end, start, (last.centre + line.centre) * 0.5f);
            t += kBetweenLines;
        }
        const double begin = t;
        // A line of 0.6 m takes 2 s; one of 0.3 m would take 1 s and is held to 1.2 s.
        const double span = std::max(kMinLine, static_cast<double>(line.length() / kCutPace));
        const float total = line.length();
        float walked = 0.0f;
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (i > 0) walked += glm::distance(line.points[i - 1], line.points[i]);
            // Time follows distance, not the point index, so unevenly spaced points still give a
            // steady pace. On a 0.6 m line begun at 0.8 s, the point 0.15 m along is keyed at 1.3
            // s.
            build.key(begin + span * (total > 0.0f ? walked / total : 1.0f), poseOf(line, i), 0.0f);
        }
        t = begin + span;
        plan.markers.push_back({begin, kSignalPause});
        plan.markers.push_back({t, kSignalSingleEnd});
        plan.markers.push_back({t, kSignalPlay});

        TimeLineConfig::SinglePointInfo point;
        point.Time = static_cast<float>(begin);
        point.EndTime = static_cast<float>(t);
        // Reading the channels back, once this line's keys are in, makes the record agree with the
        // animation, unwrapped yaw included.
        point.CameraPos = plan.shot.position.sample(begin);
        point.CameraRot = plan.shot.rotation.sample(begin);
        point.CameraFov = kCameraFov;
        point.ScissorsPos = plan.scissorsPosition.sample(begin);
        point.ScissorsRot = plan.scissorsRotation.sample(begin);
        plan.points.push_back(point);
    }
    // Without lines the plan still lasts 0.8 s and carries just the end marker. Two lines of 0.6 m
    // give 0.8 + 2 + 1.1 + 2 + 0.8 = 6.7 s.
    plan.duration = t + kTail;
    plan.markers.push_back({plan.duration, kSignalEnd});
    plan.shot.start = 0.0;
    plan.shot.end = plan.duration;
    return plan;
}

}  // namespace atelier::content
