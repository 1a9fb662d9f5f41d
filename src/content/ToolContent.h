#pragma once
#include "platform/resources/content_registry.h"

namespace atelier::content {

// The hand tools of the painting and printing steps and what they show: the spray can ("Paint_Base" with its
// spray, the can model "Paint_1", its paints "Mat_Paint_" 1-14), the roller ("Brush_Base", "Brush_1") and the
// nine print patterns ("Mat_Brush_" 1-9, tileable pictures).
void registerToolContent(ContentRegistry& registry);

}  // namespace atelier::content
