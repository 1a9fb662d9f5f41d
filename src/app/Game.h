#pragma once
#include <memory>

#include "app/InitSceneInstaller.h"
#include "app/MainSceneInstaller.h"
#include "app/settings/GameSettingsInstaller.h"

namespace atelier {

class Engine;

// The whole game on one engine: its two scenes and their services. Start() brings up the first scene;
// the first scene then loads the main one behind the loading screen.
class Game {
  public:
    explicit Game(Engine& engine, GameSettingsInstaller settings = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Start();

    const GameSettingsInstaller& settings() const { return _settings; }
    InitSceneServices* initScene() const { return _initScene.get(); }
    MainSceneServices* mainScene() const { return _mainScene.get(); }

  private:
    Engine& _engine;
    GameSettingsInstaller _settings;
    std::unique_ptr<InitSceneServices> _initScene;
    std::unique_ptr<MainSceneServices> _mainScene;
};

}  // namespace atelier
