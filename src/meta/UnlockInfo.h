#pragma once
#include <string>

namespace atelier {

// What the success screen shows of the object being earned: its pictures and how far its bar runs.
struct UnlockPercentInfo {
    int m_StartPercent = 0;
    int m_EndPercent = 0;
    std::string m_NormalImageName;
    std::string m_ShadowImageName;
    std::string m_Id;

    bool operator==(const UnlockPercentInfo&) const = default;
};

// The current object of the one-of-three queue, as the lottery shows it.
struct UnlockInfo {
    std::string m_ImageName;
    std::string m_Id;

    bool operator==(const UnlockInfo&) const = default;
};

// The salesman's offer: the prize's picture and two look-alikes for the reel.
struct UnlockModelsTakeInfo {
    std::string m_TargetImageName;
    std::string m_OtherImageName1;
    std::string m_OtherImageName2;
    std::string m_Id;

    bool operator==(const UnlockModelsTakeInfo&) const = default;
};

}  // namespace atelier
