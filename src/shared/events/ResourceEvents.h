#pragma once
// Messages about resources, the model character and cinematics.
#include "platform/trace/trace_fields.h"
#include "shared/records/CameraType.h"
#include "shared/records/ModelAnimatorStates.h"
#include "shared/records/ModelIndex.h"

namespace atelier {

// Assemble a character with this look into the model-view slot it names.
struct Event_Res_CreateModel {
    ModelIndex m_ModelIndex{};
};
ATELIER_MESSAGE(Event_Res_CreateModel, m_ModelIndex)

// A level's model was just asked for: prepare fur if the level opens with gluing or shaving.
struct Event_Res_CreatePreModelEnter {};
ATELIER_MESSAGE(Event_Res_CreatePreModelEnter)

// Retire a model view: the view in this slot (0 the level's model, 2 the salesman) moves to the leaving
// slot 1.
struct Event_Res_DisuseModelView {
    int m_ViewIndex = 0;
};
ATELIER_MESSAGE(Event_Res_DisuseModelView, m_ViewIndex)

// Play an animation state on every part of the model. The field shares its type's name, so the type is
// written qualified inside the record.
struct Event_ModelAnimatorChange {
    atelier::ModelAnimatorStates ModelAnimatorStates = atelier::ModelAnimatorStates::Idle;
    float FloatValue = 0.0f;  // variant: 1 to 3 for idle and happy, -1 for an unhappy exit
};
ATELIER_MESSAGE(Event_ModelAnimatorChange, ModelAnimatorStates, FloatValue)

// Switch to a preset camera, blending over _Time seconds.
struct Event_CameraChange {
    CameraType _CameraType = CameraType::Null;
    float _Time = 0.0f;
};
ATELIER_MESSAGE(Event_CameraChange, _CameraType, _Time)

// A cinematic marker pauses (0) or resumes (1) the timeline.
struct Event_TimelineSpeedChange {
    float speed = 0.0f;
};
ATELIER_MESSAGE(Event_TimelineSpeedChange, speed)

// The cinematic timeline reached its end.
struct Event_TimeLineEnd {};
ATELIER_MESSAGE(Event_TimeLineEnd)

// One section of the cinematic timeline reached its end.
struct Event_TimeLineSingleEnd {};
ATELIER_MESSAGE(Event_TimeLineSingleEnd)

}  // namespace atelier
