/*
 * Checks the life of the play steps under the controller: which step is current, in what order
 * steps are disposed, created and started, and what happens when a kind is refused or a step is
 * replaced during its own call. Recording factories registered by kind make steps that write to a
 * shared log, while the controller's own account of its changes is collected from the engine's
 * trace. Tests change the state directly or through bus events and compare the log and the trace
 * with exact lists.
 */
#include "level/Module_Controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

// A step that writes its life into a shared log and listens to the bus while it is current.
class RecordingState : public PlayProcessState {
  public:
    // The number after "#" tells apart steps of one kind, so the log shows whether a step was made
    // anew. The log is held by reference and must outlive the step.
    RecordingState(EventBus& bus, std::vector<std::string>& log, std::string name, int id)
        : PlayProcessState(bus), _log(log), _name(std::move(name) + "#" + std::to_string(id)) {
        _log.push_back("create " + _name);
    }
    // The step subscribes here and not in the constructor, so it hears the bus only once it has
    // been started.
    void Start() override {
        _log.push_back("start " + _name);
        bus().subscribe<Event_ChangeTitle>([this](const Event_ChangeTitle& m) {
            _log.push_back(_name + " hears " + m.Title);
        }) | addTo(_disposables);
    }
    void Update() override { ++updates; }
    void Dispose() override {
        _log.push_back("dispose " + _name);
        // The subscription ends at disposal, not at destruction, because a replaced step can stay
        // in memory until the next frame and must be silent by then.
        _disposables.clear();
    }
    // These three forward to helpers inherited from PlayProcessState, so that a test can call them
    // from outside the step.
    void title(const std::string& t) { SetTitle(t); }
    void closeHint() { M_closeTutorials(); }
    void showHint() { M_showTutorials({1, 2, 3}, {4, 5, 6}); }
    int updates = 0;

  private:
    std::vector<std::string>& _log;
    std::string _name;
    CompositeDisposable _disposables;
};

class RecordingFactory : public IPlayProcessStateKindFactory {
  public:
    RecordingFactory(EventBus& bus, std::vector<std::string>& log, std::string name)
        : _bus(bus), _log(log), _name(std::move(name)) {}
    std::unique_ptr<PlayProcessState> Create() override {
        // Counts per factory and increments first, so the first step is "#1" and "Changing#2" is
        // the second one this factory made.
        return std::make_unique<RecordingState>(_bus, _log, _name, ++_made);
    }

  private:
    EventBus& _bus;
    std::vector<std::string>& _log;
    std::string _name;
    int _made = 0;
};

struct ControllerTest : ::testing::Test {
    // Members are destroyed in reverse order: the controller goes first, then the factory it
    // refers to, then the log and the engine whose bus the steps use. Keep that order when adding
    // members.
    Engine engine;
    std::vector<std::string> log;
    std::vector<std::string> steps;
    std::unique_ptr<PlayProcessStateFactory> factory;
    std::unique_ptr<Module_Controller> controller;

    void SetUp() override {
        factory = std::make_unique<PlayProcessStateFactory>();
        // Three kinds are registered; the others have no factory, which the test of refused kinds
        // relies on.
        factory->Add(PlayProcessStates::Start,
                     std::make_unique<RecordingFactory>(engine.bus(), log, "Start"));
        factory->Add(PlayProcessStates::Changing,
                     std::make_unique<RecordingFactory>(engine.bus(), log, "Changing"));
        factory->Add(PlayProcessStates::Makeup,
                     std::make_unique<RecordingFactory>(engine.bus(), log, "Makeup"));
        // Set before Initialize, which enters Start at once; set later, it would miss that first
        // "@step" line.
        engine.setTraceOutput([this](std::string_view type, const nlohmann::ordered_json& fields) {
            if (type == "@step") steps.push_back(fields["state"].get<std::string>());
        });
        controller = std::make_unique<Module_Controller>(*factory, engine.timers(), engine.trace());
        controller->Initialize();
    }
    // The cast holds because the registered factories make nothing but RecordingState. Fetch the
    // step anew after each ChangeState, since an old reference means the replaced step.
    RecordingState& current() { return static_cast<RecordingState&>(*controller->CurrentState()); }
};

TEST_F(ControllerTest, EntersStartAndUpdatesWhateverStepIsCurrentEveryFrame) {
    EXPECT_EQ(log, (std::vector<std::string>{"create Start#1", "start Start#1"}));
    EXPECT_EQ(controller->CurrentKind(), PlayProcessStates::Start);
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(current().updates, 3);
    controller->ChangeState(PlayProcessStates::Makeup);
    engine.runFrame(1.0 / 60.0);
    // Makeup is a new object whose count began at 0, so 1 means that the frame reached it and that
    // the change itself did not update it.
    EXPECT_EQ(current().updates, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"Start", "Makeup"}));
}

