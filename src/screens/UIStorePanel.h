#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/ScreenLifetime.h"
#include "shared/records/SingleUnlockObj.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class Module_IdConvertResName;
class RectTransform;
class SpriteAtlas;
class StoreFacade;
class Text;

// The player's collection: five category tabs over a grid of cells, the earned objects' pictures first and
// locked frames after them. Opened for browsing it stays until Btn_Close; opened on an object just earned it
// takes no touches, flies the opener's object into the first empty cell of its category, puts the picture
// there, closes itself 2.4 s after opening and calls the opener back. A category that holds more ids than
// one page of cells goes on over further pages (the page arrows show only then); an unlock opens on the page
// of its target cell.
class UIStorePanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIStorePanel";
    static constexpr const char* kFlySound = "物品弹出飞向仓库_AudNor";
    static constexpr const char* kUnlockSound = "仓库物品解锁_AudNor";
    static constexpr const char* kLockedCell = "未解锁底框";
    static constexpr const char* kTabPressed = "StoreCategoriesButton_Press";
    static constexpr const char* kTabIdle = "StoreCategoriesButton_Idle";
    // The card slides in from, and out to, this far below its place.
    static constexpr float m_moveDistanceOfMainPanel = 1280.0f;
    // The grid: columns x rows of one page.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kCellsPerPage = kColumns * kRows;
    static constexpr float kCellSize = 136.0f;
    static constexpr float kCellGap = 14.0f;

    UIStorePanel(Engine& engine, const StoreFacade& store, const Module_IdConvertResName& names);
    ~UIStorePanel() override;

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas);

    // The category shown (0 tools ... 4 nail textures) and its page (from 0).
    int CurrentCategory() const { return m_indexOfNowCategories; }
    int CurrentPage() const { return _page; }

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnClose() override;

  private:
    void FindView();
    void SubscribeButtons();
    void OnTabClick(int category);
    void OnPageClick(int step);
    void M_setCategoriesButtonState();
    void M_setCategoriesListImage();
    void M_changeCategoriesList();
    void M_closePanel();
    void LockInput();
    int PageCount() const;
    std::vector<std::string> CurrentIds() const;
    Ref<RectTransform> Cell(int index) const;

    Routine OpenEffectIE();
    Routine FlyIE(Ref<Transform> flying);
    Routine RevealIE(int targetCell);
    Routine RegrowCellsIE();
    Routine CloseIE();

    Engine& _engine;
    const StoreFacade& _store;
    const Module_IdConvertResName& _names;
    ScreenLifetime _life;

    Ref<Button> Btn_Close, Btn_PrevPage, Btn_NextPage;
    Ref<RectTransform> Main, Genres_Back, Genres_Forward, Details, FlyParent;
    Ref<Text> Text_Page;
    std::vector<Ref<Button>> m_listOfCategoriesButton;
    Ref<CanvasGroup> m_canvasGroupOfAllPanel, m_canvasGroupOfMain;
    std::shared_ptr<SpriteAtlas> m_spriteAtlas;

    SingleUnlockObj _single;
    bool _opened = false;
    bool _closing = false;
    float m_startYOfMainPanel = 0.0f;
    int m_indexOfNowCategories = 0;
    int _page = 0;
    CompositeDisposable m_changeCategoriesListDisposable;
};

}  // namespace atelier
