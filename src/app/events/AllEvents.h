#pragma once
// Every message of the game's bus.
#include "app/events/AdsEvents.h"
#include "app/events/FeedbackEvents.h"
#include "app/events/GameFlowEvents.h"
#include "app/events/MetaEvents.h"
#include "app/events/ResourceEvents.h"
#include "app/events/StepEvents.h"
