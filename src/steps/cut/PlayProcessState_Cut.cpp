/*
 * Runs the cutting step from the finger, the timeline's speed messages and a progress routine. A
 * press starts ResumeIE, which swings camera and scissors in and plays from the stored resume
 * point; a release starts PauseIE, which chooses the next resume point and swings them out. The
 * speed is a base value from the timeline plus one while the finger is down, passed through
 * _playSpeed to both directors. FinishIE, started by the progress routine, the end marker or a
 * failed Start, rebuilds the model and completes the step. Routines sit in separate disposables,
 * so that a new press or release can drop the finger's routine without touching the others.
 */
#include "steps/cut/PlayProcessState_Cut.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "feedback/Module_Effect.h"
#include "level/LevelFacade.h"
#include "level/PlayerInputState.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/event_bus.h"
#include "platform/render/camera.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"
#include "steps/cut/CutTimeLineCreate.h"
#include "steps/cut/TimeLineFacade.h"

namespace atelier {

PlayProcessState_Cut::PlayProcessState_Cut(const Services& services, const Settings& settings,
                                           TimeLineFacade& timeLine, LevelFacade& levelFacade,
                                           PlayerInputState& input, Module_DataInGame& dataInGame,
                                           Module_Effect& effect, CutTimeLineCreate& levelCreate, Stage stage)
    : PlayProcessState(services.bus),
      _services(services),
      _settings(settings),
      _timeLine(timeLine),
      _levelFacade(levelFacade),
      _input(input),
      _dataInGame(dataInGame),
      _effect(effect),
      _levelCreate(levelCreate),
      _stage(std::move(stage)) {}

PlayProcessState_Cut::~PlayProcessState_Cut() = default;

TimeLineObjIndex* PlayProcessState_Cut::Avatar() const {
    return _timeLine.TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar);
}
TimeLineObjIndex* PlayProcessState_Cut::CameraLine() const {
    return _timeLine.TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Camera);
}
PlayableDirector* PlayProcessState_Cut::Director(TimeLineObjIndex* index) const {
    return index ? index->CutPlayableDirector() : nullptr;
}
Transform* PlayProcessState_Cut::FreeScissors() const {
    TimeLineObjIndex* camera = CameraLine();
    return camera ? camera->ScissorsMoved.get() : nullptr;
}
Transform* PlayProcessState_Cut::TempCameraTransform() const {
    VirtualCamera* camera = _stage.tempCamera.get();
    return camera ? &camera->transform() : nullptr;
}
Transform* PlayProcessState_Cut::Preset(std::size_t child) const {
    Transform* holder = _stage.virtualCameras.get();
    return holder && child < holder->childCount() ? &holder->child(child) : nullptr;
}
float PlayProcessState_Cut::MainFov() const {
    Camera* camera = _stage.mainCamera.get();
    return camera ? camera->fieldOfView : 60.0f;
}

void PlayProcessState_Cut::Start() {
    _levelFacade.NowPlayProcessState = PlayProcessStates::Cut;
    _dataInGame.StepComplete = false;
    SetTitle(kTitle);
    _disposable.add(_services.routines.start(ProgressIE()));
    TimeLineObjIndex* avatar = Avatar();
    if (!avatar || avatar->StartInfos().empty() || !CameraLine()) {
        // Nothing to cut along: the garment counts as cut and the level goes on.
        spdlog::error("PlayProcessState_Cut: the cutting timelines are missing or have no cut line; the "
                      "step ends at once");
        StartFinish();
        return;
    }
    // The first press has no earlier pause to take a resume point from, so it gets the start of
    // the first line.
    TakePoint(0);
    if (Transform* camera = TempCameraTransform()) {
        camera->setLocalPosition({0.0f, 1.2f, -2.0f});
        camera->setLocalEulerAngles({6.0f, 0.0f, 0.0f});
    }
    // The reset comes before Subscribe, so the changes it makes do not reach this step's press and
    // release handlers.
    _input.Reset();
    Subscribe();
    bus().publish(Event_PromptState{true});
}

