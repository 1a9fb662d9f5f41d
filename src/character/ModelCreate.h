#pragma once
#include <string>

#include "character/ModelFacade.h"
#include "components/ModelView.h"
#include "platform/audio/audio_service.h"
#include "platform/core/disposable.h"
#include "platform/core/event_bus.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resources.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/time/frame_clock.h"
#include "shared/records/ModelIndex.h"

namespace atelier {

// Assembles characters from their interchangeable parts on Event_Res_CreateModel, at once, under the
// stage's "CharactersPoint", and registers each in its ModelFacade slot. The garment number picks the
// build: up to 3000 an old body with a separate garment, 4001-5000 a new body with one, the other
// numbers up to 7000 a garment that brings its own body; larger numbers build nothing.
class ModelCreate : public IInitializable, public IDisposable {
  public:
    ModelCreate(EventBus& bus, Scene& scene, Resources& resources, ModelFacade& facade,
                Ref<Transform> charactersPoint, const FrameClock& clock, AudioService& audio);

    void Initialize() override;
    void Dispose() override;

    // Builds the character and puts it in its slot; none (and the slot untouched) when the garment
    // number is out of range, the slot does not exist or a part's asset is missing.
    ModelView* Create(const ModelIndex& index);

    // The build class of a garment number: 1 to 7, or 0 for a number that builds nothing.
    static int BuildClass(int clothIndex);

  private:
    GameObject* Part(const std::string& asset, Transform* parent, const char* what, const ModelIndex& index);
    void SetUpAnimator(GameObject& part);
    bool Dress(ModelView& view, const ModelIndex& index);

    EventBus& _bus;
    Scene& _scene;
    Resources& _resources;
    ModelFacade& _facade;
    Ref<Transform> _charactersPoint;
    const FrameClock& _clock;
    AudioService& _audio;
    Disposable _subscription;
};

}  // namespace atelier
