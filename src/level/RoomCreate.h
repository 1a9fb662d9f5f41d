#pragma once
#include <string_view>

#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"

namespace atelier {

class GameObject;
class Scene;
class Transform;

// Makes a level's room from its template ("Room_" and the room number) in the play scene.
class RoomCreate : public IInitializable, public IDisposable {
  public:
    RoomCreate(Scene& scene, Resources& resources) : _scene(scene), _loader(resources) {}

    void Initialize() override {}
    void Dispose() override { _loader.release(); }

    // A copy of the template under `parent` with the template's own local values, or none (logged) when
    // there is no template of that name.
    GameObject* Create(std::string_view templateName, Transform* parent);

  private:
    Scene& _scene;
    ResourceLoader _loader;
};

}  // namespace atelier
