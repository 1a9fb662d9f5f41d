#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/config/DocumentError.h"

namespace atelier {

// A JSON document being read and checked: the parsed value, the line on which every member and array
// element starts, and the faults found so far. nlohmann-json keeps no positions, so the lines come from
// a light second pass over the text, which has already parsed cleanly by then.
class JsonDocument {
  public:
    using Path = std::vector<std::string>;

    // `name` is how messages call the document ("GameConfig.json"). A syntax error becomes the first
    // issue and leaves root() null.
    JsonDocument(std::string name, std::string_view text);
    // Reads the file; a file that cannot be read is an issue of the whole document.
    static JsonDocument FromFile(std::string name, const std::filesystem::path& file);

    const std::string& name() const { return _name; }
    bool parsed() const { return _parsed; }
    const nlohmann::json& root() const { return _root; }

    // The line of the member or element at `path`, or of its nearest ancestor present in the text.
    int lineOf(const Path& path) const;
    void fail(const Path& path, std::string message);
    bool failed() const { return !_issues.empty(); }
    // The issues in document order (by line, then in the order found).
    std::vector<DocumentIssue> issues() const;

    // "Levels/17/StepStr"
    static std::string Show(const Path& path);
    // The path one member further down.
    static Path Child(Path path, const std::string& key);
    // A piece of the document quoted in a message, abridged when long: "\"Furniture_Sofa\"".
    static std::string Quoted(const std::string& text);
    // "a string", "an integer", "an object", ... for messages.
    static std::string KindOf(const nlohmann::json& value);
    // The value as an int, or none when it is not a whole number within int.
    static std::optional<int> WholeNumber(const nlohmann::json& value);
    // The fault of a value where a whole number belongs, saying why an integer does not do.
    static std::string NotAWholeNumber(const nlohmann::json& value);

  private:
    JsonDocument(std::string name) : _name(std::move(name)) {}
    void indexLines(std::string_view text);

    std::string _name;
    bool _parsed = false;
    nlohmann::json _root;
    std::map<Path, int> _lines;
    std::vector<DocumentIssue> _issues;
};

}  // namespace atelier
