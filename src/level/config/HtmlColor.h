#pragma once
#include <optional>
#include <string_view>

#include "platform/math/color.h"

namespace atelier {

// An HTML colour text: "#" and 3, 4, 6 or 8 hex digits (RGB, RGBA, RRGGBB, RRGGBBAA). The level
// document writes its colours without the "#", which the game puts in front before parsing.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace atelier
