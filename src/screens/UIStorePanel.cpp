/*
 * Shows the store window in two ways: for browsing by tab and page, or to present one newly
 * unlocked object and close by itself. OnOpen() picks the way from its data, and
 * m_indexOfNowCategories with _page decides what M_setCategoriesListImage() draws into a fixed set
 * of cells. For an unlock, FlyIE() and RevealIE() run side by side on matched waits, so changing a
 * delay in one means checking the other. Both ways end in M_closePanel(), whose routine animates
 * the window out before CloseSelf().
 */
#include "screens/UIStorePanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/Module_IdConvertResName.h"
#include "meta/StoreFacade.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "screens/UIStorePanelData.h"
#include "shared/events/FeedbackEvents.h"

namespace atelier {
namespace {

// The tabs in category order.
constexpr const char* kStoreTabNames[StoreFacade::kCategoryCount] = {
    "Btn_Tools", "Btn_PaintColor", "Btn_BrushTexture", "Btn_Pearl", "Btn_NailTexture"};

// The cell's picture: its first child's image.
Image* storeCellImage(RectTransform* cell) {
    // A cell without children has no picture, so the count is checked before child 0 is taken.
    if (!cell || cell->transform().childCount() == 0) return nullptr;
    return cell->transform().child(0).gameObject().getComponent<Image>();
}

}  // namespace

// All three references are kept for the panel's whole life, so their objects must outlive it.
UIStorePanel::UIStorePanel(Engine& engine, const StoreFacade& store, const Module_IdConvertResName& names)
    : _engine(engine), _store(store), _names(names) {}

UIStorePanel::~UIStorePanel() {
    _life.End();
}

// A missing atlas is logged but does not stop the opening. The pointer may therefore stay null,
// and code that fetches sprites later has to test it.
void UIStorePanel::OnInit() {
    m_spriteAtlas = _engine.panels().atlases().load(content::kUiAtlasName);
    if (!m_spriteAtlas)
        spdlog::error("{}: the atlas {} is missing; the store shows empty pictures", kName,
                      content::kUiAtlasName);
    BuildView(*root(), m_spriteAtlas);
    FindView();
}

void UIStorePanel::FindView() {
    Btn_Close = Ref<Button>(find<Button>("Btn_Close"));
    Btn_PrevPage = Ref<Button>(find<Button>("Btn_PrevPage"));
    Btn_NextPage = Ref<Button>(find<Button>("Btn_NextPage"));
    Main = Ref<RectTransform>(find<RectTransform>("Main"));
    Genres_Back = Ref<RectTransform>(find<RectTransform>("Genres_Back"));
    Genres_Forward = Ref<RectTransform>(find<RectTransform>("Genres_Forward"));
    Details = Ref<RectTransform>(find<RectTransform>("Details"));
    FlyParent = Ref<RectTransform>(find<RectTransform>("FlyParent"));
    Text_Page = Ref<Text>(find<Text>("Text_Page"));
    m_listOfCategoriesButton.clear();
    // The position in this list is the category number handed to OnTabClick(). A tab that is not
    // found still takes its slot as an empty ref, so the ones after it keep their numbers.
    for (const char* tab : kStoreTabNames) m_listOfCategoriesButton.emplace_back(find<Button>(tab));
}

void UIStorePanel::OnOpen(PanelData* data) {
    // The cast gives null for no data or data of another type, and the store then opens for
    // browsing.
    const auto* request = dynamic_cast<const UIStorePanelData*>(data);
    if (_opened) {
        // The store is up already: a second unlock is not shown, but its opener still hears back.
        if (request && !request->m_SingleUnlockObj.m_UnlockId.empty()) {
            spdlog::warn("{}: already open; {} is not shown", kName, request->m_SingleUnlockObj.m_UnlockId);
            if (request->m_SingleUnlockObj.m_StorePanelClose) request->m_SingleUnlockObj.m_StorePanelClose();
        }
        return;
    }
    _opened = true;
    if (request) _single = request->m_SingleUnlockObj;

    // The steps from here must run once: a repeat would add the canvas groups again and could save
    // the lowered position as the window's home.
    m_canvasGroupOfAllPanel = Ref<CanvasGroup>(&root()->addComponent<CanvasGroup>());
    m_canvasGroupOfAllPanel->alpha = 0.01f;
    if (RectTransform* main = Main.get()) {
        m_canvasGroupOfMain = Ref<CanvasGroup>(&main->gameObject().addComponent<CanvasGroup>());
        // The window ignores the panel's group, so it slides in while the rest fades. For the same
        // reason LockInput() has to switch off both groups.
        m_canvasGroupOfMain->ignoreParentGroups = true;
        Transform& t = main->transform();
        // The home height is saved before the window is lowered. OpenEffectIE() returns to it, and
        // CloseIE() measures its way down from it.
        m_startYOfMainPanel = t.localPosition().y;
        t.setLocalPosition(t.localPosition() - Vector3(0.0f, m_moveDistanceOfMainPanel, 0.0f));
    }
    _engine.routines().start(OpenEffectIE()) | addTo(subscriptions());

    if (!_single.m_UnlockId.empty()) {
        LockInput();
        const int category = StoreFacade::M_CategoryIndexOf(_single.m_UnlockId);
        int target = -1;
        if (category < 0) {
            spdlog::error("{}: the object {} belongs to no store category; the store only shows itself",
                          kName, _single.m_UnlockId);
        } else {
            m_indexOfNowCategories = category;
            // The target is the cell right after the last listed id. With 9 cells a page and 20
            // ids it is cell 20, which is cell 2 on page 2, counting from 0.
            target = static_cast<int>(CurrentIds().size());
            _page = target / kCellsPerPage;
            _engine.routines().start(FlyIE(_single.m_Is3d ? _single.m_3d : _single.m_2d)) |
                addTo(subscriptions());
        }
        // Runs even with a target of -1. It then skips the picture, the effect and the unlock
        // sound, but still closes the store and calls the opener back.
        _engine.routines().start(RevealIE(target)) | addTo(subscriptions());
    }
    SubscribeButtons();
    // Drawn last, because an unlock may have changed the category and the page above.
    M_setCategoriesButtonState();
    M_setCategoriesListImage();
}

void UIStorePanel::SubscribeButtons() {
    for (int i = 0; i < static_cast<int>(m_listOfCategoriesButton.size()); ++i)
        if (Button* tab = m_listOfCategoriesButton[static_cast<std::size_t>(i)].get())
            tab->onClick().subscribe([this, i](UIClick) { OnTabClick(i); }) | addTo(subscriptions());
    if (Button* close = Btn_Close.get())
        close->onClick().subscribe([this](UIClick) {
            (void)_engine.audio().play(kButtonSound);
            M_closePanel();
        }) | addTo(subscriptions());
    if (Button* prev = Btn_PrevPage.get())
        prev->onClick().subscribe([this](UIClick) { OnPageClick(-1); }) | addTo(subscriptions());
    if (Button* next = Btn_NextPage.get())
        next->onClick().subscribe([this](UIClick) { OnPageClick(1); }) | addTo(subscriptions());
}

// Nothing in this class's code here turns the groups on again, so once locked the buttons stay off
// through the closing.
void UIStorePanel::LockInput() {
    // The panel still takes the finger (nothing behind it reacts), but none of its buttons does.
    for (const Ref<CanvasGroup>& group : {m_canvasGroupOfAllPanel, m_canvasGroupOfMain})
        if (CanvasGroup* g = group.get()) g->interactable = false;
}

// The slide runs from 0.1 s to 0.3 s after opening, and the fade of the rest then takes one more
// second.
Routine UIStorePanel::OpenEffectIE() {
    co_await seconds(0.1);
    if (RectTransform* main = Main.get())
        _engine.tweens().start(moveLocalY(main->transform(), m_startYOfMainPanel, 0.2));
    co_await seconds(0.2);
    _engine.tweens().start(canvasGroupAlpha(m_canvasGroupOfAllPanel, 1.0f, 1.0));
}

std::vector<std::string> UIStorePanel::CurrentIds() const {
    return _store.M_IDListOf(m_indexOfNowCategories);
}

// With 9 cells a page, 8 ids give one page, 9 give two and none gives one. The result is at least
// 1, which keeps the clamps to PageCount() - 1 valid.
int UIStorePanel::PageCount() const {
    // The first empty cell always has a page: a full last page opens one more.
    return static_cast<int>(CurrentIds().size()) / kCellsPerPage + 1;
}

// The index counts cells on the visible page, not ids in the category. Out of range, or without a
// grid, the ref is empty, and callers test for that.
Ref<RectTransform> UIStorePanel::Cell(int index) const {
    RectTransform* grid = Details.get();
    if (!grid || index < 0 || index >= static_cast<int>(grid->transform().childCount())) return {};
    return Ref<RectTransform>(
        grid->transform().child(static_cast<std::size_t>(index)).gameObject().getComponent<RectTransform>());
}

void UIStorePanel::M_setCategoriesListImage() {
    const std::vector<std::string> ids = CurrentIds();
    // The page is brought into range first, since the arrows, the page text and the id index all
    // depend on it.
    _page = std::clamp(_page, 0, PageCount() - 1);
    for (int i = 0; i < kCellsPerPage; ++i) {
        Image* image = storeCellImage(Cell(i).get());
        if (!image) continue;
        // On page 1 with 9 cells a page, cell 2 shows id 11. Cells past the last id, and ids
        // without a sprite name, get the locked picture.
        const std::size_t at = static_cast<std::size_t>(_page * kCellsPerPage + i);
        const std::string picture = at < ids.size() ? _names.M_GetSpriteName(ids[at]).first : std::string();
        const std::string sprite = picture.empty() ? std::string(kLockedCell) : picture;
        image->sprite = m_spriteAtlas ? m_spriteAtlas->GetSprite(sprite) : nullptr;
    }
    // Page arrows only for a category that needs more than one page.
    const int pages = PageCount();
    // Of three pages, the first has only the next arrow, the middle one both and the last only the
    // previous one. The text counts from 1.
    if (Button* prev = Btn_PrevPage.get()) prev->gameObject().setActive(pages > 1 && _page > 0);
    if (Button* next = Btn_NextPage.get()) next->gameObject().setActive(pages > 1 && _page + 1 < pages);
    if (Text* text = Text_Page.get()) {
        text->gameObject().setActive(pages > 1);
        text->text = fmt::format("{}/{}", _page + 1, pages);
    }
}

// The current tab moves to the front holder and the others to the back one. This also happens
// without an atlas; only the faces then stay as they are.
void UIStorePanel::M_setCategoriesButtonState() {
    for (int i = 0; i < static_cast<int>(m_listOfCategoriesButton.size()); ++i) {
        Button* tab = m_listOfCategoriesButton[static_cast<std::size_t>(i)].get();
        if (!tab) continue;
        const bool current = i == m_indexOfNowCategories;
        if (RectTransform* holder = (current ? Genres_Forward : Genres_Back).get())
            tab->transform().setParent(&holder->transform(), true);
        if (Image* face = tab->gameObject().getComponent<Image>(); face && m_spriteAtlas)
            face->sprite = m_spriteAtlas->GetSprite(current ? kTabPressed : kTabIdle);
    }
}

// The tabs change at once, while the cells follow through the shrink and regrow. Going back to
// page 0 matters because the new category may have fewer pages.
void UIStorePanel::OnTabClick(int category) {
    (void)_engine.audio().play(kButtonSound);
    if (category == m_indexOfNowCategories) return;
    m_indexOfNowCategories = category;
    _page = 0;
    M_setCategoriesButtonState();
    M_changeCategoriesList();
}

void UIStorePanel::OnPageClick(int step) {
    (void)_engine.audio().play(kButtonSound);
    // At either end the clamp gives the same page back, and the list is left alone.
    const int page = std::clamp(_page + step, 0, PageCount() - 1);
    if (page == _page) return;
    _page = page;
    M_changeCategoriesList();
}

// The pictures are swapped after 0.05 s, in the middle of the 0.1 s shrink. The timer reads
// category and page when it fires, and clearing the disposable drops the older timer and regrow,
// so quick clicks end on the last choice.
void UIStorePanel::M_changeCategoriesList() {
    // A change still running gives way to this one.
    m_changeCategoriesListDisposable.clear();
    _engine.timers().after(0.05, [this] { M_setCategoriesListImage(); }) |
        addTo(m_changeCategoriesListDisposable);
    _engine.routines().start(RegrowCellsIE()) | addTo(m_changeCategoriesListDisposable);
}

Routine UIStorePanel::RegrowCellsIE() {
    for (int i = 0; i < kCellsPerPage; ++i)
        if (RectTransform* cell = Cell(i).get()) {
            // Clearing the disposable stops the routine but not tweens it has already started, so
            // a growing cell is stopped here before it shrinks.
            _engine.tweens().killTarget(&cell->transform());
            _engine.tweens().start(scaleTo(cell->transform(), 0.0f, 0.1));
        }
    co_await seconds(0.2);
    for (int i = 0; i < kCellsPerPage; ++i) {
        // The cells grow one after another: cell 0 starts at 0.2 s, cell 1 at 0.3 s, cell 2 at 0.4
        // s.
        if (i > 0) co_await seconds(0.1);
        if (RectTransform* cell = Cell(i).get())
            _engine.tweens().start(scaleTo(cell->transform(), 1.0f, 0.1));
    }
}

// The object is grown by m_Scale, held for a moment, then shrunk into its cell between 0.7 s and
// 1.2 s. It comes from the opener and may vanish during a wait, so the ref is tested after each
// one and the raw pointer is used only before the first.
Routine UIStorePanel::FlyIE(Ref<Transform> flying) {
    Transform* object = flying.get();
    RectTransform* parent = FlyParent.get();
    if (!object || !parent) co_return;
    object->setParent(&parent->transform(), true);
    object->setAsLastSibling();
    // In front of everything and whole, whatever groups it came from.
    CanvasGroup* group = object->gameObject().getComponent<CanvasGroup>();
    if (!group) group = &object->gameObject().addComponent<CanvasGroup>();
    group->ignoreParentGroups = true;
    group->alpha = 1.0f;
    co_await seconds(0.2);
    if (!flying) co_return;
    _engine.tweens().start(scaleTo(*flying, flying->localScale() * _single.m_Scale, 0.3));
    co_await seconds(0.5);
    if (!flying) co_return;
    // Turns the index in the category into one on the visible page. The cell's local position is
    // then used under FlyParent, so FlyParent and Details need the same origin and scale for the
    // object to land on the cell. Without a cell it shrinks where it is.
    const int target = static_cast<int>(CurrentIds().size()) - _page * kCellsPerPage;
    RectTransform* cell = Cell(target).get();
    _engine.tweens().start(scaleTo(*flying, 0.0f, 0.5));
    if (cell) _engine.tweens().start(moveLocal(*flying, cell->transform().localPosition(), 0.5));
}

// The cell takes its picture at 1.0 s, while the flying object is still shrinking towards it. The
// closing starts 1.4 s later.
Routine UIStorePanel::RevealIE(int targetCell) {
    (void)_engine.audio().play(kFlySound);
    co_await seconds(1.0);
    if (targetCell >= 0) {
        const int onPage = targetCell - _page * kCellsPerPage;
        if (RectTransform* cell = Cell(onPage).get()) {
            if (Image* image = storeCellImage(cell); image && m_spriteAtlas)
                image->sprite = m_spriteAtlas->GetSprite(_names.M_GetSpriteName(_single.m_UnlockId).first);
            _engine.bus().publish(Event_Effect_Unlock{cell->transform().position()});
        }
        (void)_engine.audio().play(kUnlockSound);
    }
    co_await seconds(0.2);
    co_await seconds(1.2);
    // This only starts the closing and returns, so the opener is called while the window is still
    // sliding away. The panel itself is not used after the callback.
    M_closePanel();
    // The opener goes on; it may close itself and its screens from here.
    if (CallbackStorePanelClose callback = _single.m_StorePanelClose) callback();
}

// The flag lets the closing start only once, so repeated calls do not run two CloseIE() routines
// and call CloseSelf() twice.
void UIStorePanel::M_closePanel() {
    if (_closing) return;
    _closing = true;
    LockInput();
    _engine.routines().start(CloseIE()) | addTo(subscriptions());
}

Routine UIStorePanel::CloseIE() {
    if (RectTransform* main = Main.get())
        _engine.tweens().start(
            moveLocalY(main->transform(), m_startYOfMainPanel - m_moveDistanceOfMainPanel, 0.2));
    co_await seconds(0.1);
    // The opening fade lasts a second and may still be running; left alone, it would pull the
    // alpha up against this one. The fade ends 0.4 s after the closing began, and only then does
    // the panel close.
    _engine.tweens().killTarget(m_canvasGroupOfAllPanel.get());
    _engine.tweens().start(canvasGroupAlpha(m_canvasGroupOfAllPanel, 0.0f, 0.3));
    co_await seconds(0.3);
    CloseSelf();
}

// Tweens are not held by the panel's disposables, so those on the window, the groups and the cells
// are killed by target here, or they would go on moving parts of a closed panel.
void UIStorePanel::OnClose() {
    m_changeCategoriesListDisposable.clear();
    if (RectTransform* main = Main.get()) _engine.tweens().killTarget(&main->transform());
    for (const Ref<CanvasGroup>& group : {m_canvasGroupOfAllPanel, m_canvasGroupOfMain})
        if (CanvasGroup* g = group.get()) _engine.tweens().killTarget(g);
    for (int i = 0; i < kCellsPerPage; ++i)
        if (RectTransform* cell = Cell(i).get()) _engine.tweens().killTarget(&cell->transform());
}

}  // namespace atelier
