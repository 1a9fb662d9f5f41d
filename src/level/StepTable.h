#pragma once
#include <string>
#include <vector>

#include "level/PlayProcessStates.h"
#include "shared/records/CameraType.h"

namespace atelier {

// Where the outfit photo is taken from when a step ends a level.
enum class StepPhoto {
    None,      // no place of its own: the photo camera stays at the origin
    Model,     // in front of the model on the shop floor
    DyeNails,  // over the nail table
    Fur,       // by the fur place of the level's first step
};

// When a step reads its targets and needs from its part of the step list.
enum class StepParameters {
    None,        // it has none
    WhenBuilt,   // as it is built
    AtPreStart,  // as the model comes in (the fur steps put their fur on her then)
};

// What a step makes of the level's outfit: what the level's target picture shows.
enum class StepMakes {
    Nothing,      // a state of the step machine
    Garment,      // it works on the garment
    Accessory,    // it puts on one of the accessories it offers (its needs)
    Necklace,     // it strings a necklace
    PuzzlePiece,  // it fits together the accessory its first target names
    Nails,        // it paints her nails in one of the polishes it offers (its needs)
};

// What the level document must hold besides a step's own targets and needs.
enum class StepDocumentCheck {
    None,
    UncutGarment,      // the level's garment is the uncut one (ClothIndex positive)
    ColoursInPalette,  // every need is one of the document's Colors
    PuzzleText,        // the first target is one of the PuzzlePointTexts
};

// One row per step kind: everything the services, the screens, the bot and the document reader know of it.
struct StepRow {
    PlayProcessStates kind;
    int code = 0;           // the number a step list writes; 0 for the kinds no list names
    const char* name = "";  // as a player would call it, for messages
    int room = -1;          // the room ("Room_" + number) it plays in; -1 none of its own
    CameraType enterCamera = CameraType::Null;  // the camera a level opens with when it starts with it
    int light = 0;                              // the main light's setting (index into Module_Light's lights)
    float shadowDistance = 10.0f;               // and the shadow distance with it
    StepPhoto photo = StepPhoto::None;
    bool worksOnModel = false;  // the model is lifted to the play height for it, rather than a room
    bool offersNext = false;    // the player ends it at will with the next button
    StepParameters parameters = StepParameters::None;
    // What a document must give as its targets (the least number, and what they are) and as its needs.
    int targetsNeeded = 0;
    const char* targetsAre = nullptr;
    const char* needsAre = nullptr;  // none: it may have no needs
    StepDocumentCheck documentCheck = StepDocumentCheck::None;
    bool playable = true;  // false: a kind without behaviour in this game, which the step machine refuses
    StepMakes makes = StepMakes::Garment;
};

// The step table: the rows, and the questions every service asks of them.
namespace StepTable {

// Every kind, in PlayProcessStates order.
const std::vector<StepRow>& Rows();
// The row of a kind.
const StepRow& Of(PlayProcessStates kind);
// The row of a step-list code, or none.
const StepRow* ByCode(int code);
// The codes step lists may use, lowest and highest, and as a document message writes them ("1-11").
int FirstCode();
int LastCode();
std::string CodeRange();
// The row of a step list's first or last code, or none (an empty list or an unknown code).
const StepRow* FirstOf(const std::vector<int>& codes);
const StepRow* LastOf(const std::vector<int>& codes);

}  // namespace StepTable

}  // namespace atelier
