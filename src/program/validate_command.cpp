/*
 * Loads the settings and the documents just to see whether they throw, and turns the issues
 * carried by DocumentError into text and an exit status. runValidateCommand resolves the folder,
 * passes it to runValidate and prints the two strings it fills.
 */
#include "program/validate_command.h"

#include <cstdio>
#include <vector>

#include "app/GameDocuments.h"
#include "app/settings/GameSettingsRead.h"
#include "level/config/DocumentError.h"

namespace atelier {

std::filesystem::path resolveDataFolder(const RunOptions& options) {
    return options.dataFolder.empty() ? ShippedDataFolder() : std::filesystem::path(options.dataFolder);
}

int runValidate(const std::filesystem::path& dataFolder, std::string& out, std::string& errors) {
    std::vector<DocumentIssue> issues;
    // Only DocumentError is caught; other exception types pass through to the caller.
    auto collect = [&issues](auto&& load) {
        try {
            load();
        } catch (const DocumentError& error) {
            issues.insert(issues.end(), error.issues().begin(), error.issues().end());
        }
    };
    // Two separate calls, so faults in the settings do not keep the documents from being loaded
    // and reported too.
    collect([&] { LoadGameSettings(dataFolder); });
    collect([&] { LoadGameDocuments(dataFolder); });
    for (const DocumentIssue& issue : issues) errors += issue.text() + "\n";
    if (!issues.empty()) {
        errors += std::to_string(issues.size()) + (issues.size() == 1 ? " fault" : " faults") + " in " +
                  dataFolder.string() + "\n";
        return 1;
    }
    out += "The documents in " + dataFolder.string() + " are sound.\n";
    return 0;
}

int runValidateCommand(const RunOptions& options) {
    std::string out, errors;
    const int status = runValidate(resolveDataFolder(options), out, errors);
    std::fputs(out.c_str(), stdout);
    std::fputs(errors.c_str(), stderr);
    return status;
}

}  // namespace atelier