// Copies the start of line k into the resume point; with three lines, k = 5 gives the last one,
// index 2. The avatar must exist and have at least one line, as Start checks, because size() - 1
// would wrap round on an empty list.
void PlayProcessState_Cut::TakePoint(std::size_t k) {
    const auto points = Avatar()->StartInfos();
    const TimeLineConfig::SinglePointInfo& point = points[std::min(k, points.size() - 1)];
    _tempCameraPos = point.CameraPos;
    _tempCameraRot = point.CameraRot;
    _tempCameraFov = point.CameraFov;
    _tempScissorsPos = point.ScissorsPos;
    _tempScissorsRot = point.ScissorsRot;
    _handleOutTime = point.Time;
}

// Counts the lines whose start the clock has reached, the exact moment included: starts at 0, 2
// and 5 with the clock at 2 give 2. The result is also the index of the next line to come.
int PlayProcessState_Cut::PointsPassed() const {
    const float clock = _timeLine.Time();
    int n = 0;
    TimeLineObjIndex* avatar = Avatar();
    if (!avatar) return 0;
    for (const auto& point : avatar->StartInfos()) n += point.Time <= clock;
    return n;
}

void PlayProcessState_Cut::Subscribe() {
    _input.HandleEnter.subscribeChanges([this](const bool& down) {
        if (down) OnPress();
    }) | addTo(_disposable);
    _input.HandleOut.subscribeChanges([this](const bool& up) {
        if (up) OnRelease();
    }) | addTo(_disposable);
    bus().subscribe<Event_TimelineSpeedChange>([this](const Event_TimelineSpeedChange& message) {
        // A base of 0 means that the cut moves only while the finger is down; a base of 1 carries
        // it along without the finger, as between lines.
        _baseSpeed = message.speed;
        if (std::abs(message.speed) < 0.1f && !_input.HandleStay.value())
            if (TimeLineObjIndex* camera = CameraLine()) camera->ShowEffect(false);
        if (std::abs(_baseSpeed - 1.0f) < 0.1f) _effect.Create(Module_Effect::EffectType::Words, 0.0f);
    }) | addTo(_disposable);
    bus().subscribe<Event_TimeLineEnd>([this](const Event_TimeLineEnd&) {
        // The progress routine may have started the finish already, and the model must not be
        // rebuilt twice.
        if (_success) return;
        _handleDisposable.clear();
        StartFinish();
    }) | addTo(_disposable);
    bus().subscribe<Event_TimeLineSingleEnd>([this](const Event_TimeLineSingleEnd&) {
        // Only a line that was finishing by itself is stopped here; with the finger down the cut
        // runs on through the marker.
        if (!forcePlayTimeLine) return;
        forcePlayTimeLine = false;
        if (PlayableDirector* avatar = Director(Avatar()); avatar && avatar->graphValid())
            avatar->setRootSpeed(0.0);
    }) | addTo(_disposable);
    _playSpeed.subscribeChanges([this](const float& value) { ApplySpeed(value); }) | addTo(_disposable);
}

void PlayProcessState_Cut::ApplySpeed(float value) {
    // Until the first resume has set _startCut, speeds are ignored, so the timelines do not move
    // during the first swing in. While a line finishes by itself, ForcePlayTimeLine alone sets the
    // avatar's speed.
    if (forcePlayTimeLine || !_startCut) return;
    PlayableDirector* camera = Director(CameraLine());
    if (!camera || !camera->graphValid()) return;
    // Base 1 plus a held finger makes 2, which is capped to 1, so holding between lines is no
    // faster than letting go; base 0 without a finger gives 0 and stops both directors.
    const double speed = std::min(value, 1.0f) * _settings.CutSpeed;
    camera->setRootSpeed(speed);
    if (PlayableDirector* avatar = Director(Avatar())) avatar->setRootSpeed(speed);
}

void PlayProcessState_Cut::OnPress() {
    OnFinger(true);
}

void PlayProcessState_Cut::OnRelease() {
    OnFinger(false);
}

// A press resumes the cut and a release pauses it, unless a line is finishing by itself; either way the
// cut effect and the prompt follow the finger.
void PlayProcessState_Cut::OnFinger(bool down) {
    if (_success) return;
    if (!forcePlayTimeLine) {
        // Drops a resume or pause still under way, so that the two do not work on the same camera
        // and scissors.
        _handleDisposable.clear();
        _handleDisposable.add(_services.routines.start(down ? ResumeIE() : PauseIE()));
    }
    if (TimeLineObjIndex* camera = CameraLine()) camera->ShowEffect(down);
    bus().publish(Event_PromptState{!down});
}

