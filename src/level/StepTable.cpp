/*
 * Builds the table of step kinds once, on first use, and answers lookups in it by kind or by
 * step-list code. Small helpers fill in what a family of steps shares, and BuildRows then sets
 * what is particular to each step. Lookup by kind is a plain index, so the order of the rows
 * matters; lookup by code is a search. The code range is worked out from the rows, so it follows
 * the table when a step is added.
 */
#include "level/StepTable.h"

#include <fmt/format.h>

namespace atelier {
namespace {

// The shared settings of the steps played on the model herself.
StepRow OnModel(PlayProcessStates kind, int code, const char* name) {
    // Fields not set here keep StepRow's defaults, such as light 0, shadow distance 10 and no next
    // button.
    StepRow row{kind};
    row.code = code;
    row.name = name;
    row.room = 1;
    row.enterCamera = CameraType::Game_FocusWomanDefault;
    row.photo = StepPhoto::Model;
    row.worksOnModel = true;
    return row;
}

// A step at a table of its own room, with its own light and a short shadow.
StepRow AtTable(PlayProcessStates kind, int code, const char* name, int room, CameraType camera, int light,
                float shadowDistance) {
    StepRow row{kind};
    row.code = code;
    row.name = name;
    row.room = room;
    row.enterCamera = camera;
    row.light = light;
    row.shadowDistance = shadowDistance;
    row.photo = StepPhoto::Model;
    // worksOnModel is left false, as a table step is played in its room and not on the lifted
    // model.
    row.parameters = StepParameters::WhenBuilt;
    return row;
}

// The fur steps: in the fur room, on the model, with the fur put on as she comes in.
StepRow Fur(PlayProcessStates kind, int code, const char* name) {
    // Starting from the model row keeps worksOnModel true; the room, camera and photo place it set
    // are replaced below.
    StepRow row = OnModel(kind, code, name);
    row.room = 5;
    row.enterCamera = CameraType::Game_FurDefault;
    row.photo = StepPhoto::Fur;
    row.parameters = StepParameters::AtPreStart;
    row.targetsNeeded = 2;
    row.targetsAre = "the fur place and 1 for straight fur (any other number: curly)";
    return row;
}

// A state of the step machine that no step list names.
StepRow MachineState(PlayProcessStates kind, const char* name, bool playable = true) {
    StepRow row{kind};
    row.name = name;
    row.playable = playable;
    // Has to be set, because a row makes a Garment by default. The code stays 0 and the room -1,
    // so no step list reaches this row.
    row.makes = StepMakes::Nothing;
    return row;
}

std::vector<StepRow> BuildRows() {
    using K = PlayProcessStates;
    StepRow cut = OnModel(K::Cut, 1, "cutting");
    cut.documentCheck = StepDocumentCheck::UncutGarment;

    StepRow paint = OnModel(K::Paint, 2, "spray painting");
    paint.offersNext = true;
    paint.parameters = StepParameters::WhenBuilt;
    paint.needsAre = "the colours it offers";
    paint.documentCheck = StepDocumentCheck::ColoursInPalette;

    StepRow brush = OnModel(K::Brush, 3, "printing");
    brush.offersNext = true;
    brush.parameters = StepParameters::WhenBuilt;
    brush.needsAre = "the brush patterns it offers";

    StepRow makeup = OnModel(K::Makeup, 4, "makeup");
    makeup.parameters = StepParameters::WhenBuilt;
    makeup.needsAre = "the accessories it offers";
    makeup.makes = StepMakes::Accessory;

    StepRow erase = OnModel(K::Erase, 5, "shredding");
    erase.offersNext = true;

    StepRow necklace =
        AtTable(K::MakeNecklace, 6, "necklace", 2, CameraType::Game_MakeNecklaceDefault, 1, 3.0f);
    necklace.targetsNeeded = 1;
    necklace.targetsAre = "one number per gem the necklace holds";
    necklace.needsAre = "the pearl kinds of its piles";
    necklace.makes = StepMakes::Necklace;

    StepRow puzzle = AtTable(K::Puzzle, 7, "puzzle", 3, CameraType::Game_PuzzleDefault, 2, 3.0f);
    puzzle.targetsNeeded = 1;
    puzzle.targetsAre = "the puzzle accessory";
    puzzle.documentCheck = StepDocumentCheck::PuzzleText;
    puzzle.makes = StepMakes::PuzzlePiece;

    StepRow nails = AtTable(K::DyeNails, 8, "nail dyeing", 4, CameraType::Game_DyeNailsDefault, 3, 0.15f);
    nails.photo = StepPhoto::DyeNails;
    nails.needsAre = "the nail polishes it offers";
    nails.makes = StepMakes::Nails;

    StepRow iron = OnModel(K::Iron, 11, "ironing");
    iron.offersNext = true;

    // Each row must sit at the index equal to its kind's value, because Of() indexes without
    // comparing kinds. Puzzle is 12, for example, so its row is the thirteenth. The step-list code
    // is a separate number: Erase is kind 13 but code 5.
    std::vector<StepRow> rows = {
        cut,
        paint,
        brush,
        MachineState(K::Pendant, "pendant"),
        makeup,
        MachineState(K::Show, "show"),
        MachineState(K::Start, "start"),
        MachineState(K::End, "end"),
        MachineState(K::Changing, "changing"),
        necklace,
        MachineState(K::Decal, "decal", false),
        MachineState(K::PaintWithMask, "painting with a mask", false),
        puzzle,
        erase,
        nails,
        Fur(K::Sticky, 9, "glue and fluff"),
        Fur(K::Shave, 10, "shaving"),
        iron,
        MachineState(K::Band, "band", false),
    };
    return rows;
}

}  // namespace

namespace StepTable {

const std::vector<StepRow>& Rows() {
    // Built once and never changed afterwards, so the references and pointers the lookups hand out
    // stay valid while the program runs.
    static const std::vector<StepRow> rows = BuildRows();
    return rows;
}

const StepRow& Of(PlayProcessStates kind) {
    const std::vector<StepRow>& rows = Rows();
    // A negative kind becomes a very large index here, so the one upper bound test below catches
    // it too.
    const auto index = static_cast<std::size_t>(kind);
    // Rows are in kind order; a kind outside it reads as the machine's start.
    return index < rows.size() ? rows[index] : rows[static_cast<std::size_t>(kStartKind)];
}

const StepRow* ByCode(int code) {
    // Code 0 is shared by all the kinds no list names; without this test the search would return
    // the first of them, Pendant.
    if (code == 0) return nullptr;
    for (const StepRow& row : Rows())
        if (row.code == code) return &row;
    return nullptr;
}

int FirstCode() {
    static const int first = [] {
        // 0 stands for "nothing found yet", which is why rows with code 0 must be skipped: they
        // would otherwise look like the lowest code.
        int lowest = 0;
        for (const StepRow& row : Rows())
            if (row.code > 0 && (lowest == 0 || row.code < lowest)) lowest = row.code;
        return lowest;
    }();
    return first;
}

int LastCode() {
    static const int last = [] {
        int highest = 0;
        for (const StepRow& row : Rows())
            if (row.code > highest) highest = row.code;
        return highest;
    }();
    return last;
}

std::string CodeRange() {
    // With the present rows the lowest code is 1 (cutting) and the highest 11 (ironing), which
    // gives "1-11".
    return fmt::format("{}-{}", FirstCode(), LastCode());
}

const StepRow* FirstOf(const std::vector<int>& codes) {
    // The empty test comes first because front() on an empty vector is undefined.
    return codes.empty() ? nullptr : ByCode(codes.front());
}

const StepRow* LastOf(const std::vector<int>& codes) {
    return codes.empty() ? nullptr : ByCode(codes.back());
}

}  // namespace StepTable

}  // namespace atelier
