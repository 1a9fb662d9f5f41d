#pragma once
#include <memory>

#include "platform/core/disposable.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Camera;
class Engine;
class GameObject;
class RawImage;
class RenderTexture;

// A 3D object shown on a screen. The screens are drawn flat over the stage, so the object (on the UI layer,
// placed on the screen like any element) is seen by a camera of its own that sees only the UI layer, framed
// on a raw image and rendered every frame into the picture that image shows. The picture follows the image
// wherever it moves or however it is scaled; while nothing can be drawn (no 3D renderer) the image stays
// clear. Stops with Stop() or when the screen lets it go.
class UIModelOnScreen {
  public:
    static constexpr int kUiLayer = 5;
    static constexpr int kPictureSize = 320;
    // How far in front of the image the camera stands, in canvas units; the object must fit within twice
    // this.
    static constexpr float kCameraDistance = 600.0f;

    explicit UIModelOnScreen(Engine& engine) : _engine(engine) {}
    ~UIModelOnScreen() { Stop(); }
    UIModelOnScreen(const UIModelOnScreen&) = delete;
    UIModelOnScreen& operator=(const UIModelOnScreen&) = delete;

    // Frames `view` with a camera made under `cameraParent` (an object that stays put, such as the panel's
    // root) and draws into it from now on, once per frame.
    void Start(Ref<RawImage> view, GameObject& cameraParent);
    void Stop();
    bool IsShowing() const { return !_drawing.isDisposed(); }

    // Puts an object and everything below it on the UI layer.
    static void PutOnUiLayer(GameObject& object);

  private:
    void DrawOnce();

    Engine& _engine;
    Ref<RawImage> _view;
    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _target;
    Disposable _drawing;
};

}  // namespace atelier
