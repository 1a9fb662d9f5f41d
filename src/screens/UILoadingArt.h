#pragma once
#include <memory>

#include "platform/render/cpu_texture.h"

namespace atelier {

// The loading screen's own pictures, painted once per run: the soft background, the dress on its form,
// and the game's title.
std::shared_ptr<const CpuTexture> LoadingBackdropTexture();
std::shared_ptr<const CpuTexture> LoadingIllustrationTexture();
std::shared_ptr<const CpuTexture> LoadingTitleTexture();

}  // namespace atelier
