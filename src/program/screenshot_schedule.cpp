/*
 * Tracks each requested screenshot through two flags. Call dueBy before a frame to mark the
 * requests whose time it reaches, then writeDue once that frame is drawn to save them.
 */
#include "program/screenshot_schedule.h"

#include "platform/render/display.h"
#include "platform/render/png_writer.h"
#include "platform/time/frame_clock.h"

namespace atelier {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests) {
    for (auto& request : requests) requests_.push_back({std::move(request)});
}

bool ScreenshotSchedule::dueBy(double nextFrameTime) {
    bool any = false;
    for (Entry& entry : requests_) {
        // kTimeEpsilon lets a frame time that rounds to just under the requested one still count.
        if (!entry.done && nextFrameTime + kTimeEpsilon >= entry.request.atSeconds) {
            entry.due = true;
            any = true;
        }
    }
    return any;
}

bool ScreenshotSchedule::writeDue(IDisplay& display, std::string* error) {
    bool ok = true;
    bool read = false;
    PixelImage image;
    for (Entry& entry : requests_) {
        if (!entry.due || entry.done) continue;
        // Read back once, on the first due entry, so requests that share a frame share one image.
        if (!read) {
            image = display.readPixels();
            read = true;
        }
        // Done is set before the write, so a failed one is not tried again.
        entry.due = false;
        entry.done = true;
        if (writePng(entry.request.path, image, error)) {
            written_.push_back(entry.request.path);
        } else {
            ok = false;
        }
    }
    return ok;
}

std::vector<ScreenshotRequest> ScreenshotSchedule::missing() const {
    std::vector<ScreenshotRequest> left;
    for (const Entry& entry : requests_)
        if (!entry.done) left.push_back(entry.request);
    return left;
}

}  // namespace atelier
