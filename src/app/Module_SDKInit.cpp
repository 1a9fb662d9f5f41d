/*
 * Writes one log line at initialization and keeps no state.
 */
#include "app/Module_SDKInit.h"

#include <spdlog/spdlog.h>

namespace atelier {

void Module_SDKInit::Initialize() {
    spdlog::info("SDK初始化");
}

}  // namespace atelier
