/*
 * Chooses one virtual camera per frame and moves the brain's own object to its pose, blending when
 * the choice changes. Each update first stamps newly active cameras, then picks by priority and
 * latest stamp, then starts or advances a blend, and finally feeds look input and places the view.
 * The seen flag and stamp live on the virtual cameras, so several brains in a scene share them,
 * while the blend state belongs to each brain.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace atelier {
namespace {

float ease(CameraBlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep starts and ends with zero speed: 0.25 becomes 0.15625, while 0.5 stays 0.5.
    if (style == CameraBlendStyle::EaseInOut) return t * t * (3.0f - 2.0f * t);
    return t;
}

CameraPose lerpPose(const CameraPose& a, const CameraPose& b, float t) {
    CameraPose p;
    p.position = lerp(a.position, b.position, t);
    p.rotation = slerp(a.rotation, b.rotation, t);
    p.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    p.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    return p;
}

}  // namespace

// Only the settings are copied; the live camera, stamp and blend start fresh, so a copy cuts to
// its first camera.
CameraBrain::CameraBrain(const CameraBrain& other)
    : ComponentOf<CameraBrain>(other),
      defaultBlendTime(other.defaultBlendTime),
      blendStyle(other.blendStyle),
      inputAxis(other.inputAxis) {}

float CameraBrain::blendWeight() const {
    // Also guards the division below against a zero duration.
    if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
    return ease(blendStyle, blendTime_ / blendDuration_);
}

void CameraBrain::updateAll(Scene& scene, float deltaSeconds) {
    const ListedComponents<CameraBrain> brains = scene.listed<CameraBrain>();
    const auto live = [](const CameraBrain* brain) {
        return brain->enabled && brain->gameObject().activeInHierarchy();
    };
    if (brains.size() == 1) {
        CameraBrain* brain = *brains.begin();
        if (live(brain)) brain->update(scene, deltaSeconds);
        return;
    }
    // Several brains run in the order of the hierarchy, as a walk over it finds them.
    std::vector<CameraBrain*> ordered;
    for (CameraBrain* brain : brains)
        if (live(brain)) ordered.push_back(brain);
    std::stable_sort(ordered.begin(), ordered.end(), [](const CameraBrain* a, const CameraBrain* b) {
        return Scene::comesBefore(a->gameObject(), b->gameObject());
    });
    for (CameraBrain* brain : ordered) brain->update(scene, deltaSeconds);
}

void CameraBrain::update(Scene& scene, float deltaSeconds) {
    // Who is active now; anything that became active since the last look counts as just activated.
    // Cameras activated together are stamped in the order of the hierarchy, so the last of them wins a tie.
    activated_.clear();
    for (VirtualCamera* camera : scene.listed<VirtualCamera>()) {
        const bool on = camera->enabled && camera->gameObject().activeInHierarchy() &&
                        !camera->gameObject().isDestroyed();
        // A camera already marked by activate() has its stamp and is not stamped again here.
        if (on && !camera->seenActive_) activated_.push_back(camera);
        camera->seenActive_ = on;
    }
    if (activated_.size() > 1)
        std::stable_sort(activated_.begin(), activated_.end(),
                         [](const VirtualCamera* a, const VirtualCamera* b) {
                             return Scene::comesBefore(a->gameObject(), b->gameObject());
                         });
    // Stamps grow with each call, so the last in hierarchy order gets the highest.
    for (VirtualCamera* camera : activated_) camera->stamp_ = VirtualCamera::nextActivationStamp();
    activated_.clear();

    VirtualCamera* best = nullptr;
    // With priorities 10, 10 and 5 and stamps 3, 7 and 9, the second wins: the stamp counts only
    // between equal priorities.
    for (VirtualCamera* camera : scene.listed<VirtualCamera>()) {
        if (!camera->seenActive_) continue;
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->stamp_ > best->stamp_))
            best = camera;
    }
    // The view stays where it is. liveStamp_ is kept on purpose of the test for a first camera
    // below: the next one is then blended to, not cut to.
    if (!best) {
        live_.reset();
        blending_ = false;
        return;
    }

    Camera* camera = gameObject().getComponent<Camera>();
    // Comparing stamps as well means that activating the live camera again starts a new blend.
    if (best != live_.get() || best->stamp_ != liveStamp_) {
        const bool first = !live_ && liveStamp_ == 0;
        // Blend from wherever the view is now, even from the middle of another blend.
        from_.position = transform().position();
        from_.rotation = transform().rotation();
        from_.fieldOfView = camera ? camera->fieldOfView : best->fieldOfView;
        from_.orthographicSize = camera ? camera->orthographicSize : best->orthographicSize;
        live_ = Ref<VirtualCamera>(best);
        liveStamp_ = best->stamp_;
        blendDuration_ =
            first || blendStyle == CameraBlendStyle::Cut ? 0.0f : std::max(0.0f, defaultBlendTime);
        blendTime_ = 0.0f;
        blending_ = blendDuration_ > 0.0f;
    } else if (blending_) {
        // Time starts counting on the update after the change, so the first blended frame still
        // shows the old view; a negative delta is ignored.
        blendTime_ += std::max(0.0f, deltaSeconds);
        if (blendTime_ >= blendDuration_) blending_ = false;
    }

    // Look input reaches the chosen camera alone, and before its pose is read, so it shows in this
    // frame.
    best->addLook(readAxis("Mouse X"), readAxis("Mouse Y"));
    const CameraPose target = best->pose();
    // The target is read anew each frame, so a blend follows a moving camera; from_ stays fixed.
    place(blending_ ? lerpPose(from_, target, blendWeight()) : target);
}

void CameraBrain::place(const CameraPose& pose) {
    transform().setPosition(pose.position);
    transform().setRotation(pose.rotation);
    if (Camera* camera = gameObject().getComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
        camera->orthographicSize = pose.orthographicSize;
    }
}

}  // namespace atelier
