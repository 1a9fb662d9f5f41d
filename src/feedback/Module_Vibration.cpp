/*
 * Forwards haptic requests from the event bus to the device. Initialize subscribes, each message
 * is checked against the saved switch and translated to the device's own enum, and Dispose ends
 * the subscription.
 */
#include "feedback/Module_Vibration.h"

#include "platform/core/event_bus.h"
#include "platform/haptics/haptic_service.h"
#include "save/Module_DataSave.h"
#include "shared/events/FeedbackEvents.h"

namespace atelier {
namespace {

// The game's haptic types and the device's kinds share their names and order.
HapticKind toKind(HapticTypes type) {
    // Mapped case by case rather than cast, so a type added to one enum needs its own case here.
    switch (type) {
        case HapticTypes::Selection:
            return HapticKind::Selection;
        case HapticTypes::Success:
            return HapticKind::Success;
        case HapticTypes::Warning:
            return HapticKind::Warning;
        case HapticTypes::Failure:
            return HapticKind::Failure;
        case HapticTypes::LightImpact:
            return HapticKind::LightImpact;
        case HapticTypes::MediumImpact:
            return HapticKind::MediumImpact;
        case HapticTypes::HeavyImpact:
            return HapticKind::HeavyImpact;
    }
    // Reached only by a value with no case above, which still gives a light tap.
    return HapticKind::LightImpact;
}

}  // namespace

Module_Vibration::Module_Vibration(EventBus& bus, Module_DataSave& dataSave, HapticService& haptics)
    : _bus(bus), _dataSave(dataSave), _haptics(haptics) {}

void Module_Vibration::Initialize() {
    _bus.subscribe<Event_PlayVibration>([this](const Event_PlayVibration& m) { OnPlayVibration(m); }) |
        addTo(_disposable);
}

void Module_Vibration::Dispose() {
    _disposable.clear();
}

void Module_Vibration::OnPlayVibration(const Event_PlayVibration& message) {
    // Read per message, so a changed switch counts from the next request. Requests made while it
    // is off are dropped, not kept for later.
    if (!_dataSave.VibrationOn.value()) return;
    _haptics.request(toKind(message.m_HapticTypes));
}

}  // namespace atelier
