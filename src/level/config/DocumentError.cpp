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

std::string DocumentIssue::text() const {
    std::string out = document;
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    if (!path.empty()) out += path + ": ";
    return out + message;
}

DocumentError::DocumentError(std::vector<DocumentIssue> issues)
    : std::runtime_error(joinTexts(issues)), _issues(std::move(issues)) {}

void ThrowIfAny(std::vector<DocumentIssue> issues) {
    if (!issues.empty()) throw DocumentError(std::move(issues));
}

}  // namespace atelier
