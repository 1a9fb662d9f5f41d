/*
 * Copies the three checked queues into members at start-up and logs their sizes; until Initialize
 * runs, the accessors return empty maps.
 */
#include "meta/UnlockObjConfigRead.h"

#include <spdlog/spdlog.h>

namespace atelier {

void UnlockObjConfigRead::Initialize() {
    _progressBar = _documents.progressBar.m_SingleUnlockObjs;
    _modelsTake = _documents.modelsTake.m_SingleUnlockObjs;
    _oneOf3 = _documents.oneOf3.m_SingleUnlockObjs;
    spdlog::info("解锁物品数据读取成功: {} + {} + {}", _progressBar.size(), _modelsTake.size(),
                 _oneOf3.size());
}

}  // namespace atelier
