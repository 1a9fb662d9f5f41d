#pragma once

namespace atelier {

class RandomSource;
class Scene;

// The game time of this frame for particle systems and effect animations: their scene's clock (the engine's
// for its scene), 0 when the scene has none.
float effectDelta(const Scene& scene);
// The random source new effects draw their seeds from, none when the scene has none.
RandomSource* effectRandom(const Scene& scene);

}  // namespace atelier
