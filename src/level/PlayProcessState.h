#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace atelier {

class EventBus;

// Base of every step of a level. A step lives only while it is current: it is created and started by
// Module_Controller, updated once per frame, and disposed when the next step replaces it. A step owns
// the subscriptions, routines and tweens it starts and releases them all in Dispose.
class PlayProcessState {
  public:
    explicit PlayProcessState(EventBus& bus) : _bus(bus) {}
    virtual ~PlayProcessState() = default;
    PlayProcessState(const PlayProcessState&) = delete;
    PlayProcessState& operator=(const PlayProcessState&) = delete;

    // Once per frame while the step is current.
    virtual void Update() = 0;
    // Once, right after creation.
    virtual void Start() {}
    // Once, when the step is replaced.
    virtual void Dispose() {}

    bool isTutorialsClosed() const { return m_isTutorialsClosed; }

  protected:
    // Shows a title on the playing screen.
    void SetTitle(const std::string& title);
    // Shows the hint hand moving between two world positions.
    void M_showTutorials(glm::vec3 startPoint, glm::vec3 endPoint);
    // Closes the hint; only the first call on a step does anything.
    void M_closeTutorials();

    EventBus& bus() const { return _bus; }

    bool m_isTutorialsClosed = false;

  private:
    EventBus& _bus;
};

// Makes fresh steps of one kind, with what they need handed to them.
class IPlayProcessStateKindFactory {
  public:
    virtual ~IPlayProcessStateKindFactory() = default;
    virtual std::unique_ptr<PlayProcessState> Create() = 0;
};

// A factory that makes each step with `make` (a callable returning the new step), which holds what the
// steps are given.
template <class Make>
class PlayProcessStateFactoryOf : public IPlayProcessStateKindFactory {
  public:
    explicit PlayProcessStateFactoryOf(Make make) : _make(std::move(make)) {}
    std::unique_ptr<PlayProcessState> Create() override { return _make(); }

  private:
    Make _make;
};

template <class Make>
std::unique_ptr<IPlayProcessStateKindFactory> MakeStateFactory(Make make) {
    return std::make_unique<PlayProcessStateFactoryOf<Make>>(std::move(make));
}

}  // namespace atelier
