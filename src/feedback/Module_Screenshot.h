#pragma once
#include <memory>
#include <vector>

#include "level/LevelFacade.h"
#include "platform/math/vector_math.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "screens/IOutfitPhoto.h"

namespace atelier {

// The outfit photo for the success screen: a camera placed for the level's last step renders once into a
// picture of its own.
class Module_Screenshot : public IOutfitPhoto {
  public:
    // Where the photo is taken from (world position and Euler angles).
    struct CameraPlace {
        Vector3 position{0, 0, 0};
        Vector3 eulerAngles{0, 0, 0};
    };

    Module_Screenshot(LevelFacade& levelFacade, Graphics& graphics)
        : _levelFacade(levelFacade), _graphics(graphics) {}

    // Renders `camera` into an a x b target and returns its lower-left c x d pixels as an RGB picture.
    std::shared_ptr<Texture> CaptureCamera(Camera& camera, int a, int b, int c, int d) override;

    // The place for a level with these step codes and first-step target indices.
    static CameraPlace M_GetCameraPlace(const std::vector<int>& stepIndexes,
                                        const std::vector<int>& targetIndexes);
    // The fur steps' places by fur place (1 to 7); the origin for any other.
    static CameraPlace M_GetFurCameraPlace(int furIndex);

  private:
    LevelFacade& _levelFacade;
    Graphics& _graphics;
};

}  // namespace atelier
