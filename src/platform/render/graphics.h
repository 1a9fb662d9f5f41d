#pragma once
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace atelier {

// Drawing on demand, for game code (the outfit photo): render one camera now, read a render texture back.
// Works through whatever display the engine has; without one (or without GL) nothing is drawn and read-back
// gives the camera's clear colour, so the game goes on.
class Graphics {
  public:
    void setDisplay(IDisplay* display) { display_ = display; }

    // Renders the camera once into its target texture (the screen view when it has none). The camera is
    // drawn even when its object is inactive, as a direct request. False when nothing could be drawn.
    bool render(Camera& camera);

    // The pixels of `rect` (origin bottom-left, clipped to the texture) as a new texture of that size.
    // Pixels that could not be read come out as `fallback`.
    std::shared_ptr<Texture> readPixels(const RenderTexture& source, RectInt rect,
                                        TextureFormat format = TextureFormat::RGB24,
                                        Color fallback = Color::black());

  private:
    IDisplay* display_ = nullptr;
};

}  // namespace atelier
