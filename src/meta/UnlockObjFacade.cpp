/*
 * Runs three queues of earnable objects through one set of private helpers: the public calls pick
 * a queue and go to nowId, take or advance. For each queue the saved data holds a 1-based index
 * and a status string with one character per object, while the ids come from the configuration.
 * The configuration must be initialized before this class, or the queues count as empty.
 * M_GetUnlockPercentInfo also decides whether the bar completes, and M_AddUnlockPercent relies on
 * that decision, so the bar is asked for first.
 */
#include "meta/UnlockObjFacade.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <tuple>

#include "level/LevelFacade.h"
#include "level/Module_IdConvertResName.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/UnlockObjConfigRead.h"
#include "save/IdList.h"
#include "save/Module_DataSave.h"
#include "save/StatusList.h"

namespace atelier {

UnlockObjFacade::UnlockObjFacade(Module_DataSave& dataSave, const UnlockObjConfigRead& config,
                                 const Module_IdConvertResName& resNames, const LevelFacade& levelFacade)
    : _dataSave(dataSave), _config(config), _resNames(resNames), _levelFacade(levelFacade) {}

void UnlockObjFacade::Initialize() {
    for (Queue queue : {Queue::ProgressBar, Queue::ModelsTake, Queue::OneOf3}) {
        ReactiveProperty<std::string>& status = statusOf(queue);
        // Character p of the status belongs to the object at position p + 1. Padding gives objects
        // added to a document since the save was made a character of their own, marked unearned.
        status = StatusList::PadTo(status.value(), static_cast<std::size_t>(countOf(queue)));
    }
}

std::optional<UnlockPercentInfo> UnlockObjFacade::M_GetUnlockPercentInfo() {
    const std::string id = nowId(Queue::ProgressBar);
    if (id.empty()) return std::nullopt;
    UnlockPercentInfo info;
    std::tie(info.m_NormalImageName, info.m_ShadowImageName) = _resNames.M_GetSpriteName(id);
    info.m_Id = id;
    if (_levelFacade.Level() == 1) {
        // The very first level always completes a bar.
        info.m_StartPercent = 0;
        info.m_EndPercent = 100;
        return info;
    }
    // Kept in a member because M_AddUnlockPercent needs the same answer later. Until Construct has
    // supplied the level rules, the bar completes only by its growth.
    _shouldSet0 = _specialEvent && _specialEvent->M_UnlockProcess();
    // A saved 50 shows a bar from 50 to 75, or from 50 to 100 when the level rules complete it.
    // The saved value itself does not change here.
    info.m_StartPercent = _dataSave.M_NowUnlockPercent.value();
    // A bar is full at 100 %: a fresh save begun past level 1 starts there and must not show more.
    info.m_EndPercent = _shouldSet0 ? 100 : std::min(100, info.m_StartPercent + m_LevelEndGrowth);
    return info;
}

void UnlockObjFacade::M_AddUnlockPercent() {
    const int grown = _dataSave.M_NowUnlockPercent.value() + m_LevelEndGrowth;
    // From 0 the bar runs 25, 50, 75 and then back to 0, as 75 + 25 reaches 100. A completion by
    // the level rules resets it from any value. The flag is not cleared here; the next regular
    // M_GetUnlockPercentInfo sets it anew.
    _dataSave.M_NowUnlockPercent = (grown >= 100 || _shouldSet0) ? 0 : grown;
}

std::optional<UnlockObjConfig::SingleUnlockObjWithTransform>
UnlockObjFacade::M_GetSingleUnlockObjWithProgressBar() const {
    const int index = indexOf(Queue::ProgressBar).value();
    const auto& queue = _config.M_ListOfSingleUnlockObjsWithProgressBar();
    // The index is -1 once the queue is complete, so the range is checked before the lookup.
    if (index < 1 || index > static_cast<int>(queue.size())) return std::nullopt;
    auto it = queue.find(index);
    if (it == queue.end()) return std::nullopt;
    return it->second;
}

std::string UnlockObjFacade::M_Get3dResName(const std::string& id) const {
    return _resNames.M_GetModelName(id);
}

void UnlockObjFacade::M_GetObjWithProgressBar() {
    take(Queue::ProgressBar);
}
void UnlockObjFacade::M_LoseObjWithProgressBar() {
    // Losing leaves the status untouched, so the object stays unearned and is offered again when
    // the search comes back round to it.
    advance(Queue::ProgressBar);
}

bool UnlockObjFacade::M_CouldShowWithModelsTake() const {
    return !nowId(Queue::ModelsTake).empty();
}

std::optional<UnlockModelsTakeInfo> UnlockObjFacade::M_GetUnlockInfoWithModelsTake() const {
    const std::string id = nowId(Queue::ModelsTake);
    if (id.empty()) return std::nullopt;
    UnlockModelsTakeInfo info;
    // M_GetSpriteName returns the normal picture first and the shadow second; the reel uses only
    // the normal one.
    info.m_TargetImageName = _resNames.M_GetSpriteName(id).first;
    info.m_OtherImageName1 = _resNames.M_GetRandomSpriteName(id).first;
    info.m_OtherImageName2 = _resNames.M_GetRandomSpriteName(id).first;
    info.m_Id = id;
    return info;
}

void UnlockObjFacade::M_GetObjWithModelsTake() {
    take(Queue::ModelsTake);
}
void UnlockObjFacade::M_LoseObjWithModelsTake() {
    advance(Queue::ModelsTake);
}

bool UnlockObjFacade::M_CouldShowWith1Of3() const {
    return !nowId(Queue::OneOf3).empty();
}

std::optional<UnlockInfo> UnlockObjFacade::M_GetUnlockInfoWith1Of3() const {
    const std::string id = nowId(Queue::OneOf3);
    if (id.empty()) return std::nullopt;
    return UnlockInfo{_resNames.M_GetSpriteName(id).first, id};
}

void UnlockObjFacade::M_GetObjWith1Of3() {
    take(Queue::OneOf3);
}
void UnlockObjFacade::M_LoseObjWith1Of3() {
    advance(Queue::OneOf3);
}

std::string UnlockObjFacade::M_GetNowUnlockObjsWithProgressBarId() const {
    return nowId(Queue::ProgressBar);
}
std::string UnlockObjFacade::M_GetNowUnlockObjsWithModelsTakeId() const {
    return nowId(Queue::ModelsTake);
}
std::string UnlockObjFacade::M_GetNowUnlockObjsWith1Of3Id() const {
    return nowId(Queue::OneOf3);
}

// Gives write access from a const method, which works because _dataSave is a reference member. The
// OneOf3 case leaves the switch for the final return, so each path returns a property.
ReactiveProperty<int>& UnlockObjFacade::indexOf(Queue queue) const {
    switch (queue) {
        case Queue::ProgressBar:
            return _dataSave.M_IndexOfUnlockObjWithProgressBar;
        case Queue::ModelsTake:
            return _dataSave.M_IndexOfUnlockObjWithModelsTake;
        case Queue::OneOf3:
            break;
    }
    return _dataSave.M_IndexOfUnlockObjWith1Of3;
}

ReactiveProperty<std::string>& UnlockObjFacade::statusOf(Queue queue) const {
    switch (queue) {
        case Queue::ProgressBar:
            return _dataSave.M_ListOfUnlockStatusWithProgressBar;
        case Queue::ModelsTake:
            return _dataSave.M_ListOfUnlockStatusWithModelsTake;
        case Queue::OneOf3:
            break;
    }
    return _dataSave.M_ListOfUnlockStatusWith1Of3;
}

// Counts the objects in the document, not the characters of the saved status, which may be longer.
int UnlockObjFacade::countOf(Queue queue) const {
    switch (queue) {
        case Queue::ProgressBar:
            return static_cast<int>(_config.M_ListOfSingleUnlockObjsWithProgressBar().size());
        case Queue::ModelsTake:
            return static_cast<int>(_config.M_ListOfSingleUnlockObjsWithModelsTake().size());
        case Queue::OneOf3:
            break;
    }
    return static_cast<int>(_config.M_ListOfSingleUnlockObjsWith1Of3().size());
}

std::string UnlockObjFacade::idAt(Queue queue, int position) const {
    // A generic lambda, because the one-of-three map has a different record type; both types have
    // m_Id.
    auto find = [position](const auto& map) -> std::string {
        auto it = map.find(position);
        return it == map.end() ? std::string() : it->second.m_Id;
    };
    switch (queue) {
        case Queue::ProgressBar:
            return find(_config.M_ListOfSingleUnlockObjsWithProgressBar());
        case Queue::ModelsTake:
            return find(_config.M_ListOfSingleUnlockObjsWithModelsTake());
        case Queue::OneOf3:
            break;
    }
    return find(_config.M_ListOfSingleUnlockObjsWith1Of3());
}

// The common test for whether a queue offers anything. With three objects, index 3 gives the third
// id, while 0, 4 and -1 give "".
std::string UnlockObjFacade::nowId(Queue queue) const {
    const int index = indexOf(queue).value();
    if (index < 1 || index > countOf(queue)) return {};
    return idAt(queue, index);
}

void UnlockObjFacade::take(Queue queue) {
    ReactiveProperty<std::string>& status = statusOf(queue);
    // A fully earned queue is closed without filing anything, even if its saved index still points
    // at an object.
    if (StatusList::AllUnlocked(status.value())) {
        indexOf(queue) = -1;
        return;
    }
    // The id is fetched before advance moves the index; afterwards it would name the next object.
    const std::string id = nowId(queue);
    if (id.empty()) {
        // Nothing was on offer (the index is past the document), so nothing can have been won.
        spdlog::warn("an object was taken from a queue that offers none (index {})", indexOf(queue).value());
        return;
    }
    // A non-empty id means that the index is at least 1, so the conversion to an unsigned type
    // cannot wrap.
    const auto position = static_cast<std::size_t>(indexOf(queue).value());
    // An object already marked earned (a save from elsewhere) is not filed a second time.
    const bool earnedBefore = StatusList::IsUnlocked(status.value(), position);
    // Marked before advance runs, so that the search no longer finds the object just earned.
    status = StatusList::Unlock(status.value(), position);
    if (!earnedBefore) fileIntoCategory(id);
    advance(queue);
}

// Searches forward from the object after the current one, then from the start up to and including
// the current one. With four objects and status "0100", index 1 moves to 3 and index 4 wraps to 1.
// If the current object is the only unearned one, the index stays on it.
void UnlockObjFacade::advance(Queue queue) {
    const std::string& status = statusOf(queue).value();
    ReactiveProperty<int>& index = indexOf(queue);
    if (StatusList::AllUnlocked(status)) {
        index = -1;
        return;
    }
    // Positions past the document name no object: the search stays within it.
    const int end = std::min(static_cast<int>(status.size()), countOf(queue));
    // Read as a 0-based place, the 1-based index already points just past the current object.
    // Clamping turns -1 into 0, so a closed queue that has gained objects is searched from its
    // start.
    const int from = std::clamp(index.value(), 0, end);
    for (int p = from; p < end; ++p) {
        if (status[static_cast<std::size_t>(p)] == StatusList::kLocked) {
            index = p + 1;
            return;
        }
    }
    for (int p = 0; p < from; ++p) {
        if (status[static_cast<std::size_t>(p)] == StatusList::kLocked) {
            index = p + 1;
            return;
        }
    }
    // Reached when the unearned marks all lie past the document's objects, as with status "110"
    // and two objects.
    index = -1;
}

void UnlockObjFacade::fileIntoCategory(const std::string& id) {
    // Each case below either sets this pointer or returns, so it is not null when the list is
    // written at the end.
    ReactiveProperty<std::string>* list = nullptr;
    // An id without a category becomes 0, which no case matches, so it ends in the default branch.
    switch (IdList::Category(id).value_or(0)) {
        case 4:
            list = &_dataSave.M_ListOfUnlockObjOfTools;
            break;
        case 5:
            list = &_dataSave.M_ListOfUnlockObjOfPaintColor;
            break;
        case 6:
            list = &_dataSave.M_ListOfUnlockObjOfBrushTexture;
            break;
        case 7:
            list = &_dataSave.M_ListOfUnlockObjOfPearl;
            break;
        case 8:
            list = &_dataSave.M_ListOfUnlockObjOfNailTexture;
            break;
        default:
            return;  // no store category: earned, but shown nowhere
    }
    *list = IdList::Add(list->value(), id);
}

}  // namespace atelier
