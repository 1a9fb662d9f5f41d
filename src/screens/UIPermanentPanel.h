#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class CanvasGroup;
class Image;
class Module_DataSave;
class SpriteAtlasLibrary;
class Text;
class TweenManager;

// The coin counter that stays in a corner of every screen: a coin picture and the saved Coin amount,
// following every change. While coins fly to it the counter holds what it showed and counts up a step as
// each coin lands, reaching the saved amount with the last one (the saved value itself changes at once).
// The coin group (the counter's pill) can be faded out while a level is played.
class UIPermanentPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIPermanentPanel";
    // How long showing or hiding the coin group takes.
    static constexpr double kGroupFadeTime = 0.2;

    UIPermanentPanel(Module_DataSave& dataSave, TweenManager& tweens, SpriteAtlasLibrary& atlases)
        : _dataSave(dataSave), _tweens(tweens), _atlases(atlases) {}

    void ShowCoinGroup(bool show);

    // `flights` coins are on their way: the counter holds until they land. Call it before the gain is
    // saved. Overlapping gains add their flights; the difference is shared out over all of them.
    void M_HoldCounter(int flights);
    // One coin has landed (or will not come): the counter takes its share of the way to the saved amount.
    void M_CoinLanded();
    // What the counter shows now.
    int M_ShownCoins() const { return _shownCoins; }

    // The coin picture: where flying coins land, and the picture they copy.
    Ref<Image> Img_Coin() const { return _coin; }
    Ref<Text> Text_Coin() const { return _text; }
    Ref<CanvasGroup> CoinGroup() const { return _group; }

  protected:
    void OnInit() override;

  private:
    Module_DataSave& _dataSave;
    TweenManager& _tweens;
    SpriteAtlasLibrary& _atlases;
    Ref<Image> _coin;
    Ref<Text> _text;
    Ref<CanvasGroup> _group;
    int _savedCoins = 0;
    int _shownCoins = 0;
    int _landingsDue = 0;

    void ShowCoins(int coins);
};

}  // namespace atelier
