#pragma once

#include "app/settings/GameMainSettings.h"
#include "app/settings/Module_DataReadOnly.h"
#include "app/settings/Module_LayerIndex.h"
#include "app/settings/Module_SceneIndex.h"
#include "level/states/PlayProcessState_Pendant.h"
#include "level/states/PlayProcessState_Show.h"

namespace atelier {

// The tuned records of the game, handed to the services that need them. Each step kind adds its
// Settings record to PlayProcessSettings, in the order of the list below.
struct GameSettingsInstaller {
    struct PlayProcessSettings {
        // cutSettings, paintSettings, brushSettings come first with their steps.
        PlayProcessState_Pendant::Settings pendantSettings;
        // makeupSettings
        PlayProcessState_Show::Settings showSettings;
        // eraseSettings, makeNecklaceSettings, puzzleSettings, dyeNailsSettings, stickySettings,
        // shaveSettings, ironSettings follow with their steps.
    };
    struct LayerAndTagSettings {
        Module_LayerIndex layerIndexSettings;
    };
    // Left for the debug panel.
    struct DebugSettings {};

    PlayProcessSettings m_PlayProcessSettings;
    LayerAndTagSettings m_LayerAndTagSettings;
    Module_SceneIndex m_SceneIndexSetttings;
    Module_DataReadOnly m_InitDataSettings;
    GameMainSettings m_GameMainSettings;
    DebugSettings m_DebugSettings;
};

}  // namespace atelier
