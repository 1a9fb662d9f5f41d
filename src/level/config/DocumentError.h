#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// One fault in a document, placed so that a designer can find it: the file, the line and the JSON path
// ("Levels/17/StepStr"). Line 0 means the fault concerns the file as a whole (it cannot be read).
struct DocumentIssue {
    std::string document;
    int line = 0;
    std::string path;
    std::string message;

    // "GameConfig.json:42: Levels/17/StepStr: step 3 has code 12, expected 1-11"
    std::string text() const;
    bool operator==(const DocumentIssue&) const = default;
};

// A document the game refuses to play: it carries every fault found, in document order.
class DocumentError : public std::runtime_error {
  public:
    explicit DocumentError(std::vector<DocumentIssue> issues);
    const std::vector<DocumentIssue>& issues() const { return _issues; }

  private:
    std::vector<DocumentIssue> _issues;
};

// A piece of a document quoted in a message: at most `longest` characters of it, then "...", so that a
// huge value never makes a huge message.
std::string Abridged(std::string_view text, std::size_t longest = 40);

// Throws DocumentError when there is anything in the list.
void ThrowIfAny(std::vector<DocumentIssue> issues);

}  // namespace atelier