TEST_F(ControllerTest, OldStepIsDisposedBeforeTheNewOneIsCreatedEvenForTheSameKind) {
    controller->ChangeState(PlayProcessStates::Changing);
    // Asking for the kind that is already current is not skipped: Changing#1 is disposed and
    // Changing#2 takes its place.
    controller->ChangeState(PlayProcessStates::Changing);
    EXPECT_EQ(log, (std::vector<std::string>{"create Start#1", "start Start#1", "dispose Start#1",
                                             "create Changing#1", "start Changing#1", "dispose Changing#1",
                                             "create Changing#2", "start Changing#2"}));
}

TEST_F(ControllerTest, DisposedStepHearsNothingMore) {
    controller->ChangeState(PlayProcessStates::Makeup);
    Event_ChangeTitle title;
    title.Title = "A";
    engine.bus().publish(title);
    controller->ChangeState(PlayProcessStates::Changing);
    title.Title = "B";
    engine.bus().publish(title);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Makeup#1 hears A"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Makeup#1 hears B"), 0);
    // Shows that B really was delivered, so the silence of Makeup#1 comes from its disposal and
    // not from a lost event.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Changing#1 hears B"), 1);
}

TEST_F(ControllerTest, StepMayBeReplacedFromInsideItsOwnHandler) {
    controller->ChangeState(PlayProcessStates::Makeup);
    auto advance = engine.bus().subscribe<Event_CloseTutorialsPanel>(
        [this](const Event_CloseTutorialsPanel&) { controller->ChangeState(PlayProcessStates::Changing); });
    // The call publishes the close event, whose handler changes the state and disposes this very
    // step while its method is still running. The object must therefore stay in memory until the
    // call has returned.
    current().closeHint();  // the step's own call ends up replacing it
    EXPECT_EQ(controller->CurrentKind(), PlayProcessStates::Changing);
    engine.runFrame(1.0 / 60.0);  // the replaced step is released here, with nothing of it on the stack
    EXPECT_EQ(current().updates, 1);
}

TEST_F(ControllerTest, RefusedKindsStopTheChangeAndKeepTheCurrentStep) {
    for (auto kind :
         {PlayProcessStates::Decal, PlayProcessStates::PaintWithMask, PlayProcessStates::Band,
          PlayProcessStates::Cut, static_cast<PlayProcessStates>(19), static_cast<PlayProcessStates>(-1)}) {
        // ChangeState answers a refusal with false, where the factory's CreateState throws. As a
        // change normally disposes the old step before creating the new one, the refusal has to be
        // settled before that disposal.
        EXPECT_FALSE(controller->ChangeState(kind)) << static_cast<int>(kind);
        EXPECT_FALSE(factory->RefusalReason(kind).empty());
        EXPECT_THROW(factory->CreateState(kind), StepKindRefused);
    }
    EXPECT_EQ(controller->CurrentKind(), PlayProcessStates::Start);
    EXPECT_NE(factory->RefusalReason(PlayProcessStates::Band).find("Band"), std::string::npos);
    // A refused change leaves no line in the trace either.
    EXPECT_EQ(steps, std::vector<std::string>{"Start"});
}

TEST_F(ControllerTest, StepHelpersPublishTitleHintAndCloseTheHintOnce) {
    std::vector<std::string> seen;
    CompositeDisposable subs;
    engine.bus().subscribe<Event_ChangeTitle>([&](const Event_ChangeTitle& m) {
        seen.push_back("title " + m.Title);
    }) | addTo(subs);
    engine.bus().subscribe<Event_OpenTutorialsPanel>([&](const Event_OpenTutorialsPanel& m) {
        // Reads z of the start point and x of the end point, 3 and 4 from showHint, so swapped
        // points or axes would show. std::to_string writes six decimals.
        seen.push_back("open " + std::to_string(m.m_StartPointWorld.z) + " " +
                       std::to_string(m.m_EndPointWorld.x));
    }) | addTo(subs);
    engine.bus().subscribe<Event_CloseTutorialsPanel>([&](const Event_CloseTutorialsPanel&) {
        seen.push_back("close");
    }) | addTo(subs);
    current().title("剪裁");
    current().showHint();
    current().closeHint();
    current().closeHint();
    current().closeHint();
    // Three calls publish one event, because the step remembers that its hint is closed. The
    // memory belongs to the step and not to the controller, so the next step publishes a "close"
    // of its own.
    EXPECT_TRUE(current().isTutorialsClosed());
    controller->ChangeState(PlayProcessStates::Makeup);
    EXPECT_FALSE(current().isTutorialsClosed()) << "a new step starts with the hint not closed";
    current().closeHint();
    EXPECT_EQ(seen, (std::vector<std::string>{"title 剪裁", "open 3.000000 4.000000", "close", "close"}));
}

}  // namespace
}  // namespace atelier
