/*
 * Renders the UI layer through a private camera into an offscreen target, reads the pixels back,
 * cuts out the key colour and hands the result to a raw image. Start builds the camera and target
 * and registers the per-frame draw; DrawOnce aims the camera afresh from the image's corners
 * before each render. An object has to go through PutOnUiLayer to be seen, as the camera's mask
 * leaves other layers out.
 */
#include "screens/UIModelOnScreen.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"

namespace atelier {
namespace {

// What the camera clears to, made see-through after reading back: a colour no shading gives.
constexpr Color kKeyColour{1.0f, 0.0f, 1.0f, 1.0f};

// Expects four bytes a pixel in RGBA order, which is what DrawOnce reads back. The limits leave
// room for rounding: (250, 4, 252) is cut out, (250, 30, 252) stays and becomes fully opaque.
void keyOut(Texture& picture) {
    std::uint8_t* p = picture.data();
    const std::size_t pixels = static_cast<std::size_t>(picture.width()) * picture.height();
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        const bool key = p[0] > 245 && p[1] < 10 && p[2] > 245;
        p[3] = key ? 0 : 255;
        // The colour goes as well as the alpha: filtering mixes neighbouring pixels, and leftover
        // magenta would tint the object's outline.
        if (key) p[0] = p[1] = p[2] = 0;
    }
}

}  // namespace

void UIModelOnScreen::PutOnUiLayer(GameObject& object) {
    // The layer belongs to a single object, so the walk has to reach every descendant. Children
    // added later need another call.
    object.setLayer(kUiLayer);
    Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) PutOnUiLayer(t.child(i).gameObject());
}

void UIModelOnScreen::Start(Ref<RawImage> view, GameObject& cameraParent) {
    Stop();
    _view = std::move(view);
    GameObject& object = cameraParent.scene().createObject("ModelCamera", &cameraParent.transform());
    object.setLayer(kUiLayer);
    // Drawn only when asked, once per frame, never with the stage's cameras.
    object.setActive(false);
    Camera& camera = object.addComponent<Camera>();
    camera.orthographic = true;
    camera.cullingMask = 1u << kUiLayer;
    camera.backgroundColor = kKeyColour;
    camera.nearClipPlane = 1.0f;
    // Far is 1200 and the image lies at 600, so the object has about as much depth in front of the
    // image as behind it.
    camera.farClipPlane = 2.0f * kCameraDistance;
    _target = std::make_shared<RenderTexture>(kPictureSize, kPictureSize);
    camera.targetTexture = _target;
    _camera = Ref<Camera>(&camera);
    if (RawImage* image = _view.get()) {
        image->texture = nullptr;
        // Clear until DrawOnce has a picture to put in; an early return there leaves it so.
        image->color = Color::white().withAlpha(0.0f);
    }
    _drawing = _engine.timers().everyFrame([this] { DrawOnce(); });
}

void UIModelOnScreen::Stop() {
    _drawing.dispose();
}

void UIModelOnScreen::DrawOnce() {
    RawImage* image = _view.get();
    Camera* camera = _camera.get();
    if (!image || !camera) return;
    const auto* rect = image->gameObject().getComponent<RectTransform>();
    if (!rect) return;
    glm::vec3 corners[4];
    rect->getWorldCorners(corners);
    const float halfHeight = 0.5f * glm::length(corners[3] - corners[0]);
    // Scaled away: nothing to draw this frame.
    if (!image->gameObject().activeInHierarchy() || halfHeight < 0.01f) return;
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vector3 facing = glm::normalize(glm::cross(corners[1] - corners[0], corners[3] - corners[0]));
    // The canvas faces its camera along +z: stand on the viewer's side (-z) and look through the image.
    Transform& t = camera->transform();
    t.setPosition(centre - facing * kCameraDistance);
    t.setRotation(image->transform().rotation());
    camera->orthographicSize = halfHeight;
    if (!_engine.graphics().render(*camera)) return;
    std::shared_ptr<Texture> picture = _engine.graphics().readPixels(
        *_target, RectInt{0, 0, kPictureSize, kPictureSize}, TextureFormat::RGBA32, kKeyColour);
    if (!picture) return;
    keyOut(*picture);
    image->texture = toCpuTexture(*picture);
    image->color = Color::white();
}

}  // namespace atelier
