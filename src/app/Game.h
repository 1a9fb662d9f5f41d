#pragma once
#include <filesystem>
#include <memory>

#include "app/GameDocuments.h"
#include "app/InitSceneInstaller.h"
#include "app/MainSceneInstaller.h"
#include "app/settings/GameSettingsInstaller.h"
#include "platform/store/memory_key_value_store.h"

namespace atelier {

class Engine;

// The whole game on one engine: its two scenes and their services. Start() brings up the first scene;
// the first scene then loads the main one behind the loading screen. The saved values live in `store`;
// without one they live in memory for the game's life. The documents (levels and the rest) come from
// `dataFolder` and are read and checked before anything starts: a bad one throws DocumentError.
class Game {
  public:
    explicit Game(Engine& engine, GameSettingsInstaller settings = {}, IKeyValueStore* store = nullptr,
                  const std::filesystem::path& dataFolder = ShippedDataFolder());
    // The program's game: the settings asset (GameSettings.json) and the documents of `dataFolder`.
    static std::unique_ptr<Game> FromDataFolder(Engine& engine, const std::filesystem::path& dataFolder,
                                                IKeyValueStore* store = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // How the simulated ad service behaves (--ads); set before Start().
    void SetAdProfile(const AdProfile& profile) { _adProfile = profile; }
    void Start();

    const GameSettingsInstaller& settings() const { return _settings; }
    const GameDocuments& documents() const { return _documents; }
    IKeyValueStore& store() const { return _store; }
    InitSceneServices* initScene() const { return _initScene.get(); }
    MainSceneServices* mainScene() const { return _mainScene.get(); }

  private:
    Engine& _engine;
    GameSettingsInstaller _settings;
    GameDocuments _documents;
    AdProfile _adProfile;
    MemoryKeyValueStore _memoryStore;
    IKeyValueStore& _store;
    std::unique_ptr<InitSceneServices> _initScene;
    std::unique_ptr<MainSceneServices> _mainScene;
};

}  // namespace atelier