void PlayProcessState_Cut::Update() {
    // During a forced finish the speed is left alone, or the lifted finger would write over it.
    if (forcePlayTimeLine || _success) return;
    _playSpeed = _baseSpeed + (_input.HandleStay.value() ? 1.0f : 0.0f);
}

void PlayProcessState_Cut::ForcePlayTimeLine(bool bo) {
    forcePlayTimeLine = bo;
    // Only the avatar is driven: the line is finished on the garment while the camera and scissors
    // swing out.
    if (PlayableDirector* avatar = Director(Avatar())) avatar->setRootSpeed(bo ? _settings.CutSpeed : 0.0);
}

Routine PlayProcessState_Cut::ProgressIE() {
    _dataInGame.Process = 0;
    while (true) {
        const float total = _timeLine.AllTime();
        // A timeline of no length counts as complete, which also avoids dividing by zero.
        const float p = total > 0.0f ? _timeLine.Time() / total * 100.0f : 100.0f;
        // The figure climbs one step per tick, at most about 20 a second, so a jump of the clock
        // from 10 to 30 percent takes about a second to show.
        if (p > static_cast<float>(_dataInGame.Process.value())) _dataInGame.Process = _dataInGame.Process + 1;
        // With a timeline of 10 seconds the step ends once the clock is past 9.8.
        if (p > kEndShare && !_success) {
            _handleDisposable.clear();
            _effect.Create(Module_Effect::EffectType::Words, 0.0f);
            StartFinish();
            _dataInGame.Process = 100;
            co_return;
        }
        co_await seconds(kProgressTick);
    }
}

Routine PlayProcessState_Cut::ResumeIE() {
    // A press eases into the temporary camera over half a second, while a release sets this to 0
    // and switches at once.
    if (CameraBrain* brain = _stage.brain.get()) brain->defaultBlendTime = 0.5f;
    if (VirtualCamera* camera = _stage.tempCamera.get()) camera->activate();
    _pathDisposable.clear();
    if (Transform* scissors = FreeScissors(); scissors && _stage.controlObjs)
        _pathDisposable.add(_services.routines.start(MoveInIE({scissors, _tempScissorsPos, _tempScissorsRot,
                                                               _stage.controlObjs.get(), false,
                                                               _settings.EnterPathTime})));
    if (Transform* camera = TempCameraTransform(); camera && _stage.tempCameraParent)
        _pathDisposable.add(_services.routines.start(MoveInIE({camera, _tempCameraPos, _tempCameraRot,
                                                               _stage.tempCameraParent.get(), true,
                                                               _settings.EnterPathTime})));
    // The wait is slightly longer than the path, so both swings have time to arrive before the
    // timeline takes over.
    co_await seconds(_settings.EnterPathTime + 0.05);

    // The clock is placed before the director plays; after a release between lines this skips
    // ahead to the next line's start.
    _timeLine.SetTime(_handleOutTime);
    if (TimeLineObjIndex* camera = CameraLine()) {
        camera->AddCameraTrack(_stage.brain);
        if (Transform* scissors = camera->Scissors()) scissors->gameObject().setActive(true);
        if (PlayableDirector* director = camera->CutPlayableDirector()) director->play();
    }
    co_await nextFrame();

    // Cleared only when the resume is complete. A release during the swing in still finds the flag
    // set, and PauseIE goes on counting the line that was about to start.
    needAddOneIndex = false;
    // The free pair is hidden a frame after the timeline's own pair is shown, so the scissors do
    // not vanish during the exchange.
    if (Transform* scissors = FreeScissors()) scissors->gameObject().setActive(false);
    _startCut = true;
    // The small change makes _playSpeed notify ApplySpeed now that _startCut is set, since a speed
    // written earlier was ignored. The extra 0.01 does no harm to a running cut, as the speed is
    // capped at 1, and Update writes the plain value again.
    _playSpeed = _playSpeed + 0.01f;
    co_await nextFrame();
}

