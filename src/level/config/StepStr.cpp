/*
 * Reads a step list in three layers: commas separate steps, "+" separates a step's code from its
 * targets and needs, and "_" separates the numbers of a list. Parsing stops at the first fault,
 * which is worded with the step's number counted from 1, while surplus parts are only noted as
 * ignored. Whether the numbers refer to anything is not checked here.
 */
#include "level/config/StepStr.h"

#include <array>
#include <charconv>

#include "level/StepTable.h"
#include "level/config/DocumentError.h"

namespace atelier {
namespace {

// Always gives one part more than there are separators, empty ones included: "1,,2" gives three
// parts and an empty text gives one. Callers rely on this to notice stray separators and to read
// the first part unasked. The parts are views into `text` and last only as long as it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string quoted(std::string_view text) {
    return "\"" + Abridged(text) + "\"";
}

}  // namespace

// Accepts a single spelling for each number, so "007", "+5", " 3" and "-0" all give none.
std::optional<int> ParsePlainInt(std::string_view text) {
    std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits are known to be good by now, so this catches a number outside the range of int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value == 0 && text[0] == '-') return std::nullopt;  // "-0"
    return value;
}

// One bad part refuses the whole list: "3_4" gives 3 and 4, while "3__4" and an empty text give
// none.
std::optional<std::vector<int>> ParseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view part : split(text, '_')) {
        std::optional<int> number = ParsePlainInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// On a fault the steps read before it stay in the result, so `error` has to be looked at first.
// "1,2+1+3_4" gives code 1 with no lists, then code 2 with target 1 and needs 3 and 4.
StepStrParse ParseStepStr(std::string_view text) {
    StepStrParse result;
    if (text.empty()) {
        result.error = "the step list is empty; write steps like \"1,2+1+3_4\"";
        return result;
    }
    const std::vector<std::string_view> steps = split(text, ',');
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string_view step = steps[i];
        if (step.empty()) {
            result.error = "step " + number + " is empty (two commas in a row, or one at an end)";
            return result;
        }
        const std::vector<std::string_view> parts = split(step, '+');
        LevelStep parsed;
        std::optional<int> code = ParsePlainInt(parts[0]);
        if (!code) {
            result.error = "step " + number + " " + quoted(step) + " must start with a step code, found " +
                           quoted(parts[0]);
            return result;
        }
        if (!StepTable::ByCode(*code)) {
            result.error = "step " + number + " has code " + std::to_string(*code) + ", expected " +
                           StepTable::CodeRange();
            return result;
        }
        parsed.code = *code;
        // The 3 added to the sizes counts the "+" signs passed over: in "2+1+3+9+8" the rest
        // starts at 1 + 1 + 1 + 3 = 6, which is "9+8".
        if (parts.size() > 3)
            result.ignored.push_back(
                "step " + number + " " + quoted(step) +
                " has more than a code, targets and needs; the part after its third \"+\" is not read, " +
                quoted(step.substr(parts[0].size() + parts[1].size() + parts[2].size() + 3)));
        const std::array<std::vector<int>*, 2> lists = {&parsed.targets, &parsed.needs};
        const std::array<const char*, 2> names = {"targets", "needs"};
        // A part that is absent leaves its list as it was, but one that is present and empty, as
        // in "2+", is a fault.
        for (std::size_t p = 1; p < parts.size() && p <= 2; ++p) {
            std::optional<std::vector<int>> numbers = ParseNumberList(parts[p]);
            if (!numbers) {
                result.error = "step " + number + " " + quoted(step) + ": its " + names[p - 1] +
                               " must be whole numbers joined by \"_\", found " + quoted(parts[p]);
                return result;
            }
            *lists[p - 1] = std::move(*numbers);
        }
        result.steps.push_back(std::move(parsed));
    }
    return result;
}

}  // namespace atelier
