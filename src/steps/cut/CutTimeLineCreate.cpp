/*
 * Builds the avatar and camera timelines for a cut and, when the cut is over, swaps the model for
 * one in the cut garment. CreateCutTimeLine makes the avatar first, lays its lines on the garment,
 * then makes the camera, whose set-up calls back to add the free scissors. Both hang under the
 * model's transform, and the tool holder is remembered beforehand because the callback needs it.
 * TimeLineDestroy asks for the new model over the event bus and moves it to the old one's place.
 */
#include "steps/cut/CutTimeLineCreate.h"

#include <cstdlib>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "platform/core/event_bus.h"
#include "platform/scene/scene.h"
#include "shared/events/ResourceEvents.h"
#include "steps/cut/CutLinesOnGarment.h"
#include "steps/cut/TimeLineFacade.h"

namespace atelier {

bool CutTimeLineCreate::CreateCutTimeLine(Transform* controlObjs) {
    _controlObjs = Ref<Transform>(controlObjs);
    Transform* self = _facade.SelfTransform();
    ModelView* model = _modelFacade.View(0);
    if (!self || !model) {
        spdlog::error("LevelCreate: the cut has no {}; no timeline is made", self ? "model" : "timeline holder");
        return false;
    }
    // The pair stands on the model, so its lines stay on the garment when the stage lifts her to the play
    // height (which happens after the step is built).
    _pairParent = Ref<Transform>(&model->M_SelfTransform());
    // The sign is dropped for the names: index 7 or -7 gives a name ending in 7. TimeLineDestroy
    // uses the negative of the same number to ask for the cut garment.
    const int cloth = std::abs(_levelFacade.M_LevelConfigUseLevelOffset(0, _levelFacade.m_IsVipLevel()).ClothIndex);
    const std::string number = std::to_string(cloth);
    if (!CreateOne(kAvatarPrefix + number)) return false;
    DressAvatar();
    return CreateOne(kCameraPrefix + number) != nullptr;
}

TimeLineObjIndex* CutTimeLineCreate::CreateOne(const std::string& name) {
    GameObject* object = _loader.instantiate(name, _services.scene, _pairParent.get());
    if (!object) {
        spdlog::error("LevelCreate: there is no timeline \"{}\"", name);
        return nullptr;
    }
    object->setName(name);
    object->transform().setLocalPosition({0, 0, 0});
    object->transform().setLocalRotation(glm::identity<Quaternion>());
    auto& index = object->addComponent<TimeLineObjIndex>(_services.timeLine);
    try {
        // A timeline that rejects its set-up with invalid_argument is logged and reported as null,
        // so the exception does not leave level construction.
        index.SetUp(_facade, [this](TimeLineObjIndex& camera) { EndCreateCutTimeLine(camera); });
    } catch (const std::invalid_argument& error) {
        spdlog::error("LevelCreate: timeline \"{}\": {}", name, error.what());
        return nullptr;
    }
    return &index;
}

void CutTimeLineCreate::EndCreateCutTimeLine(TimeLineObjIndex& camera) {
    Transform* holder = _controlObjs.get();
    GameObject* scissors = _loader.instantiate(kScissors, _services.scene, holder);
    // Without scissors the camera's reference stays unset, and the cutting state leaves out the
    // moves of the free pair.
    if (!scissors) {
        spdlog::error("LevelCreate: there are no scissors \"{}\" for the cut", kScissors);
        return;
    }
    camera.ScissorsMoved = Ref<Transform>(&scissors->transform());
}

void CutTimeLineCreate::DressAvatar() {
    TimeLineObjIndex* avatar = _facade.TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar);
    if (ModelView* model = _modelFacade.View(0); avatar && model) LayLinesOnGarment(*avatar, *model);
}

void CutTimeLineCreate::TimeLineDestroy() {
    ModelView* old = _modelFacade.View(0);
    const bool vip = _levelFacade.m_IsVipLevel();
    const CharacterLook look = _levelFacade.M_CharacterConfigUseLevelOffset(0, vip);
    Event_Res_CreateModel message;
    message.m_ModelIndex.m_ClothIndex = -std::abs(_levelFacade.M_LevelConfigUseLevelOffset(0, vip).ClothIndex);
    message.m_ModelIndex.m_BodySkinIndex = look.skin;
    message.m_ModelIndex.m_FaceSkinIndex = look.skin;
    message.m_ModelIndex.m_HairIndex = look.hair;
    message.m_ModelIndex.m_EyesIndex = look.eyes;
    message.m_ModelIndex.m_Target = 0;
    // Parent and placement are read before the message goes out, while the old model is still the
    // one in view 0.
    Transform* parent = old ? old->M_SelfTransform().parent() : nullptr;
    const Vector3 at = old ? old->M_SelfTransform().localPosition() : Vector3(0.0f);
    const Quaternion turn = old ? old->M_SelfTransform().localRotation() : glm::identity<Quaternion>();
    _services.timeLine.bus.publish(message);
    ModelView* cut = _modelFacade.View(0);
    // The new model must be in view 0 by the time publish returns. If the view is empty or
    // unchanged, the method leaves before the old model is destroyed.
    if (!cut || cut == old) {
        spdlog::error("LevelCreate: the model could not be rebuilt in the cut garment; it keeps the uncut one");
        return;
    }
    // The parent is set first because the position and rotation that follow are relative to it.
    cut->M_SelfTransform().setParent(parent, false);
    cut->M_SelfTransform().setLocalPosition(at);
    cut->M_SelfTransform().setLocalRotation(turn);
    if (old) _services.scene.destroy(old->gameObject());
    _services.timeLine.bus.publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 0.0f});
}

}  // namespace atelier
