/*
 * Sets up the character services on an engine without the rest of the game, for tests that build
 * characters and step time by hand. A test calls build, which publishes the creation event and
 * reads the view back from the facade, and then frames or seconds to let animation and removals
 * proceed. The services share the rig's engine, resources and stage point, so they are valid only
 * as long as the rig lives.
 */
#pragma once
#include <memory>
#include <string>

#include "character/ModelCreate.h"
#include "character/ModelFacade.h"
#include "components/ModelClass.h"
#include "components/ModelPoint.h"
#include "content/GameContent.h"
#include "content/sounds/game_sounds.h"
#include "platform/engine/engine.h"
#include "platform/resources/content_registry.h"
#include "platform/resources/resources.h"
#include "shared/events/ResourceEvents.h"

namespace atelier::testing {

// The game's content plus stand-ins for garment numbers the catalogue does not ship yet, so that every
// build class can be assembled: a separate garment ("…_1500", "…_4500") and garments that bring their
// own body ("…_5001", "…_7000").
inline std::shared_ptr<const ContentRegistry> CharacterTestContent() {
    auto registry = std::make_shared<ContentRegistry>();
    RegisterGameContent(*registry);
    for (const char* prefix : {"Clothes_Initial_", "Clothes_Finish_"}) {
        for (int number : {1500, 4500}) {
            const std::string name = prefix + std::to_string(number);
            // The name is captured by value because the template runs long after this loop
            // iteration has ended.
            registry->addTemplate(name, [name](Resources&, Scene& scene) -> GameObject& {
                GameObject& root = scene.createObject(name);
                root.addComponent<ModelClass>();
                return root;
            });
        }
        for (int number : {5001, 7000}) {
            const std::string name = prefix + std::to_string(number);
            registry->addTemplate(name, [name](Resources&, Scene& scene) -> GameObject& {
                GameObject& root = scene.createObject(name);
                root.addComponent<ModelClass>();
                // A garment that serves as the body needs a ModelPoint, since the head and the
                // hair are attached to its two points.
                auto& point = root.addComponent<ModelPoint>();
                point.m_FacePoint =
                    Ref<Transform>(&scene.createObject("FacePoint", &root.transform()).transform());
                point.m_HeadDecorationsPoint = Ref<Transform>(
                    &scene.createObject("HeadDecorationsPoint", &root.transform()).transform());
                return root;
            });
        }
    }
    return registry;
}

// The character services on a bare engine, with the stage's "CharactersPoint" at the shop's height.
class CharacterRig {
  public:
    // The services are disposed in the reverse order of their start, create before the facade it
    // was given.
    CharacterRig() {
        registerGameSounds(engine.audio().clips());
        facade.Initialize();
        create.Initialize();
    }
    ~CharacterRig() {
        create.Dispose();
        facade.Dispose();
    }

    // Static because it runs while the members are still being initialised, and so may use nothing
    // but the scene passed in.
    static Transform* makePoint(Scene& scene) {
        GameObject& point = scene.createObject("CharactersPoint");
        point.transform().setPosition({0, 100, 0});
        return &point.transform();
    }

    // The view is read straight after publishing, with no frame between. If the build fails, the
    // result is whatever the slot held before, which is null just when it was empty.
    ModelView* build(const ModelIndex& index) {
        Event_Res_CreateModel message;
        message.m_ModelIndex = index;
        engine.bus().publish(message);
        return facade.View(index.m_Target);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60.0);
    }
    // Adding 0.5 rounds to the nearest frame: 0.75 seconds gives 45.5, cut to 45, and a product
    // slightly below a whole number does not lose a frame.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // The order of these members matters: each initialiser uses ones declared above it, and
    // destruction runs the other way, so the engine goes last.
    Engine engine;
    Resources resources{CharacterTestContent()};
    Transform* charactersPoint = makePoint(engine.scene());
    ModelFacade facade{engine.bus()};
    ModelCreate create{engine.bus(),   engine.scene(), resources, facade, Ref<Transform>(charactersPoint),
                       engine.clock(), engine.audio()};
};

}  // namespace atelier::testing
