/*
 * Builds a character from separately loaded assets when a message asks for one. Create checks the
 * request before it makes anything, places the root, and has Dress add body, head, garment,
 * materials and hair in an order where later parts hang on points supplied by earlier ones. Part
 * makes and places each object, and SetUpAnimator prepares those that move. A failure is logged
 * where it is found and passed up as null or false; Create then destroys the root, and the facade
 * slot is written only after everything has succeeded.
 */
#include "character/ModelCreate.h"

#include <climits>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "character/ModelAnimator.h"
#include "character/ModelPartAnimator.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

namespace {

// No padding is added: "Hair_" and 7 give "Hair_7", which must be the asset's exact name.
std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

void identityPose(Transform& t) {
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(glm::identity<Quaternion>());
    t.setLocalScale({1, 1, 1});
}

// A separate garment moves with the body's own bones, so no pose can pull the two apart.
void bindToBody(GameObject& garment, GameObject& body) {
    for (auto* renderer : garment.getComponentsInChildren<SkinnedMeshRenderer>(true))
        (void)renderer->bindBonesByName(body.transform());
}

}  // namespace

ModelCreate::ModelCreate(EventBus& bus, Scene& scene, Resources& resources, ModelFacade& facade,
                         Ref<Transform> charactersPoint, const FrameClock& clock, AudioService& audio)
    : _bus(bus),
      _scene(scene),
      _resources(resources),
      _facade(facade),
      _charactersPoint(std::move(charactersPoint)),
      _clock(clock),
      _audio(audio) {}

void ModelCreate::Initialize() {
    // The handler captures `this` and drops Create's result, so for a request by message the log
    // is the only sign of a failure.
    _subscription = _bus.subscribe<Event_Res_CreateModel>(
        [this](const Event_Res_CreateModel& message) { Create(message.m_ModelIndex); });
}

void ModelCreate::Dispose() {
    _subscription.dispose();
}

int ModelCreate::BuildClass(int clothIndex) {
    // INT_MIN has no positive counterpart in int, so std::abs on it would overflow.
    if (clothIndex == INT_MIN) return 0;
    const int a = std::abs(clothIndex);
    if (a > 7000) return 0;
    if (a <= 3000) return a <= 1000 ? 1 : a <= 2000 ? 2 : 3;
    // Subtracting 1 keeps each full thousand in the class below it: 4000 gives 3999 / 1000 + 1 =
    // 4, 4001 gives 5 and 7000 gives 7.
    return (a - 1) / 1000 + 1;
}

// A missing parent counts as a failure like a missing asset, so callers can pass a point without
// testing it first. `what` only serves the log message.
GameObject* ModelCreate::Part(const std::string& asset, Transform* parent, const char* what,
                              const ModelIndex& index) {
    GameObject* part = parent ? _resources.instantiate(asset, _scene, parent) : nullptr;
    if (!part) {
        spdlog::error("model for slot {} (cloth {}): no {} \"{}\"{}; nothing is built", index.m_Target,
                      index.m_ClothIndex, what, asset, parent ? "" : " (its parent is missing)");
        return nullptr;
    }
    // Clears the local pose the asset came with, so the part sits exactly on its parent point.
    identityPose(part->transform());
    return part;
}

// Reuses an animator the asset already carries and adds one only if there is none.
void ModelCreate::SetUpAnimator(GameObject& part) {
    auto* animator = part.getComponent<ModelPartAnimator>();
    if (!animator) animator = &part.addComponent<ModelPartAnimator>();
    animator->SetController({}, nullptr);
    animator->SetController(ModelPartAnimator::kController, &_clock);
    animator->applyRootMotion = true;
    // Added last because ModelAnimator::onAttach looks for the ModelPartAnimator on the same
    // object.
    part.addComponent<ModelAnimator>(_bus, _audio);
}

ModelView* ModelCreate::Create(const ModelIndex& index) {
    const int buildClass = BuildClass(index.m_ClothIndex);
    if (buildClass == 0) {
        spdlog::warn("model for slot {}: cloth {} has no build; nothing is built", index.m_Target,
                     index.m_ClothIndex);
        return nullptr;
    }
    if (index.m_Target < 0 || index.m_Target >= ModelFacade::kSlotCount) {
        spdlog::error("model (cloth {}): slot {} does not exist; nothing is built", index.m_ClothIndex,
                      index.m_Target);
        return nullptr;
    }
    Transform* point = _charactersPoint.get();
    if (!point) {
        spdlog::error("model for slot {}: the stage has no \"CharactersPoint\"; nothing is built",
                      index.m_Target);
        return nullptr;
    }
    GameObject* root = Part("Avatar_Root", point, "character root", index);
    if (!root) return nullptr;
    // Must follow Part, which has just reset the root to the identity pose.
    root->transform().setLocalPosition({-2, 0, 0});
    root->transform().setLocalEulerAngles({0, 180, 0});
    auto* view = root->getComponent<ModelView>();
    // Dress removes nothing itself when it fails; destroying the root here is the cleanup for a
    // half-built character.
    if (!view || !Dress(*view, index)) {
        if (!view) spdlog::error("model for slot {}: \"Avatar_Root\" has no ModelView", index.m_Target);
        _scene.destroy(*root);
        return nullptr;
    }
    _facade.m_Views[static_cast<std::size_t>(index.m_Target)] = Ref<ModelView>(view);
    return view;
}

