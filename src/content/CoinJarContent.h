#pragma once

namespace atelier {
class ContentRegistry;
}

namespace atelier::content {

// The big-level reward's coin jar "CoinJar": a glass jar full of gold coins with a pink lid and a coin slot,
// a 3D model shown on the screen by the UI (UIMeshGraphic). Its own units are small: the screen shows it at scale 7000,
// which makes it about 270 px wide and 300 px tall.
void registerCoinJarContent(ContentRegistry& registry);

}  // namespace atelier::content
