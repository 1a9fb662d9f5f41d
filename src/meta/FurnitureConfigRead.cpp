/*
 * Copies the lists from the referenced document; until Initialize has run, the getters return
 * empty lists.
 */
#include "meta/FurnitureConfigRead.h"

#include <spdlog/spdlog.h>

namespace atelier {

void FurnitureConfigRead::Initialize() {
    _config = _document;
    spdlog::info("家具数据读取成功: {} + {} + {}", _config.m_ListOfFurnitureOfLeft.size(),
                 _config.m_ListOfFurnitureOfMiddle.size(), _config.m_ListOfFurnitureOfRight.size());
}

}  // namespace atelier
