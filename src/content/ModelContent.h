#pragma once
#include <string>

#include "components/ModelPoint.h"
#include "content/ModelSkeleton.h"
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The character's parts: "Avatar_Root", the bodies, the head, the hairdos, the skin, face and eye
// materials and the bodies' collision meshes.
void registerModelContent(ContentRegistry& registry);

// The nude body "Body" under `root`, skinned to `skeleton` (its mesh named `meshName`) in the first skin,
// with the model's points on it: the face and head decorations points on the head bone and the chest
// point. Returns the body.
GameObject& addNudeBody(Resources& resources, Scene& scene, GameObject& root, ModelPoint& point,
                        const Skeleton& skeleton, const std::string& meshName);

// Skin colours by skin number (1 to 3).
Color skinColor(int skin);

}  // namespace atelier::content
