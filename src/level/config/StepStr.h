#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// One step of a level's step list, written code [ "+" targets [ "+" needs ] ] with targets and needs
// whole numbers joined by "_": "2+3_4+1_2_5" is code 2, targets (3, 4), needs (1, 2, 5). Parts after
// the third "+" are ignored.
struct LevelStep {
    int code = 0;
    std::vector<int> targets;
    std::vector<int> needs;

    bool operator==(const LevelStep&) const = default;
};

// A parsed step list ("StepStr": steps joined by ","), or the first fault in it.
struct StepStrParse {
    std::vector<LevelStep> steps;
    std::string error;  // e.g. "step 3 has code 12, expected 1-11"; empty when the list is sound
    // Parts after the third "+" of a step, which play no part: the document reader reports them, since a
    // designer who wrote them meant something by them.
    std::vector<std::string> ignored;

    bool ok() const { return error.empty(); }
};

// Parses and checks the grammar and the codes (those of the step table). What the steps need of each other
// and of the rest of the document is checked by the document reader.
StepStrParse ParseStepStr(std::string_view text);

// Splits "1_2_3" into whole numbers; none when any part is not one (empty parts included).
std::optional<std::vector<int>> ParseNumberList(std::string_view text);

// A whole number written plainly: optional "-", digits, no leading zeros, within int.
std::optional<int> ParsePlainInt(std::string_view text);

}  // namespace atelier
