#include "level/config/DocumentError.h"

namespace atelier {
namespace {

std::string joinTexts(const std::vector<DocumentIssue>& issues) {
    std::string out;
    for (const DocumentIssue& issue : issues) {
        if (!out.empty()) out += '\n';
        out += issue.text();
    }
    return out;
}

}  // namespace

// The longest a message is shown; the rest of a longer one is cut.
constexpr std::size_t kLongestMessage = 400;

std::string DocumentIssue::text() const {
    std::string out = document;
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    if (!path.empty()) out += Abridged(path, 120) + ": ";
    return out + Abridged(message, kLongestMessage);
}

std::string Abridged(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string(text);
    std::size_t cut = longest;
    // Never in the middle of a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

DocumentError::DocumentError(std::vector<DocumentIssue> issues)
    : std::runtime_error(joinTexts(issues)), _issues(std::move(issues)) {}

void ThrowIfAny(std::vector<DocumentIssue> issues) {
    if (!issues.empty()) throw DocumentError(std::move(issues));
}

}  // namespace atelier
