#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace atelier {

class ScriptedPointerDevice;

// A careless player for soak runs: seeded random taps, holds and drags anywhere on the screen, one
// gesture after another with short pauses. The same seed gives the same gestures.
class MonkeyFinger {
  public:
    MonkeyFinger(ScriptedPointerDevice& finger, std::uint64_t seed, glm::vec2 screenSize = {720, 1280});

    // Moves the finger on by one frame of the current gesture.
    void beforeFrame();

  private:
    enum class Gesture { Pause, Tap, Hold, Drag };
    void startGesture();
    glm::vec2 anywhere();

    ScriptedPointerDevice& _finger;
    std::mt19937_64 _random;
    glm::vec2 _screen;
    Gesture _gesture = Gesture::Pause;
    int _framesLeft = 0;
    glm::vec2 _from{0}, _to{0};
    int _frames = 1;
};

}  // namespace atelier
