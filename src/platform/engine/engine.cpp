/*
 * Ties the platform's facilities together and drives them one frame at a time. runFrame() advances
 * the clock first, because timers, routines and tweens share it and physics and cameras take their
 * delta from it; input and game logic follow, and drawing comes near the end. The setters swap the
 * display, pointer device or trace output behind facilities that stay the same objects. shutdown()
 * ends the services before it closes the panels.
 */
#include "platform/engine/engine.h"

#include "platform/camera/camera_brain.h"
#include "platform/render/screen.h"

namespace atelier {

// physics_ can take *scene_ here because scene_ is declared before it, and members are built in
// declaration order.
Engine::Engine(std::uint64_t seed)
    : scene_(std::make_unique<Scene>()), physics_(std::make_unique<PhysicsWorld>(*scene_)), random_(seed) {
    panels_ = std::make_unique<PanelManager>(*scene_);
    // Particles and effect animations run on the game clock and draw their seeds from the game's random.
    scene_->setTimeSource(&clock_, &random_);
    // The switch forwards to its target without a null check, so it needs one before the first
    // frame.
    pointerSwitch_.target = &idlePointer_;
    audio_.setDevice(&audioRecorder_);
    haptics_.setDevice(&hapticRecorder_);
}

Engine::~Engine() {
    // Runs while every member still exists, so a service's Dispose() can still use them.
    shutdown();
    Screen::reset();
}

void Engine::setDisplay(IDisplay* display) {
    display_ = display;
    graphics_.setDisplay(display);
    if (display) Screen::setSize(display->viewSize());
}

void Engine::setPointer(IPointerDevice* device) {
    pointerSwitch_.target = device ? device : &idlePointer_;
}

void Engine::setTraceOutput(TraceSink::Output output) {
    trace_.setOutput(std::move(output));
    // Without an enabled output the observers are removed, and publish() then skips building the
    // JSON fields.
    if (!trace_.enabled()) {
        bus_.setObserver(nullptr);
        panels_->setObserver(nullptr);
        return;
    }
    bus_.setObserver(
        [this](std::string_view type, const nlohmann::ordered_json& fields) { trace_.emit(type, fields); });
    panels_->setObserver([this](std::string_view action, const std::string& panel, UILevel level) {
        nlohmann::ordered_json fields;
        fields["action"] = std::string(action);
        fields["panel"] = panel;
        fields["level"] = std::string(enumName(level));
        trace_.emit("@panel", fields);
    });
}

void Engine::runFrame(double unscaledDelta) {
    clock_.beginFrame(unscaledDelta);
    pointerSwitch_.refresh();
    // The UI takes its presses first, on the canvas of this frame's view.
    panels_->setScreenSize(display_ ? display_->viewSize() : glm::ivec2(720, 1280));
    panels_->routePointer(pointerSwitch_.current());
    audio_.update(unscaledDelta);
    scenes_.update();
    timers_.runTimers();
    routines_.runRoutines();
    // Services may be added while ticking (a scene activating): walk by index.
    for (std::size_t i = 0; i < lifecycles_.size(); ++i) lifecycles_[i]->tickAll();
    timers_.runEveryFrame();
    scene_->updateComponents();
    tweens_.update();
    physics_->step(clock_.delta());
    CameraBrain::updateAll(*scene_, clock_.delta());
    panels_->updateLayout();
    scene_->flushDestroyed();
    panels_->collectClosed();
    if (display_ && (renderEveryFrame_ || renderRequested_)) {
        // Reset before drawing, so a request made by the frame-drawn hook counts for the next
        // frame. Without a display a request stays pending.
        renderRequested_ = false;
        overlay_.clear();
        panels_->draw(overlay_);
        if (showHapticPulse_) haptics_.drawPulse(overlay_);
        Screen::setSize(display_->viewSize());  // a window may have been resized
        display_->drawFrame(scene_.get(), background_, overlay_);
        if (frameDrawn_) frameDrawn_(*display_);
        display_->present();
    }
    routines_.runEndOfFrame();
}

void Engine::shutdown() {
    if (shutDown_) return;
    // Set before the services are disposed, so a nested call returns at once.
    shutDown_ = true;
    for (auto it = lifecycles_.rbegin(); it != lifecycles_.rend(); ++it) (*it)->disposeAll();
    lifecycles_.clear();
    panels_->closeAll();
    panels_->collectClosed();
    scene_->flushDestroyed();
}

}  // namespace atelier
