#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/time/frame_clock.h"

namespace atelier {

// Writes the run's trace: one JSON object per line, each with the game time "t" and the "frame".
class TraceWriter {
  public:
    explicit TraceWriter(const FrameClock& clock) : clock_(clock) {}
    // Opens the file; false (with `error` filled) when it cannot be written.
    bool open(const std::string& path, std::string* error = nullptr);
    bool isOpen() const { return out_ && out_->is_open(); }

    void write(std::string_view type, const nlohmann::ordered_json& fields);
    void flush();

  private:
    const FrameClock& clock_;
    std::unique_ptr<std::ofstream> out_;
};

}  // namespace atelier
