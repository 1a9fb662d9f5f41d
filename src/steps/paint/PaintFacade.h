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
class ParticleSystem;
class Renderer;
class Transform;

// The spray can as level construction builds it from "Paint_Base": the can the player grabs, the painting
// point at its nozzle, its spray, the holder of its model and the model's painted body.
struct PaintView {
    Ref<Transform> paintModelObj;
    Ref<Transform> paintSphereLogicObj;
    Ref<Transform> onlyModel;
    Ref<Renderer> paintMeshRender;
    std::vector<Ref<ParticleSystem>> particlesOnlyShow;
};

// What the painting step's pieces share: the can, the painter it sprays with, and the counters on the
// garment, one on each of its pieces (the progress is the share over all of them).
struct PaintFacade {
    Ref<Transform> PaintAllPrefab;
    PaintView View;
    ScreenHitPainter Painter;
    std::vector<std::shared_ptr<ChangeCounter>> ChangeCounters;
    // Where the bot looks: the camera, the garment's pieces being painted (main first), one per counter.
    Ref<Camera> MainCamera;
    PhysicsWorld* Physics = nullptr;  // what the bot casts its rays through
    Ref<Transform> Cloth;
    std::vector<Ref<Transform>> Cloths;
    const Module_DataInGame* Data = nullptr;
    int StepSerial = 0;  // counts the painting steps started, so the bot knows a new one from the last
};

}  // namespace atelier