// Where the next press resumes: the next line's start after a release between lines (or while a line
// finishes by itself), else exactly where the cut stands. False: the last line finishes by itself and the
// cut ends with it, so nothing more is to be done.
bool PlayProcessState_Cut::PlaceResumePoint(int n, int count, bool forced, float clock) {
    Transform* camera = TempCameraTransform();
    // After the last line nothing is left to jump to: the closing stretch resumes where it stands.
    const bool pastLastLine = !forced && _baseSpeed != 0.0f && n == count;
    if ((forced || _baseSpeed != 0.0f) && !pastLastLine) {
        // The clock has not reached the next line yet, so PointsPassed will not count it; the flag
        // makes a following pause add it.
        needAddOneIndex = true;
        // The last line finishes by itself and the cut ends with it.
        if (forced && n == count) return false;
        // Counting from 0, index n is the line after the n already started: with three lines and n
        // = 1 it is the second.
        TakePoint(static_cast<std::size_t>(n == count ? count - 1 : n));
        // The temporary camera takes over the view on screen, position, turn and field of view, so
        // that the switch to it is not seen and the swing out begins from there.
        if (Transform* brain = _stage.brain ? &_stage.brain->transform() : nullptr; brain && camera) {
            camera->setPosition(brain->position());
            camera->setRotation(brain->rotation());
        }
        if (VirtualCamera* temp = _stage.tempCamera.get()) temp->fieldOfView = MainFov();
    } else {
        needAddOneIndex = pastLastLine;
        if (Transform* brain = _stage.brain ? &_stage.brain->transform() : nullptr) {
            _tempCameraPos = brain->position();
            _tempCameraRot = brain->eulerAngles();
            if (camera) {
                camera->setPosition(_tempCameraPos);
                camera->setRotation(brain->rotation());
            }
        }
        _tempCameraFov = MainFov();
        if (VirtualCamera* temp = _stage.tempCamera.get()) temp->fieldOfView = _tempCameraFov;
        TimeLineObjIndex* line = CameraLine();
        if (Transform* blade = line ? line->Blade() : nullptr) {
            // The free scissors take the place of the timeline's blade, which is about to be
            // hidden; the same pose is kept as the target of the next swing in.
            _tempScissorsPos = blade->position();
            _tempScissorsRot = blade->eulerAngles();
            if (Transform* scissors = FreeScissors()) {
                scissors->setPosition(_tempScissorsPos);
                scissors->setRotation(blade->rotation());
            }
        }
        _handleOutTime = clock;
    }
    return true;
}

Routine PlayProcessState_Cut::PauseIE() {
    if (!Avatar()) co_return;
    // Kept because PlaceResumePoint may change the flag, and the choice of how the scissors return
    // needs the value from before.
    const bool oldNeedAddOne = needAddOneIndex;
    const auto points = Avatar()->StartInfos();
    const int count = static_cast<int>(points.size());
    // With three lines, one passed and the flag set, n is 2: the second line counts as the current
    // one although its start has not been reached. The cap keeps n - 1 a valid index.
    const int n = std::min(PointsPassed() + (needAddOneIndex ? 1 : 0), count);
    const float clock = _timeLine.Time();
    // Past the last line the garment is cut: the closing stretch plays on by itself and ends the step,
    // rather than stopping short of the end with nothing left on the garment to cut.
    if (_baseSpeed != 0.0f && PointsPassed() == count) co_return;
    // This must come before the forced finish: ApplySpeed ignores changes once the flag is set, so
    // both directors are stopped here and ForcePlayTimeLine then starts the avatar alone.
    _playSpeed = 0.0f;

    bool forced = false;
    if (_baseSpeed == 0.0f && n >= 1) {
        // For a line ending at 4.0 with the clock at 3.8, 0.2 seconds are left; if IgnoreTime were
        // 0.5, the line would finish by itself. Zero or less means the line is already over.
        const float left = points[static_cast<std::size_t>(n - 1)].EndTime - clock;
        if (left > 0.0f && left < _settings.IgnoreTime) {
            // From here on the line counts as done, so the tests of _baseSpeed below treat this
            // release like one between lines.
            _baseSpeed = 1.0f;
            ForcePlayTimeLine(true);
            forced = true;
        }
    }
    Transform* camera = TempCameraTransform();
    // While pathMoving is set the stored resume point is kept, because the camera and scissors are
    // not at a place where the cut stood. When the last line finishes by itself, the pause ends
    // here and nothing swings out.
    if (!pathMoving && !PlaceResumePoint(n, count, forced, clock)) co_return;
    if (TimeLineObjIndex* line = CameraLine()) {
        if (PlayableDirector* director = line->CutPlayableDirector()) director->stop();
        if (Transform* scissors = line->Scissors()) scissors->gameObject().setActive(false);
    }
    if (CameraBrain* brain = _stage.brain.get()) brain->defaultBlendTime = 0.0f;
    if (VirtualCamera* temp = _stage.tempCamera.get()) temp->activate();
    // The earlier swings are dropped first, or two routines would pull the same camera or scissors
    // towards different places.
    _pathDisposable.clear();
    Transform* overview = Preset(static_cast<std::size_t>(CameraType::Game_FocusWomanDefault));
    if (camera && overview && _stage.tempCameraParent)
        _pathDisposable.add(_services.routines.start(MoveOutIE({camera, overview->position(),
                                                                overview->eulerAngles(),
                                                                _stage.tempCameraParent.get(), true,
                                                                _settings.OutPathTime})));
    Transform* scissors = FreeScissors();
    Transform* holder = _stage.controlObjs.get();
    if (!scissors || !holder) co_return;
    // After a release within a line the scissors were put at the blade and swing back from there,
    // and so does a pair whose swing in had not completed. After a release between lines they were
    // not moved to the blade, so they are set straight at their rest.
    if (oldNeedAddOne || std::abs(_baseSpeed - 1.0f) > 0.1f) {
        // The rest pose is stored relative to the tool holder, while the move gets world values,
        // as it does for the camera's overview.
        const Vector3 rest = holder->transformPoint(_settings.StartPos_Scissors);
        const Vector3 restRot =
            rotationToEuler(holder->rotation() * eulerToRotation(_settings.StartRot_Scissors));
        _pathDisposable.add(_services.routines.start(
            MoveOutIE({scissors, rest, restRot, holder, false, _settings.OutPathTime})));
    } else {
        scissors->setParent(holder, false);
        scissors->setLocalPosition(_settings.StartPos_Scissors);
        scissors->setLocalEulerAngles(_settings.StartRot_Scissors);
        scissors->gameObject().setActive(true);
    }
}

