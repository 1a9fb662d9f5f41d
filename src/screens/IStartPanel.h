#pragma once

namespace atelier {

// What the UI flow asks of the start screen ("UIStartPanel"). The start screen implements it; until it is
// part of the game the flow finds no such panel and goes on without it.
class IStartPanel {
  public:
    virtual ~IStartPanel() = default;
    // Fades the level strip in.
    virtual void ShowLevel() = 0;
    // Hides the whole screen (and its touches) while the furniture screen is up, and shows it again.
    virtual void M_hidePanel() = 0;
    virtual void M_hide2ShowPanel() = 0;
};

}  // namespace atelier
