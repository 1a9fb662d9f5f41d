#pragma once
#include <memory>
#include <vector>

#include "platform/painting/paint_counters.h"
#include "platform/painting/screen_hit_painter.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Module_DataInGame;
class PhysicsWorld;
class Renderer;
class Transform;

// The roller as level construction builds it from "Brush_Base": the part the player grabs, its model's
// turning part and holder, and the drum that shows the chosen pattern.
struct BrushView {
    Ref<Transform> brushAllObj;
    Ref<Transform> brushModelObj;
    Ref<Transform> brushOnlyModel;
    Ref<Renderer> brushMeshRenderer;
};

// What the printing step's pieces share: the roller, the painter it prints with, the counters on the
// printable overlays of the garment's pieces, and what the bot looks at.
struct BrushFacade {
    Ref<Transform> BrushAllPrefab;
    BrushView View;
    ScreenHitPainter Painter;
    std::vector<std::shared_ptr<ChangeCounter>> ChangeCounters;
    Ref<Camera> MainCamera;
    PhysicsWorld* Physics = nullptr;  // what the bot casts its rays through
    Ref<Transform> Cloth;                // the printable overlay of the main piece
    std::vector<Ref<Transform>> Cloths;  // the overlays of every piece, one per counter
    const Module_DataInGame* Data = nullptr;
    int StepSerial = 0;
};

}  // namespace atelier
