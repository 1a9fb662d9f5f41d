#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The garments "Clothes_Initial_N" (plain cloth, not yet made up) and "Clothes_Finish_N" (printed and
// trimmed) for the catalogue's numbers, and the salesman's suit 3005, which comes with its own body.
// Every garment carries a skeleton with the body's bone names and a ModelClass: the pieces the steps work
// on first (separate meshes, each with its own clean texture layout), then the trims.
void registerGarmentContent(ContentRegistry& registry);

}  // namespace atelier::content
