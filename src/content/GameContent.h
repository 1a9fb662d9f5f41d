#pragma once
#include <memory>

#include "platform/resources/content_registry.h"

namespace atelier {

// Every asset family of the game, registered by name.
void RegisterGameContent(ContentRegistry& registry);
// A registry holding all of them (built once; the game and the preview share it).
std::shared_ptr<const ContentRegistry> GameContent();

}  // namespace atelier
