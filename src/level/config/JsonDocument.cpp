/*
 * Parses a JSON text and, once that succeeds, scans the same text again to note the line of each
 * member and element under its path. Readers of the document report faults by path; the line is
 * looked up in that index, climbing to an ancestor when the path itself is not there. Parse
 * errors, doubled keys and reported faults gather in one list, which is handed out sorted by line.
 * The remaining functions word values and paths for those messages.
 */
#include "level/config/JsonDocument.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>

namespace atelier {
namespace {

// Lines are kept for paths up to this deep; deeper values are found at their nearest kept ancestor.
// The game's documents are a few levels deep, and a cap keeps a hostile text from costing memory in
// the square of its depth.
constexpr std::size_t kMaxIndexedDepth = 32;

// Walks JSON text that nlohmann-json has accepted and notes the line of every member key and array
// element. Iterative, so that deeply nested text cannot exhaust the stack; every read is bounds-checked,
// so that text it was not meant for cannot make it read past the end.
class LineScanner {
  public:
    // Left in place, the mark would be taken for the start of a bare value, and the scan would
    // stop with only the root's line noted.
    explicit LineScanner(std::string_view text) : _text(text) {
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _at = 3;  // a UTF-8 byte-order mark
    }

    // Alternates between two states: at the start of a value, and just after one. `path` names the
    // current value throughout, and `stack` holds the containers still open around it. For
    // {"a":[1,2]} the path goes from the root to a, a/0, back to a, a/1, a, and the root again.
    void run(std::map<JsonDocument::Path, int>& lines,
             std::vector<std::pair<JsonDocument::Path, int>>& duplicates) {
        // An object uses `keys` to notice a repeated member, an array uses `nextIndex` to name its
        // elements.
        struct Container {
            bool object = false;
            int nextIndex = 0;
            std::set<std::string> keys;
        };
        std::vector<Container> stack;
        JsonDocument::Path path;
        bool atValue = true;
        skipSpace();
        // Noted after the leading space, so that the root gets the line its value starts on. This
        // entry has the empty path, at which every lookup by ancestor ends.
        lines[path] = _line;
        while (_at < _text.size()) {
            if (atValue) {
                skipSpace();
                const char c = peek();
                if (c == '{' || c == '[') {
                    ++_at;
                    stack.push_back({c == '{', 0, {}});
                    skipSpace();
                    // An empty container has no member to step into. It counts as a value that has
                    // just ended, so the path stays as it is.
                    if (peek() == (c == '{' ? '}' : ']')) {
                        ++_at;
                        stack.pop_back();
                        atValue = false;
                    } else if (!enter(stack.back().object, stack.back().nextIndex, stack.back().keys, path,
                                      lines, duplicates)) {
                        return;
                    }
                    continue;
                }
                if (c == '"') {
                    readString();
                } else {
                    while (_at < _text.size() && !isDelimiter(_text[_at])) ++_at;
                }
                atValue = false;
                continue;
            }
            // The value at `path` has ended.
            if (stack.empty()) return;
            // Drops the ended value's own name, leaving the path of the container around it. The
            // next character then either opens a sibling or closes that container.
            path.pop_back();
            skipSpace();
            const char c = peek();
            ++_at;
            if (c == ',') {
                if (!enter(stack.back().object, stack.back().nextIndex, stack.back().keys, path, lines,
                           duplicates))
                    return;
                atValue = true;
            } else if (c == '}' || c == ']') {
                // `atValue` stays false, because the closed container is itself a value that has
                // ended; the next round takes its name off the path.
                stack.pop_back();
            } else {
                return;
            }
        }
    }

  private:
    // Steps into the next member (reading its key) or element; the value follows.
    bool enter(bool object, int& nextIndex, std::set<std::string>& keys, JsonDocument::Path& path,
               std::map<JsonDocument::Path, int>& lines,
               std::vector<std::pair<JsonDocument::Path, int>>& duplicates) {
        skipSpace();
        // Taken before the key is read, so a member is placed at its key even when its value
        // starts on a later line.
        const int line = _line;
        if (object) {
            if (peek() != '"') return false;
            std::string key = readString();
            skipSpace();
            if (peek() != ':') return false;
            ++_at;
            path.push_back(key);
            // The path is pushed before the key is moved into the set, as the move leaves `key`
            // unusable. For a repeated key the insert fails and the second place is recorded.
            if (!keys.insert(std::move(key)).second && path.size() <= kMaxIndexedDepth)
                duplicates.emplace_back(path, line);
        } else {
            path.push_back(std::to_string(nextIndex++));
        }
        // A repeated key overwrites the earlier entry, so its path leads to the last occurrence.
        if (path.size() <= kMaxIndexedDepth) lines[path] = line;
        return true;
    }

