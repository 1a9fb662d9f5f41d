#pragma once
#include <memory>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/GiftBoxButton.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class Image;
class LevelFacade;
class Module_SpecialEvent;
class RectTransform;
class SpriteAtlas;
class UnlockObjFacade;

// The one-of-three lottery: three closed gift boxes under the picture of the object on offer. One box
// opens for free; each further one for a watched reward ad. The first box opened holds coins, the second
// the object, the third more coins. Continue (offered once a box is open) or the third box ends it: the
// outcome is recorded once and the next level comes.
class UILotteryPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UILotteryPanel";
    static constexpr double kAutoCloseSeconds = 2.0;

    UILotteryPanel(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                   UnlockObjFacade& unlockObjFacade);
    ~UILotteryPanel() override;

    int OpenBoxCount() const { return m_nowOpenBoxCount; }
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

  protected:
    void OnInit() override;
    void OnClose() override;

  private:
    void OnOpenGiftBox();
    void M_close();
    Routine ShowIE();
    Routine FadeOutIE();

    Engine& _engine;
    LevelFacade& _levelFacade;
    Module_SpecialEvent& _specialEvent;
    UnlockObjFacade& _unlockObjFacade;
    std::shared_ptr<SpriteAtlas> _atlas;

    Ref<Image> Img_Title;
    Ref<RectTransform> ChooseButtonGroup;
    Ref<Button> Btn_Close;
    Ref<CanvasGroup> m_mainCanvasGroup;
    std::vector<std::unique_ptr<GiftBoxButton>> _boxes;
    int m_nowOpenBoxCount = 0;
    bool _closing = false;
};

}  // namespace atelier
