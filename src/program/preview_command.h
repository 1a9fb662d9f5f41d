#pragma once
#include <string>
#include <vector>

namespace atelier {

// `atelier preview NAME --screenshot FILE [--camera PRESET]`: one asset alone on a neutral stage.
struct PreviewRequest {
    std::string name;
    std::string screenshotPath;
    std::string camera;  // empty: the default view
};

// The views a preview offers besides the stage's own presets (the camera types' names).
const std::vector<std::string>& previewViews();

// Renders the asset (a template, or a material on a ball, or a mesh) framed to fit and writes a 720 x 1280
// PNG. Returns the exit status: 1 for an unknown asset or view, or a file that cannot be written.
int runPreviewCommand(const PreviewRequest& request);

}  // namespace atelier
