/*
 * Writes trace lines to a file opened by open, stamping each with the clock's time and frame;
 * while no file is open, write and flush do nothing.
 */
#include "platform/trace/trace_writer.h"

#include <cmath>

namespace atelier {

bool TraceWriter::open(const std::string& path, std::string* error) {
    out_ = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_->is_open()) {
        if (error) *error = "cannot write the trace file " + path;
        out_.reset();
        return false;
    }
    return true;
}

void TraceWriter::write(std::string_view type, const nlohmann::ordered_json& fields) {
    if (!isOpen()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["type"] = std::string(type);
    // Copied between the type and the stamps, so a field called "type" replaces the message type,
    // while "t" and "frame" are overwritten by the clock's values.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    // Microseconds are plenty and keep the text stable: 0.016667 rather than 0.016666666666666666.
    line["t"] = std::round(clock_.time() * 1e6) / 1e6;
    line["frame"] = clock_.frameCount();
    *out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void TraceWriter::flush() {
    if (isOpen()) out_->flush();
}

}  // namespace atelier
