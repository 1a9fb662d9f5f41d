/*
 * Sets up the printing step and ties its parts to one shared BrushFacade. The construction gives
 * the garment's pieces printable overlays, puts the roller into the tool holder and writes both
 * into the facade, then switches the controller to the Brush state. The state made by the factory
 * reads the roller, painter and counters from that same facade, and the bot looks at it through
 * callbacks. The facade therefore has to be filled before the state starts.
 */
#include "steps/brush/BrushStep.h"

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/Module_Controller.h"
#include "platform/painting/paintable_surface.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/PaintableCloth.h"
#include "steps/SweepBot.h"
#include "steps/brush/PlayProcessState_Brush.h"

namespace atelier {
namespace {

// The garment piece's printable copy: the same mesh on the same bones, beside it, with a copy of its look.
// The piece itself stops drawing while the copy shows, so the two never fight over the same pixels.
Transform* MakePrintableCopy(Scene& scene, Transform& piece) {
    // Without a skinned renderer, a mesh and a material there is nothing to copy; null tells Build
    // to leave the piece out.
    auto* source = piece.gameObject().getComponent<SkinnedMeshRenderer>();
    if (!source || !source->sharedMesh || !source->sharedMaterial()) return nullptr;
    // An overlay made earlier is taken again: a piece named "Skirt" finds its sibling
    // "Skirt_Print", so building twice does not add a second one.
    if (Transform* parent = piece.parent())
        if (Transform* existing = parent->find(piece.gameObject().name() + "_Print")) return existing;
    GameObject& copy = scene.createObject(piece.gameObject().name() + "_Print", piece.parent());
    auto& renderer = copy.addComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = source->sharedMesh;
    renderer.bones = source->bones;
    renderer.rootBone = source->rootBone;
    // A separate Material object, so that changing the overlay's material does not change the one
    // the piece shares.
    renderer.setSharedMaterials({std::make_shared<Material>(*source->sharedMaterial())});
    source->enabled = false;
    return &copy.transform();
}

// Keeps references to the settings and the facade, both held by BrushStep, so it must not outlive
// the step that made it; the services are copied.
class BrushConstruction : public IStepConstruction {
  public:
    BrushConstruction(const StepServices& services, const PlayProcessState_BrushSettings& settings,
                      BrushFacade& facade)
        : _s(services), _settings(settings), _facade(facade) {}

    void Build(const StepBuildContext& context) override {
        _facade.MainCamera = _s.mainCamera;
        _facade.Physics = &_s.physics;
        // Every piece gets its printable overlay and counts in the progress.
        std::vector<Transform*> overlays;
        // Pieces that give no overlay are skipped, so this list can be shorter than the one from
        // ClothPieces.
        for (Transform* piece : ClothPieces(context.modelFacade))
            if (Transform* overlay = MakePrintableCopy(context.scene, *piece)) overlays.push_back(overlay);
        // An empty garment is only warned about: the roller is still built and the state still
        // entered.
        if (!WorkOnPieces(_facade, overlays, _s.layers.BrushCloth))
            spdlog::warn("LevelCreate: {} has no garment to print on", context.levelName);
        if (Transform* holder = context.controlObjs) {
            SlideToolsIn(_s.tweens, *holder);
            // The holder is shared between steps, so whatever hangs in it is cleared before the
            // roller goes in.
            context.scene.destroyChildren(*holder);
            BuildRoller(context.scene, *holder);
        }
        // Last, because the state's Start hands on the painter, counters, overlays and roller
        // parts that the lines above put into the facade.
        context.controller.ChangeState(PlayProcessStates::Brush);
    }

  private:
    // "Brush_Base" under the tool holder, at rest, with the roller model "Brush_1" in its hand.
    void BuildRoller(Scene& scene, Transform& holder) {
        // Emptied before anything can fail, so an early return leaves empty references and not
        // those of a previous roller.
        _facade.View = {};
        _facade.BrushAllPrefab.reset();
        ResourceLoader loader(_s.resources);
        GameObject* base = loader.instantiate("Brush_Base", scene, &holder);
        if (!base) {
            spdlog::error("LevelCreate: there is no roller \"Brush_Base\"");
            return;
        }
        base->transform().setLocalPosition(Vector3(0.0f));
        Transform* all = base->transform().find("BrushAll");
        // Without "BrushAll" there is nothing to grab; View and BrushAllPrefab stay empty.
        if (!all) return;
        all->gameObject().setLayer(_s.layers.HandleObj);
        BrushView& view = _facade.View;
        view.brushAllObj = Ref<Transform>(all);
        view.brushModelObj = Ref<Transform>(all->find("BrushModel"));
        // The model's holder sits under the part turned to its rest rotation (find looks one level down).
        if (Transform* model = view.brushModelObj.get())
            view.brushOnlyModel = Ref<Transform>(model->find("BrushOnlyModel"));
        _facade.BrushAllPrefab = Ref<Transform>(&base->transform());
        all->setLocalPosition(_settings.StartBrushPos);
        all->setLocalEulerAngles(_settings.StartBrushAllRotate);
        if (Transform* model = view.brushModelObj.get())
            model->setLocalEulerAngles(_settings.StartBrushModelRotate);
        if (Transform* only = view.brushOnlyModel.get()) {
            // Any model already in the prefab's holder goes, so that "Brush_1" is the only one
            // shown.
            scene.destroyChildren(*only);
            if (GameObject* model = loader.instantiate("Brush_1", scene, only)) {
                model->transform().setLocalPosition(Vector3(0.0f));
                model->transform().setLocalEulerAngles({0.0f, 90.0f, 90.0f});
                model->transform().setLocalScale(Vector3(0.75f));
                Transform& t = model->transform();
                // The drum is the second child of the model's first child. Both counts are checked
                // before child() is called; if the model is built differently, brushMeshRenderer
                // stays empty and choosing a pattern just leaves the drum's look alone.
                if (t.childCount() > 0 && t.child(0).childCount() > 1)
                    view.brushMeshRenderer =
                        Ref<Renderer>(t.child(0).child(1).gameObject().getComponent<MeshRenderer>());
            }
        }
        _facade.Painter.radius = PlayProcessState_Brush::kRollerRadius;
        _facade.Painter.hardness = 0.8f;
    }

    StepServices _s;
    const PlayProcessState_BrushSettings& _settings;
    BrushFacade& _facade;
};

}  // namespace

BrushStep::BrushStep(const PlayProcessState_BrushSettings& settings)
    : _settings(settings), _facade(std::make_shared<BrushFacade>()) {
    // The callbacks hold the facade by shared pointer and read it at each call, so the bot finds
    // the current roller even after a later Build has replaced it.
    _bot = std::make_unique<SweepBot>(SweepToolOf(PlayProcessStates::Brush, _facade,
                                                  [](const BrushFacade& f) { return f.View.brushAllObj; }));
}

BrushStep::~BrushStep() = default;

std::unique_ptr<IPlayProcessStateKindFactory> BrushStep::MakeFactory(const StepServices& s) const {
    return MakeHeldToolFactory<PlayProcessState_Brush>(s, _settings, _facade);
}

std::unique_ptr<IStepConstruction> BrushStep::MakeConstruction(const StepServices& services) const {
    // Passed by reference, not as a shared pointer: the construction does not keep the facade
    // alive.
    return std::make_unique<BrushConstruction>(services, _settings, *_facade);
}

const IStepBot* BrushStep::Bot() const {
    return _bot.get();
}

}  // namespace atelier
