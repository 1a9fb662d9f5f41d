#pragma once
// Messages for effects, coins and vibration.
#include <optional>

#include <glm/vec3.hpp>

#include "platform/trace/trace_fields.h"
#include "shared/records/HapticTypes.h"

namespace atelier {

// Vibrate the phone.
struct Event_PlayVibration {
    HapticTypes m_HapticTypes = HapticTypes::Selection;
};
ATELIER_MESSAGE(Event_PlayVibration, m_HapticTypes)

// Play the unlock burst at a world position.
struct Event_Effect_Unlock {
    glm::vec3 m_Pos{0.0f};
};
ATELIER_MESSAGE(Event_Effect_Unlock, m_Pos)

// Coins were earned: add them and fly them to the coin counter.
struct Event_CollectCoin {
    int m_GetCoin = 0;
    std::optional<glm::vec3>
        m_StartPos{};  // where the coins start flying; none means the success screen's counter
};
ATELIER_MESSAGE(Event_CollectCoin, m_GetCoin, m_StartPos)

}  // namespace atelier
