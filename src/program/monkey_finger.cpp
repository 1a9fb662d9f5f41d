/*
 * Plays seeded random gestures on a scripted pointer, one step per beforeFrame call. A call with
 * no frames left picks the next gesture and presses; later calls count it down, slide a drag and
 * release on the last.
 */
#include "program/monkey_finger.h"

#include <glm/common.hpp>

#include "platform/headless/scripted_pointer_device.h"

namespace atelier {

MonkeyFinger::MonkeyFinger(ScriptedPointerDevice& finger, std::uint64_t seed, glm::vec2 screenSize)
    : _finger(finger), _random(seed), _screen(screenSize) {}

glm::vec2 MonkeyFinger::anywhere() {
    std::uniform_real_distribution<float> x(0.0f, _screen.x - 1.0f), y(0.0f, _screen.y - 1.0f);
    // Braces evaluate left to right, so x is drawn before y and a seed repeats its points.
    return {x(_random), y(_random)};
}

void MonkeyFinger::startGesture() {
    // Mostly taps, as players mostly tap; holds and drags as the steps ask for them.
    std::discrete_distribution<int> pick({2, 5, 1, 3});
    // The weights follow Gesture's order: a tap has 5 chances in 11.
    _gesture = static_cast<Gesture>(pick(_random));
    std::uniform_int_distribution<int> pause(1, 30), hold(10, 120), drag(5, 90);
    _from = anywhere();
    _to = anywhere();
    switch (_gesture) {
        case Gesture::Pause:
            _frames = pause(_random);
            break;
        case Gesture::Tap:
            _frames = 2;
            _finger.press(_from);
            break;
        case Gesture::Hold:
            _frames = hold(_random);
            _finger.press(_from);
            break;
        case Gesture::Drag:
            _frames = drag(_random);
            _finger.press(_from);
            break;
    }
    _framesLeft = _frames;
}

void MonkeyFinger::beforeFrame() {
    if (_framesLeft <= 0) {
        startGesture();
        return;
    }
    --_framesLeft;
    if (_gesture == Gesture::Drag) {
        // The count is already lowered, so a 5-frame drag steps 0.2, 0.4 up to 1.0 and reaches _to
        // before the release.
        const float done = 1.0f - static_cast<float>(_framesLeft) / static_cast<float>(_frames);
        _finger.moveTo(glm::mix(_from, _to, done));
    }
    if (_framesLeft == 0 && _gesture != Gesture::Pause) _finger.release();
}

}  // namespace atelier
