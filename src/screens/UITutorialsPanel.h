#pragma once
#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/UITutorialsPanelData.h"

namespace atelier {

class Camera;
class Image;
class RectTransform;
class RoutineRunner;
class SpriteAtlasLibrary;
class TweenManager;
class UICanvas;

// The tutorial hand: it presses on a point of the model and drags to another, over and over, until the
// step closes the panel. The points are stage positions, seen through the main camera; without a camera
// (no stage yet) the hand stays out of sight.
class UITutorialsPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UITutorialsPanel";
    // Where the hand waits out of sight.
    static constexpr Vector3 kOutOfSight{10000.0f, 10000.0f, 10000.0f};
    // The drag takes half a second per this many canvas units of distance.
    static constexpr float kDragUnit = 100.0f;

    using CameraSource = std::function<Camera*()>;

    UITutorialsPanel(RoutineRunner& routines, TweenManager& tweens, SpriteAtlasLibrary& atlases,
                     const UICanvas& canvas, CameraSource mainCamera)
        : _routines(routines),
          _tweens(tweens),
          _atlases(atlases),
          _canvas(canvas),
          _mainCamera(std::move(mainCamera)) {}

    Ref<RectTransform> Gesture() const { return _gesture; }
    Ref<Image> Img_Gesture() const { return _imgGesture; }
    Ref<Image> Img_Light() const { return _imgLight; }
    // The two points on the panel, once converted.
    std::optional<glm::vec2> m_startPointUI;
    std::optional<glm::vec2> m_endPointUI;

    // How long the drag between two panel points lasts.
    static double DragDuration(glm::vec2 from, glm::vec2 to);

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnClose() override;

  private:
    Routine GestureIE();
    void HideGesture();
    // Both points seen on the panel; false without a camera or with a point that maps nowhere.
    bool ConvertPoints();
    std::optional<glm::vec2> WorldToPanel(Vector3 world) const;

    RoutineRunner& _routines;
    TweenManager& _tweens;
    SpriteAtlasLibrary& _atlases;
    const UICanvas& _canvas;
    CameraSource _mainCamera;
    UITutorialsPanelData _data;
    bool _pointsChanged = true;
    SpritePtr _idleHand;
    SpritePtr _pressingHand;
    Ref<RectTransform> _gesture;
    Ref<Image> _imgGesture;
    Ref<Image> _imgLight;
};

}  // namespace atelier
