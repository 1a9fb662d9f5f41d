#pragma once

namespace atelier {

class Transform;
class TweenManager;

// The tool holder ("ControlObjs") is shared by every step with a tool in the hand: the cutting step swings
// its scissors by turning it about its pivot, and the painting and printing steps slide it out to the side
// when they end. Each step that uses it takes it back at rest first: shown, at the world origin, unturned,
// full size, and with nothing of an earlier step still moving it.
void PutToolHolderAtRest(TweenManager& tweens, Transform& holder);

}  // namespace atelier
