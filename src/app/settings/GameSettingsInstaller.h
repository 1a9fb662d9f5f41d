/*
 * Gathers the tuned records of the game into one tree of plain structs, with GameSettingsInstaller
 * at its root. Each struct is paired with an ATELIER_SETTINGS_FIELDS line that names its fields
 * for the settings code. Inner records are listed before the ones that hold them, and the root
 * comes last. InstallStepKinds takes the play process branch and gives single records from it to
 * the step kinds.
 */
#pragma once
#include "platform/core/settings_fields.h"
#include "shared/settings/GameMainSettings.h"
#include "shared/settings/Module_DataReadOnly.h"
#include "shared/settings/Module_LayerIndex.h"
#include "shared/settings/Module_SceneIndex.h"
#include "steps/brush/PlayProcessState_BrushSettings.h"
#include "steps/cut/PlayProcessState_CutSettings.h"
#include "steps/dye_nails/PlayProcessState_DyeNailsSettings.h"
#include "steps/erase/PlayProcessState_EraseSettings.h"
#include "steps/iron/PlayProcessState_IronSettings.h"
#include "steps/make_necklace/PlayProcessState_MakeNecklaceSettings.h"
#include "steps/makeup/PlayProcessState_MakeupSettings.h"
#include "steps/paint/PlayProcessState_PaintSettings.h"
#include "steps/pendant/PlayProcessState_Pendant.h"
#include "steps/puzzle/PlayProcessState_PuzzleSettings.h"
#include "steps/shave/PlayProcessState_ShaveSettings.h"
#include "steps/show/PlayProcessState_Show.h"
#include "steps/sticky/PlayProcessState_StickySettings.h"

namespace atelier {

// These two records are nested in their step classes and get their field lists here. The show
// record lists no fields.
ATELIER_SETTINGS_FIELDS(PlayProcessState_Pendant::Settings, CameraDistance)
ATELIER_SETTINGS_FIELDS(PlayProcessState_Show::Settings)

// The tuned records of the game, handed to the services that need them. The settings asset
// (data/GameSettings.json, read by GameSettingsRead) overrides the defaults below field by field.
struct GameSettingsInstaller {
    // One record per step kind that is tuned, in this order.
    struct PlayProcessSettings {
        // InstallStepKinds reads the cut, paint, brush, pendant and makeup records; it does not
        // read the others.
        PlayProcessState_CutSettings cutSettings;
        PlayProcessState_PaintSettings paintSettings;
        PlayProcessState_BrushSettings brushSettings;
        PlayProcessState_Pendant::Settings pendantSettings;
        PlayProcessState_MakeupSettings makeupSettings;
        PlayProcessState_Show::Settings showSettings;
        PlayProcessState_EraseSettings eraseSettings;
        PlayProcessState_MakeNecklaceSettings makeNecklaceSettings;
        PlayProcessState_PuzzleSettings puzzleSettings;
        PlayProcessState_DyeNailsSettings dyeNailsSettings;
        PlayProcessState_StickySettings stickySettings;
        PlayProcessState_ShaveSettings shaveSettings;
        PlayProcessState_IronSettings ironSettings;
    };
    struct LayerAndTagSettings {
        Module_LayerIndex layerIndexSettings;
    };
    // Left for the debug panel.
    struct DebugSettings {};

    PlayProcessSettings m_PlayProcessSettings;
    LayerAndTagSettings m_LayerAndTagSettings;
    // The spelling of this name is repeated in the field list below, so a rename has to change
    // both.
    Module_SceneIndex m_SceneIndexSetttings;
    Module_DataReadOnly m_InitDataSettings;
    GameMainSettings m_GameMainSettings;
    DebugSettings m_DebugSettings;
};
// The lists are kept by hand apart from the structs: a new step record needs a member above and
// its name here. Both now hold the same thirteen names in the same order.
ATELIER_SETTINGS_FIELDS(GameSettingsInstaller::PlayProcessSettings, cutSettings, paintSettings, brushSettings,
                        pendantSettings, makeupSettings, showSettings, eraseSettings, makeNecklaceSettings,
                        puzzleSettings, dyeNailsSettings, stickySettings, shaveSettings, ironSettings)
ATELIER_SETTINGS_FIELDS(GameSettingsInstaller::LayerAndTagSettings, layerIndexSettings)
ATELIER_SETTINGS_FIELDS(GameSettingsInstaller::DebugSettings)
ATELIER_SETTINGS_FIELDS(GameSettingsInstaller, m_PlayProcessSettings, m_LayerAndTagSettings,
                        m_SceneIndexSetttings, m_InitDataSettings, m_GameMainSettings, m_DebugSettings)

}  // namespace atelier
