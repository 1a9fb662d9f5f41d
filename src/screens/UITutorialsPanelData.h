#pragma once
#include "platform/math/vector_math.h"
#include "platform/ui/panel.h"

namespace atelier {

// Where the tutorial hand presses and where it drags to, as points of the 3D stage.
struct UITutorialsPanelData : PanelData {
    Vector3 m_StartPointWorld{0.0f};
    Vector3 m_EndPointWorld{0.0f};
};

}  // namespace atelier