void PlayProcessState_Cut::StartFinish() {
    // Kept with the step's own routines rather than the finger's, so clearing _handleDisposable
    // does not stop the finish.
    _disposable.add(_services.routines.start(FinishIE()));
}

Routine PlayProcessState_Cut::FinishIE() {
    // Set before anything else: from now on the finger, Update and the end marker do nothing, and
    // the progress routine starts no second finish.
    _success = true;
    TimeLineObjIndex* camera = CameraLine();
    Transform* blade = camera ? camera->Blade() : nullptr;
    // The free pair takes the blade's place while the camera timeline still exists to give it.
    if (Transform* scissors = FreeScissors(); scissors && blade) {
        scissors->setPosition(blade->position());
        scissors->setRotation(blade->rotation());
    }
    _handleOutTime = _timeLine.Time();
    _levelCreate.TimeLineDestroy();
    for (TimeLineObjIndex* index : {Avatar(), camera})
        if (PlayableDirector* director = Director(index)) director->stop();
    co_await nextFrame();

    // The pair hangs under the old model, which goes when the rebuild succeeds, so both timelines
    // are looked up again after the frame and skipped if already destroyed. If the rebuild failed,
    // they are removed here.
    for (TimeLineObjIndex* index : {Avatar(), CameraLine()})
        if (index && !index->gameObject().isDestroyed()) _services.scene.destroy(index->gameObject());
    bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 1.0f});
    co_await nextFrame();
    // Heard at once by the playing screen, which may end the step: nothing of it is touched after this.
    _dataInGame.StepComplete = true;
}

void PlayProcessState_Cut::Dispose() {
    // The routines and subscriptions go first, so that none of them starts a new swing after the
    // holder's tweens are killed below.
    _disposable.clear();
    _pathDisposable.clear();
    _handleDisposable.clear();
    // A swing cut off by the end of the step leaves its pivot turned: the tool holder is put back unturned
    // for the tools of the steps that follow.
    if (Transform* holder = _stage.controlObjs.get()) {
        // The tween is killed before the rotation is reset, or it would go on turning the holder.
        _services.tweens.killTarget(holder);
        holder->setLocalRotation(glm::identity<Quaternion>());
    }
    // The free scissors slide off to the side; the tool holder itself stays where the next step expects it.
    if (Transform* scissors = FreeScissors()) _services.tweens.start(moveLocalX(*scissors, 1.0f, 0.2));
    bus().publish(Event_PromptState{false});
}

}  // namespace atelier
