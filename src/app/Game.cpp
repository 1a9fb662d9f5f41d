/*
 * Ties the game's two scenes to the engine. The constructor registers a load callback for each
 * scene, which builds that scene's services, adds their lifecycle to the engine and only then
 * initialises them. The main scene is installed on top of the first scene's services, so its
 * callback needs the first scene to have been loaded before it.
 */
#include "app/Game.h"

#include "app/settings/GameSettingsRead.h"
#include "platform/engine/engine.h"

namespace atelier {

// Loading the main scene takes this many frames before it is ready to activate.
constexpr int kMainSceneLoadFrames = 30;

// The documents are loaded in the initialiser list, so a bad one throws before either scene is
// registered.
Game::Game(Engine& engine, GameSettingsInstaller settings, IKeyValueStore* store,
           const std::filesystem::path& dataFolder)
    : _engine(engine),
      _settings(std::move(settings)),
      _documents(LoadGameDocuments(dataFolder)),
      _store(store ? *store : _memoryStore) {
    const Module_SceneIndex& scenes = _settings.m_SceneIndexSetttings;
    _engine.scenes().registerScene(
        scenes.InitScene, "InitScene",
        [this] {
            _initScene = InstallInitScene(_engine, _settings, _store, _documents, _adProfile);
            _engine.addLifecycle(_initScene->lifecycle);
            _initScene->lifecycle.initializeAll();
        },
        1);
    _engine.scenes().registerScene(
        scenes.MainScene, "MainScene",
        [this] {
            _mainScene = InstallMainScene(_engine, _settings, *_initScene);
            _engine.addLifecycle(_mainScene->lifecycle);
            _mainScene->lifecycle.initializeAll();
        },
        kMainSceneLoadFrames);
}

std::unique_ptr<Game> Game::FromDataFolder(Engine& engine, const std::filesystem::path& dataFolder,
                                           IKeyValueStore* store) {
    return std::make_unique<Game>(engine, LoadGameSettings(dataFolder), store, dataFolder);
}

Game::~Game() {
    // Services release their subscriptions and timers while the engine is still whole.
    _engine.shutdown();
    // The main scene's services hold references into the first scene's, so they are destroyed
    // first.
    _mainScene.reset();
    _initScene.reset();
}

void Game::Start() {
    _engine.scenes().loadNow(_settings.m_SceneIndexSetttings.InitScene);
}

}  // namespace atelier
