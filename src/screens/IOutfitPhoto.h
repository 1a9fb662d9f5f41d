#pragma once
#include <memory>

namespace atelier {

class Camera;
class Texture;

// Takes the outfit photo the success screen shows. The play scene's screenshot service implements it.
class IOutfitPhoto {
  public:
    virtual ~IOutfitPhoto() = default;
    // Renders `camera` into an a x b target and returns its lower-left c x d pixels as an RGB picture.
    virtual std::shared_ptr<Texture> CaptureCamera(Camera& camera, int a, int b, int c, int d) = 0;
};

}  // namespace atelier
