#pragma once
#include <functional>
#include <string>

#include "platform/scene/object_ref.h"
#include "platform/trace/trace_fields.h"

namespace atelier {

// Called when the store closes itself after showing an unlock.
using CallbackStorePanelClose = std::function<void()>;

// A request to open the store. Left as made it opens the store for browsing; with an id it flies the
// opener's object (the 3D model for tools, otherwise the picture) into the store and shows it there.
struct SingleUnlockObj {
    std::string m_UnlockId{};  // id of the object just earned; empty for browsing
    bool m_Is3d = false;       // the flying object is the 3D model rather than the picture
    Ref<Transform> m_3d{};     // the opener's 3D object
    Ref<Transform> m_2d{};     // the opener's picture
    float m_Scale = 1.3f;      // enlargement of the flying object before it flies
    CallbackStorePanelClose m_StorePanelClose{};
};
ATELIER_DESCRIBE(SingleUnlockObj, m_UnlockId, m_Is3d, m_3d, m_2d, m_Scale, m_StorePanelClose)

}  // namespace atelier
