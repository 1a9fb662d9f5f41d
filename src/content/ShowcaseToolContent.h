#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The nine tools as showcase models, for the screens that present a newly earned tool: "Scissor_N",
// "Paint_-N", "Brush_-N", "JewelryRack_N", "Erase_N", "NailClean_N", "Sticky_N", "Shave_-N" and "Iron_N" for
// variants 1 to 9, each in its variant's colour. The scissors, the can and the roller are the steps' own
// models ("Scissor_1", "Paint_1", "Brush_1"); the others are built here. Roughly 0.2 to 0.3 units across,
// standing upright about their middle.
void registerShowcaseToolContent(ContentRegistry& registry);

}  // namespace atelier::content