    // The end of the text reads as '\0', which matches no JSON punctuation and so ends the scan.
    char peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    static bool isDelimiter(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }
    // The only place where lines are counted. That is enough, since JSON allows a raw line break
    // only between tokens; inside a string it must be escaped. Skipping space anywhere else
    // without counting would shift all later lines.
    void skipSpace() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == '\n') ++_line;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
            ++_at;
        }
    }
    // Reads up to four digits and moves the cursor past them; fewer are read only where the text
    // ends.
    unsigned hex4() {
        unsigned value = 0;
        for (int i = 0; i < 4 && _at < _text.size(); ++i, ++_at) {
            const char c = _text[_at];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
        }
        return value;
    }
    // Writes one code point as one to four bytes, by its size. U+00E9 becomes C3 A9: 0xC0 | 3,
    // then 0x80 | 0x29.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Reads a string literal at the cursor and decodes it the way the parser did, so that keys match.
    std::string readString() {
        std::string out;
        ++_at;  // the opening quote
        while (_at < _text.size() && _text[_at] != '"') {
            const char c = _text[_at++];
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            ++_at;
            switch (e) {
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code < 0xDC00 && _text.substr(_at, 2) == "\\u") {
                        _at += 2;
                        const unsigned low = hex4();
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, code);
                    break;
                }
                // The quote, the backslash and the slash stand for themselves after a backslash.
                default:
                    out += e;
                    break;
            }
        }
        ++_at;  // the closing quote
        return out;
    }

    std::string_view _text;
    std::size_t _at = 0;
    int _line = 1;
};

}  // namespace

// Both handlers return before the lines are indexed, so the scanner only meets text that parsed.
// They add their issue directly instead of through fail(), which would find no lines yet and
// answer 1.
JsonDocument::JsonDocument(std::string name, std::string_view text) : _name(std::move(name)) {
    try {
        _root = nlohmann::json::parse(text.begin(), text.end());
        _parsed = true;
    } catch (const nlohmann::json::out_of_range& error) {
        // A number too large for any number type ("number overflow parsing '1e400'"): placed by finding
        // the number in the text.
        const std::string what = error.what();
        // The number is what stands between the first and the last quote of the parser's message;
        // its first appearance in the text gives the line, one more than the line breaks before
        // it.
        const std::size_t open = what.find('\''), close = what.rfind('\'');
        const std::string number =
            open != std::string::npos && close > open ? what.substr(open + 1, close - open - 1) : "";
        const std::size_t at = number.empty() ? std::string_view::npos : text.find(number);
        const int line = at == std::string_view::npos
                             ? 1
                             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        _issues.push_back({_name, line, "", "the number " + Abridged(number) + " is too large to be read"});
        return;
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own text says where ("... at line 3, column 7: syntax error ..."); keep the line
        // and the part after the position.
        const std::string what = error.what();
        int line = 1;
        std::smatch match;
        if (std::regex_search(what, match, std::regex("at line ([0-9]+)"))) line = std::stoi(match[1].str());
        // When the message lacks these words it is shown whole.
        const std::size_t cut = what.find("syntax error");
        _issues.push_back({_name, line, "", cut == std::string::npos ? what : what.substr(cut)});
        return;
    }
    indexLines(text);
}

// The text is read in full before parsing. The document keeps no view of it, so the buffer may go
// once the constructor returns.
JsonDocument JsonDocument::FromFile(std::string name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        JsonDocument document(std::move(name));
        document._issues.push_back({document._name, 0, "", "cannot read " + file.string()});
        return document;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return JsonDocument(std::move(name), text.str());
}

// Doubled keys are collected during the scan and become issues afterwards, so a document can have
// parsed() and failed() both true.
void JsonDocument::indexLines(std::string_view text) {
    std::vector<std::pair<Path, int>> duplicates;
    LineScanner(text).run(_lines, duplicates);
    for (const auto& [path, line] : duplicates)
        _issues.push_back({_name, line, Show(path), "appears twice in its object; keep one"});
}

// A missing member can be reported too: if Levels/17 has no StepStr, the path Levels/17/StepStr
// gives the line of Levels/17. With nothing indexed the answer is 1.
int JsonDocument::lineOf(const Path& path) const {
    Path at = path;
    while (true) {
        if (auto it = _lines.find(at); it != _lines.end()) return it->second;
        if (at.empty()) return 1;
        at.pop_back();
    }
}

void JsonDocument::fail(const Path& path, std::string message) {
    _issues.push_back({_name, lineOf(path), Show(path), std::move(message)});
}

std::vector<DocumentIssue> JsonDocument::issues() const {
    std::vector<DocumentIssue> sorted = _issues;
    // The stable sort keeps faults on the same line in the order they were found.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DocumentIssue& a, const DocumentIssue& b) { return a.line < b.line; });
    return sorted;
}

JsonDocument::Path JsonDocument::Child(Path path, const std::string& key) {
    path.push_back(key);
    return path;
}

std::string JsonDocument::Quoted(const std::string& text) {
    return "\"" + Abridged(text) + "\"";
}

// The root's path is empty and gives an empty text.
std::string JsonDocument::Show(const Path& path) {
    std::string out;
    for (const std::string& part : path) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

std::optional<int> JsonDocument::WholeNumber(const nlohmann::json& value) {
    // Must come first: nlohmann-json's is_number_integer() is also true for unsigned values, and
    // one above the int64 range would wrap if read as signed. 2147483647 passes here, 2147483648
    // gives none.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    // Decimals end here even when they have no fraction, so 5.0 is not a whole number.
    return std::nullopt;
}

// Meant for a value that WholeNumber() has turned down, since it describes any integer as out of
// range.
std::string JsonDocument::NotAWholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer())
        return "the whole number " + value.dump() + " is too large; whole numbers here run from " +
               std::to_string(std::numeric_limits<int>::min()) + " to " +
               std::to_string(std::numeric_limits<int>::max());
    return "expected a whole number, found " + KindOf(value);
}

std::string JsonDocument::KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a decimal number";
        // Left for kinds that JSON text cannot produce, such as nlohmann-json's binary values.
        default:
            return "something else";
    }
}

}  // namespace atelier