// Returns false as soon as a required part is missing. References already stored in the view then
// stay set, which is why Create discards the view's whole object.
bool ModelCreate::Dress(ModelView& view, const ModelIndex& index) {
    const int buildClass = BuildClass(index.m_ClothIndex);
    const int number = std::abs(index.m_ClothIndex);
    // Positive: the garment still to be made; zero or negative: finished. A new body's garment follows
    // the same rule (a signed number would name no asset).
    const std::string garment =
        numbered(index.m_ClothIndex > 0 ? "Clothes_Initial_" : "Clothes_Finish_", number);

    // The body: a bare one (old or new) with a garment of its own, or a garment that brings the body.
    const bool separateGarment = buildClass <= 3 || buildClass == 5;
    // Classes 4, 6 and 7 keep this name: for cloth 6200 the garment asset is itself the body, and
    // no separate garment is made below.
    std::string bodyName = garment;
    if (buildClass <= 3) bodyName = numbered("Female_Model_Old_", index.m_KindIndex);
    if (buildClass == 5) bodyName = numbered("Female_Model_New_", index.m_KindIndex);
    GameObject* body = Part(bodyName, view.m_NudePoint.get(), "body", index);
    if (!body) return false;
    auto* model = body->getComponent<ModelPoint>();
    if (!model) {
        spdlog::error("model for slot {}: body \"{}\" has no ModelPoint", index.m_Target, bodyName);
        return false;
    }
    view.M_Model = Ref<ModelPoint>(model);
    SetUpAnimator(*body);

    GameObject* head = Part(numbered("Female_Head_", index.m_HeadIndex), model->M_FacePoint(), "head", index);
    if (!head) return false;
    auto* face = head->getComponent<FacePoint>();
    // A head without a FacePoint is accepted; its skin and eye materials are then simply not
    // applied.
    view.M_Face = Ref<FacePoint>(face);

    if (separateGarment) {
        GameObject* cloth = Part(garment, view.m_ClothPoint.get(), "garment", index);
        if (!cloth) return false;
        bindToBody(*cloth, *body);
        SetUpAnimator(*cloth);
    }

    // Appearance: skins, hair and eyes.
    const std::string bodySkin = numbered("Mat_BaseBodySkin_", index.m_BodySkinIndex);
    const std::string faceSkin = numbered("Mat_FaceSkin_", index.m_FaceSkinIndex);
    const std::string eyes = numbered("Mat_Eyes_", index.m_EyesIndex);
    auto bodyMaterial = _resources.loadMaterial(bodySkin);
    auto faceMaterial = _resources.loadMaterial(faceSkin);
    auto eyesMaterial = _resources.loadMaterial(eyes);
    // All three materials are checked before any is applied, and the first one missing ends the
    // build.
    for (const auto& [material, name] : {std::pair{bodyMaterial, bodySkin}, std::pair{faceMaterial, faceSkin},
                                         std::pair{eyesMaterial, eyes}})
        if (!material) {
            spdlog::error("model for slot {} (cloth {}): no material \"{}\"; nothing is built",
                          index.m_Target, index.m_ClothIndex, name);
            return false;
        }
    if (SkinnedMeshRenderer* renderer = model->M_BodyRender()) renderer->setSharedMaterial(bodyMaterial);
    if (face) {
        if (MeshRenderer* renderer = face->M_HeadRender()) {
            auto materials = renderer->sharedMaterials();
            // Only the first material is the face skin; the others stay as they are. An empty list
            // gets one entry so that index 0 exists.
            if (materials.empty()) materials.resize(1);
            materials[0] = faceMaterial;
            renderer->setSharedMaterials(materials);
        }
        for (const auto& eye : face->M_EyesRenderers())
            if (MeshRenderer* renderer = eye.get()) renderer->setSharedMaterial(eyesMaterial);
    }
    if (Transform* decorations = model->M_HeadDecorationsPoint()) {
        // Clears the point before the hairdo goes on; the other way round the new hair would be
        // destroyed too. A body without this point goes without hair, but a missing hair asset
        // fails the build.
        _scene.destroyChildren(*decorations);
        if (!Part(numbered("Hair_", index.m_HairIndex), decorations, "hairdo", index)) return false;
    }
    return true;
}

}  // namespace atelier
