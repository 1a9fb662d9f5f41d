#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The accessories of the makeup step, "Makeup_N", one per row of the accessory catalogue
// (AccessoryCatalogue.h), in the colours of their choice pictures: the head ones are built in the space of
// the model's head decorations point, over any hairdo, the chest ones in the space of the model's chest
// point, lying on the dressed body. Each is placed at its point with an identity local transform.
void registerAccessoryContent(ContentRegistry& registry);

}  // namespace atelier::content
