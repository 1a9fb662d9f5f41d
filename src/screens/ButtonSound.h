#pragma once

namespace atelier {

// The click every button of the screens plays.
inline constexpr const char* kButtonSound = "按钮_AudNor";

}  // namespace atelier
