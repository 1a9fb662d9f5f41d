#pragma once
// Messages for reward ads and analytics.
#include <map>
#include <string>

#include "platform/trace/trace_fields.h"
#include "shared/records/AdsTypes.h"

namespace atelier {

// Show a reward ad for a placement; the callback gets the outcome, at most once.
struct Event_SDK_OpenRewardAd {
    RewardAdName m_Name = RewardAdName::RewardAd_EnterVipLevel_;
    AdsEventInfo m_Info{};
    CallbackRewardAd m_Callback{};
};
ATELIER_MESSAGE(Event_SDK_OpenRewardAd, m_Name, m_Info, m_Callback)

// Tell the sender when a reward ad is loaded (its spinner turns into a ready sign).
struct Event_SDK_JudgeRewardAdState {
    CallbackRewardAdLoadSuccess m_callback{};
};
ATELIER_MESSAGE(Event_SDK_JudgeRewardAdState, m_callback)

// Stop every running reward-ad readiness watch.
struct Event_SDK_StopJudgeRewardAdState {};
ATELIER_MESSAGE(Event_SDK_StopJudgeRewardAdState)

// An analytics report: a name ("LevelStart", "RewardAdSuccess", ...) and its parameters.
struct Event_SDK_MissionCustom {
    std::string _Name{};
    std::map<std::string, std::string> _Parameters{};
};
ATELIER_MESSAGE(Event_SDK_MissionCustom, _Name, _Parameters)

}  // namespace atelier
