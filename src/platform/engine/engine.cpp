#include "platform/engine/engine.h"

namespace atelier {

Engine::Engine(std::uint64_t seed) : scene_(std::make_unique<Scene>()), random_(seed) {
    panels_ = std::make_unique<PanelManager>(*scene_);
    pointerSwitch_.target = &idlePointer_;
}

Engine::~Engine() {
    shutdown();
}

void Engine::setPointer(IPointerDevice* device) {
    pointerSwitch_.target = device ? device : &idlePointer_;
}

void Engine::setTraceOutput(TraceSink::Output output) {
    trace_.setOutput(std::move(output));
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
    scenes_.update();
    timers_.runTimers();
    routines_.runRoutines();
    // Services may be added while ticking (a scene activating): walk by index.
    for (std::size_t i = 0; i < lifecycles_.size(); ++i) lifecycles_[i]->tickAll();
    timers_.runEveryFrame();
    scene_->updateComponents();
    tweens_.update();
    scene_->flushDestroyed();
    panels_->collectClosed();
    if (display_ && (renderEveryFrame_ || renderRequested_)) {
        renderRequested_ = false;
        overlay_.clear();
        panels_->draw(overlay_);
        display_->drawFrame(background_, overlay_);
        if (frameDrawn_) frameDrawn_(*display_);
        display_->present();
    }
    routines_.runEndOfFrame();
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (auto it = lifecycles_.rbegin(); it != lifecycles_.rend(); ++it) (*it)->disposeAll();
    lifecycles_.clear();
    panels_->closeAll();
    panels_->collectClosed();
    scene_->flushDestroyed();
}

}  // namespace atelier
