#pragma once
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace atelier {

// Where the run's trace lines go: bus messages, "@step", "@panel" and the like. Nothing is built or
// written until an output is set.
class TraceSink {
  public:
    using Output = std::function<void(std::string_view type, const nlohmann::ordered_json& fields)>;

    void setOutput(Output output) { output_ = std::move(output); }
    bool enabled() const { return static_cast<bool>(output_); }
    void emit(std::string_view type, const nlohmann::ordered_json& fields) {
        if (output_) output_(type, fields);
    }

  private:
    Output output_;
};

}  // namespace atelier
