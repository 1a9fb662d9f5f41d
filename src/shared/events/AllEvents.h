#pragma once
// Every message of the game's bus.
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"
