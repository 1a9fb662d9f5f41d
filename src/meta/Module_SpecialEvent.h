#pragma once

namespace atelier {

class LevelFacade;
class UnlockObjFacade;

// The level rules of the meta-game, read from the saved level counter L at the moment of asking: on
// which levels the progress bar completes, and on which the salesman and the one-of-three lottery come.
class Module_SpecialEvent {
  public:
    Module_SpecialEvent(const LevelFacade& levelFacade, const UnlockObjFacade& unlockObjFacade)
        : _levelFacade(levelFacade), _unlockObjFacade(unlockObjFacade) {}

    // Levels 8, 13, 18, 23 ... while a one-of-three object is left.
    bool M_1Of3() const;
    // Regular levels 7, 13, 19, 25 ... while a models-take object is left.
    bool M_ModelsTake() const;
    // Regular levels 2, 6, 10, 14 ...: the bar completes.
    bool M_UnlockProcess() const;
    // How rich the gift boxes are: (L + 5) / 8, so 0 on levels 1-2, 1 on 3-10, 2 on 11-18 ...
    int M_get1Of3Count() const;

  private:
    const LevelFacade& _levelFacade;
    const UnlockObjFacade& _unlockObjFacade;
};

}  // namespace atelier
