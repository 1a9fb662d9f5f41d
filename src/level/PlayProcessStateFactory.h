#pragma once
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "level/PlayProcessState.h"
#include "level/PlayProcessStates.h"

namespace atelier {

// Asking for a step kind that has no factory: the request stops with this error.
class StepKindRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Turns a step kind into a fresh step object. Holds one factory per kind, in the kinds' order.
class PlayProcessStateFactory {
  public:
    // One slot per kind; an empty slot is a kind the game refuses (no behaviour, or not built yet).
    struct Factories {
        std::unique_ptr<IPlayProcessStateKindFactory> _cutFactory, _paintFactory, _brushFactory,
            _pendantFactory, _makeupFactory, _showFactory, _startFactory, _endFactory, _changingFactory,
            _makeNecklaceFactory, _decalFactory, _paintWithMaskFactory, _puzzleFactory, _eraseFactory,
            _dyeNailsFactory, _stickyFactory, _shaveFactory, _ironFactory, _bandFactory;
    };

    explicit PlayProcessStateFactory(Factories factories);

    // A new step of the kind; throws StepKindRefused for a kind without a factory or outside 0..18.
    std::unique_ptr<PlayProcessState> CreateState(PlayProcessStates state);
    bool CanCreate(PlayProcessStates state) const;
    // Why a kind cannot be created (empty when it can).
    std::string RefusalReason(PlayProcessStates state) const;

  private:
    IPlayProcessStateKindFactory* slot(PlayProcessStates state) const;

    std::array<std::unique_ptr<IPlayProcessStateKindFactory>, kPlayProcessStateCount> _factories;
};

}  // namespace atelier
