#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The shop room's furniture ("Furniture_…", every piece of FurnitureCatalogue): each a root with one
// child "Model" at scale 1 that holds the shapes, so that the room can grow it in. Floor pieces face -z
// with their back towards +z; wall pieces hang from z = 0 facing -z; rugs lie on y = 0.
void registerFurnitureContent(ContentRegistry& registry);

}  // namespace atelier::content
