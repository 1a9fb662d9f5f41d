#pragma once
#include <optional>
#include <string>

#include "meta/UnlockInfo.h"
#include "meta/UnlockObjConfig.h"
#include "platform/core/reactive_property.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class LevelFacade;
class Module_DataSave;
class Module_IdConvertResName;
class Module_SpecialEvent;
class UnlockObjConfigRead;

// The three object queues: which object each offers now, what the player has earned, and the progress
// bar that finished levels fill. Everything lives in the saved data; an index outside 1..N (-1 once a
// queue is complete) means the queue offers nothing. Earned objects join their category's saved list,
// which the store shows.
class UnlockObjFacade : public IInitializable {
  public:
    static constexpr int m_LevelEndGrowth = 25;  // the bar's growth per finished regular level

    UnlockObjFacade(Module_DataSave& dataSave, const UnlockObjConfigRead& config,
                    const Module_IdConvertResName& resNames, const LevelFacade& levelFacade);
    // The level rules say on which levels the bar completes; they in turn ask this facade whether objects
    // are left, so the installer introduces the two once both exist.
    void Construct(const Module_SpecialEvent& specialEvent) { _specialEvent = &specialEvent; }

    // Pads each queue's status list with "0" up to the number of objects in its document.
    void Initialize() override;

    // The bar of the level just finished; none once the progress-bar queue has nothing left.
    std::optional<UnlockPercentInfo> M_GetUnlockPercentInfo();
    // A regular level is left: the bar moves on by its step, or starts again after a completion.
    void M_AddUnlockPercent();

    std::optional<UnlockObjConfig::SingleUnlockObjWithTransform> M_GetSingleUnlockObjWithProgressBar() const;
    std::string M_Get3dResName(const std::string& id) const;
    void M_GetObjWithProgressBar();
    void M_LoseObjWithProgressBar();

    bool M_CouldShowWithModelsTake() const;
    std::optional<UnlockModelsTakeInfo> M_GetUnlockInfoWithModelsTake() const;
    void M_GetObjWithModelsTake();
    void M_LoseObjWithModelsTake();

    bool M_CouldShowWith1Of3() const;
    std::optional<UnlockInfo> M_GetUnlockInfoWith1Of3() const;
    void M_GetObjWith1Of3();
    void M_LoseObjWith1Of3();

    // The current object of each queue, or "" when it offers nothing.
    std::string M_GetNowUnlockObjsWithProgressBarId() const;
    std::string M_GetNowUnlockObjsWithModelsTakeId() const;
    std::string M_GetNowUnlockObjsWith1Of3Id() const;

    // Whether the bar last shown ends in a completion, so that the next growth starts it again.
    bool m_shouldSet0() const { return _shouldSet0; }

  private:
    enum class Queue { ProgressBar, ModelsTake, OneOf3 };

    ReactiveProperty<int>& indexOf(Queue queue) const;
    ReactiveProperty<std::string>& statusOf(Queue queue) const;
    int countOf(Queue queue) const;
    std::string idAt(Queue queue, int position) const;
    std::string nowId(Queue queue) const;
    // Marks the current object earned, files it into its category and moves on.
    void take(Queue queue);
    // Moves to the next unearned object after the current one, wrapping round to it; -1 when none is left.
    void advance(Queue queue);
    void fileIntoCategory(const std::string& id);

    Module_DataSave& _dataSave;
    const UnlockObjConfigRead& _config;
    const Module_IdConvertResName& _resNames;
    const LevelFacade& _levelFacade;
    const Module_SpecialEvent* _specialEvent = nullptr;
    bool _shouldSet0 = false;
};

}  // namespace atelier
