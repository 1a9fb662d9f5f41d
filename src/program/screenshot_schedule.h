#pragma once
#include <string>
#include <vector>

#include "program/command_line.h"

namespace atelier {

class IDisplay;

// The screenshots a run was asked for, each taken on the first frame at or after its time.
class ScreenshotSchedule {
  public:
    explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

    // True when the frame that will run to `nextFrameTime` must be drawn for a screenshot.
    bool dueBy(double nextFrameTime);
    // Writes the screenshots marked due from the frame just drawn; false (with `error`) if one fails.
    bool writeDue(IDisplay& display, std::string* error);

    bool empty() const { return requests_.empty(); }
    // The screenshots asked for that have not been written (yet).
    std::vector<ScreenshotRequest> missing() const;
    const std::vector<std::string>& written() const { return written_; }

  private:
    struct Entry {
        ScreenshotRequest request;
        bool due = false;
        bool done = false;
    };
    std::vector<Entry> requests_;
    std::vector<std::string> written_;
};

}  // namespace atelier
