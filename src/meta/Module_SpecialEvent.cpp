/*
 * Derives each answer from the current level by plain arithmetic; nothing is stored between calls.
 */
#include "meta/Module_SpecialEvent.h"

#include "level/LevelFacade.h"
#include "meta/UnlockObjFacade.h"

namespace atelier {

bool Module_SpecialEvent::M_1Of3() const {
    const int level = _levelFacade.Level();
    // Level 3 also passes the remainder test (3 + 2 = 5), so the lower bound keeps it out.
    return level >= 7 && (level + 2) % 5 == 0 && _unlockObjFacade.M_CouldShowWith1Of3();
}

bool Module_SpecialEvent::M_ModelsTake() const {
    const int level = _levelFacade.Level();
    // Likewise level 1 gives 1 + 5 = 6 and is held back by the bound.
    return !_levelFacade.m_IsVipLevel() && level >= 6 && (level + 5) % 6 == 0 &&
           _unlockObjFacade.M_CouldShowWithModelsTake();
}

bool Module_SpecialEvent::M_UnlockProcess() const {
    return !_levelFacade.m_IsVipLevel() && (_levelFacade.Level() + 2) % 4 == 0;
}

int Module_SpecialEvent::M_get1Of3Count() const {
    return (_levelFacade.Level() + 5) / 8;
}

}  // namespace atelier
