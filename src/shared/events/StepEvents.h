#pragma once
// Messages between the steps and the playing screen.
#include <string>

#include <glm/vec3.hpp>

#include "platform/trace/trace_fields.h"
#include "shared/records/GlueAnimatorState.h"

namespace atelier {

// The playing screen's title for the current step.
struct Event_ChangeTitle {
    std::string Title{};
};
ATELIER_MESSAGE(Event_ChangeTitle, Title)

// The current step is of a kind this build cannot make yet: the playing screen says so and offers its next
// button, with which the player skips the step.
struct Event_StepNotReady {};
ATELIER_MESSAGE(Event_StepNotReady)

// Show the hint hand moving from one world point to another.
struct Event_OpenTutorialsPanel {
    glm::vec3 m_StartPointWorld{0.0f};
    glm::vec3 m_EndPointWorld{0.0f};
};
ATELIER_MESSAGE(Event_OpenTutorialsPanel, m_StartPointWorld, m_EndPointWorld)

// Hide the hint hand.
struct Event_CloseTutorialsPanel {};
ATELIER_MESSAGE(Event_CloseTutorialsPanel)

// The player chose one of the playing screen's option buttons.
struct Event_ChooseButtonClick {
    int _index = 0;
};
ATELIER_MESSAGE(Event_ChooseButtonClick, _index)

// Show the option buttons when a step that offers options starts, hide them when it ends.
struct Event_ChooseGroupState {
    bool _showGroup = false;
};
ATELIER_MESSAGE(Event_ChooseGroupState, _showGroup)

// Let the option buttons take taps or not.
struct Event_ChooseGroupClickState {
    bool _showGroup = false;
};
ATELIER_MESSAGE(Event_ChooseGroupClickState, _showGroup)

// Show or hide the cutting prompt.
struct Event_PromptState {
    bool _show = false;
};
ATELIER_MESSAGE(Event_PromptState, _show)

// Show or hide the nail-polish choice.
struct Event_SetChooseNailPolish {
    bool m_Active = false;
};
ATELIER_MESSAGE(Event_SetChooseNailPolish, m_Active)

// A fur piece was caught by the glue or the razor.
struct Event_AddCoverFur {};
ATELIER_MESSAGE(Event_AddCoverFur)

// Set the glue strip's animation state.
struct Event_Animator_GlueChange {
    GlueAnimatorState m_State = GlueAnimatorState::Idle;
};
ATELIER_MESSAGE(Event_Animator_GlueChange, m_State)

// How far the glue strip has been peeled.
struct Event_Animator_GlueBlend {
    float m_Blend = 0.0f;
};
ATELIER_MESSAGE(Event_Animator_GlueBlend, m_Blend)

}  // namespace atelier
