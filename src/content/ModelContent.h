#pragma once
#include "components/ModelPoint.h"
#include "content/ModelSkeleton.h"
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The character's parts: "Avatar_Root", the bodies, the head, the hairdos, the skin, face and eye
// materials and the bodies' collision meshes.
void registerModelContent(ContentRegistry& registry);

// The head's and the hair's parents on a body's head bone.
void attachHeadPoints(Scene& scene, ModelPoint& point, const Skeleton& skeleton);

// Skin colours by skin number (1 to 3).
Color skinColor(int skin);

}  // namespace atelier::content
