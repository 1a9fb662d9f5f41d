#pragma once
#include "platform/core/disposable.h"
#include "platform/scene/component.h"

namespace atelier {

class AudioService;
class EventBus;

// On each choice or nail-polish button of the playing screen: a click of the button among its children
// reports the choice by this object's place in its row (Event_ChooseButtonClick) and plays the button sound.
class ChooseButtonClick : public ComponentOf<ChooseButtonClick> {
  public:
    ChooseButtonClick() = default;
    // Copies are made when a row is built; each is bound afresh.
    ChooseButtonClick(const ChooseButtonClick& other) : ComponentOf<ChooseButtonClick>(other) {}
    ChooseButtonClick& operator=(const ChooseButtonClick&) = delete;

    // Listens to the first button on this object or below it (again after a rebind).
    void Bind(EventBus& bus, AudioService& audio);
    void onDestroy() override { _click.dispose(); }

  private:
    Disposable _click;
};

}  // namespace atelier
