/*
 * Builds the painting step's scene objects and wires them to the state and the bot through one
 * shared PaintFacade. The construction makes the garment paintable, replaces the contents of the
 * tool holder with a new can, records the can's parts in the facade and then switches the
 * controller to Paint. The state reads those references while the player sprays, and the bot reads
 * the can from the same facade. The references must therefore be filled before the state starts.
 */
#include "steps/paint/PaintStep.h"

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "components/ModelClass.h"
#include "level/LevelFacade.h"
#include "level/Module_Controller.h"
#include "platform/painting/paintable_surface.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/Module_DataInGame.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/PaintableCloth.h"
#include "steps/SweepBot.h"
#include "steps/paint/PlayProcessState_Paint.h"

namespace atelier {
namespace {

class PaintConstruction : public IStepConstruction {
  public:
    PaintConstruction(const StepServices& services, const PlayProcessState_PaintSettings& settings,
                      PaintFacade& facade)
        : _s(services), _settings(settings), _facade(facade) {}

    void Build(const StepBuildContext& context) override {
        _facade.MainCamera = _s.mainCamera;
        _facade.Physics = &_s.physics;
        // Every piece takes the paint and counts in the progress.
        if (!WorkOnPieces(_facade, ClothPieces(context.modelFacade), _s.layers.Cloth))
            spdlog::warn("LevelCreate: {} has no garment to paint", context.levelName);
        // Without a tool holder no can is built, and the facade's View keeps what it held before.
        if (Transform* holder = context.controlObjs) {
            SlideToolsIn(_s.tweens, *holder);
            context.scene.destroyChildren(*holder);
            BuildCan(context.scene, *holder);
        }
        // Comes last because the paint state's Start hands the facade's painter, counters and can
        // to the held tool.
        context.controller.ChangeState(PlayProcessStates::Paint);
    }

  private:
    // "Paint_Base" under the tool holder, at rest, with the can model "Paint_1" in its hand.
    void BuildCan(Scene& scene, Transform& holder) {
        // Cleared first, so that an early return below leaves empty references and not ones to the
        // previous can.
        _facade.View = {};
        _facade.PaintAllPrefab.reset();
        ResourceLoader loader(_s.resources);
        GameObject* base = loader.instantiate("Paint_Base", scene, &holder);
        if (!base) {
            spdlog::error("LevelCreate: there is no spray can \"Paint_Base\"");
            return;
        }
        base->transform().setLocalPosition(Vector3(0.0f));
        Transform* can = base->transform().find("PaintModel");
        // Without "PaintModel" there is nothing to grab: View stays empty and the painter keeps
        // its earlier radius and hardness.
        if (!can) return;
        can->gameObject().setLayer(_s.layers.HandleObj);
        PaintView& view = _facade.View;
        view.paintModelObj = Ref<Transform>(can);
        view.paintSphereLogicObj = Ref<Transform>(can->find("PaintSphereLogic"));
        view.onlyModel = Ref<Transform>(can->find("OnlyModel"));
        if (Transform* spray = can->find("Spray"))
            if (auto* ps = spray->gameObject().getComponent<ParticleSystem>()) {
                ps->stop(true);
                view.particlesOnlyShow.push_back(Ref<ParticleSystem>(ps));
            }
        // Off until the can is grabbed; the state switches it on and off with
        // _activeParticleLogic.
        if (Transform* logic = view.paintSphereLogicObj.get()) logic->gameObject().setActive(false);
        _facade.PaintAllPrefab = Ref<Transform>(&base->transform());
        // The same rest pose that OnLetGo tweens back to, in the holder's local space.
        can->setLocalPosition(_settings.StartPaintPos);
        can->setLocalEulerAngles(_settings.StartPaintRotate);
        // The can model in its hand.
        if (Transform* only = view.onlyModel.get()) {
            scene.destroyChildren(*only);
            if (GameObject* model = loader.instantiate("Paint_1", scene, only)) {
                model->transform().setLocalPosition({0.0f, -0.08f, 0.0f});
                model->transform().setLocalEulerAngles({-90.0f, -90.0f, 0.0f});
                model->transform().setLocalScale(Vector3(0.75f));
                // Only the first child's renderer is recorded as the body. It is the one OnChoose
                // recolours; if it is missing, the can keeps its look but the paint colour still
                // changes.
                if (model->transform().childCount() > 0)
                    view.paintMeshRender =
                        Ref<Renderer>(model->transform().child(0).gameObject().getComponent<MeshRenderer>());
            }
        }
        _facade.Painter.radius = PlayProcessState_Paint::kSprayRadius;
        _facade.Painter.hardness = 0.55f;
    }

    StepServices _s;
    const PlayProcessState_PaintSettings& _settings;
    PaintFacade& _facade;
};

}  // namespace

// The facade is created before the bot that shares it. The lambda looks the can up in the facade
// it is given instead of capturing one now, because Build makes a new can for each construction.
PaintStep::PaintStep(const PlayProcessState_PaintSettings& settings)
    : _settings(settings), _facade(std::make_shared<PaintFacade>()) {
    _bot = std::make_unique<SweepBot>(SweepToolOf(PlayProcessStates::Paint, _facade,
                                                  [](const PaintFacade& f) { return f.View.paintModelObj; }));
}

PaintStep::~PaintStep() = default;

std::unique_ptr<IPlayProcessStateKindFactory> PaintStep::MakeFactory(const StepServices& s) const {
    return MakeHeldToolFactory<PlayProcessState_Paint>(s, _settings, _facade);
}

// The construction gets a plain reference to the facade, unlike the factory, which is passed the
// shared pointer, so it must not outlive the facade.
std::unique_ptr<IStepConstruction> PaintStep::MakeConstruction(const StepServices& services) const {
    return std::make_unique<PaintConstruction>(services, _settings, *_facade);
}

const IStepBot* PaintStep::Bot() const {
    return _bot.get();
}

}  // namespace atelier
