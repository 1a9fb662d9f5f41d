/*
 * Builds the settings window in code, ties its two switches to saved values and fades it in and
 * out. OnInit calls BuildView first, because the subscriptions after it use the button references
 * that BuildView fills. A press on a switch flips only the value in _dataSave; the subscription to
 * that value then swaps the picture, so the picture follows the setting and not the press. OpenIE
 * and CloseIE fade the same canvas group, and both run as routines tied to the panel's
 * subscriptions.
 */
#include "screens/UISettingsPanel.h"

#include <string>

#include "content/sprites/ui_sprites.h"
#include "platform/audio/audio_service.h"
#include "platform/routine/routine_runner.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "save/Module_DataSave.h"
#include "screens/ButtonSound.h"
#include "screens/IPrivacyConsent.h"
#include "screens/PanelViewParts.h"

namespace atelier {
namespace {

const Color kSettingsInk = Color::fromBytes(120, 72, 100);
// "SettingsButton_" + "开" (on) or "关" (off).
constexpr const char* kSwitchOn = "SettingsButton_开";
constexpr const char* kSwitchOff = "SettingsButton_关";

}  // namespace

void UISettingsPanel::BuildView() {
    std::shared_ptr<SpriteAtlas> atlas = _atlases.load(content::kUiAtlasName);
    GameObject& panel = *root();

    // The screen behind dims and takes no touches while the window is up.
    addFullImage(panel, "Img_Dim", Color::black().withAlpha(0.55f));

    // Without an ads service there is never a privacy button: the window closes up below the switches.
    const float height = _privacy ? kWindowHeight : kWindowHeight - kPolicyRowHeight;
    GameObject& window = createUiObject(panel, "Window");
    placeUi(window, kMiddle, {600.0f, height}, {0.0f, 30.0f});
    addSlicedBackground(window, spriteOf(atlas, "Panel_Bg"), Touch::Catches);

    Image& ribbon = addSlicedPicture(window, "Img_Title", spriteOf(atlas, "Button_Pink"), {0.5f, 1.0f},
                                     {340.0f, 104.0f}, {0.0f, -4.0f});
    addCaption(ribbon.gameObject(), "Text_Title", "设置", 48, kMiddle, {300.0f, 80.0f}, {0.0f, 6.0f},
               {.shadow = true, .shadowColor = Color::fromBytes(190, 70, 120, 160), .wrap = false});

    _close = Ref<Button>(addButton(window, "Btn_Close", spriteOf(atlas, "Icon_Close"), {1.0f, 1.0f},
                                   {88.0f, 88.0f}, {-30.0f, -30.0f}));

    // One row per switch: its icon, its name, and the switch itself.
    auto row = [&](const char* name, const char* icon, const char* caption, float y) {
        GameObject& line = createUiObject(window, std::string("Row_") + name);
        placeUi(line, {0.5f, 1.0f}, {500.0f, 130.0f}, {0.0f, y});
        Image& plate = line.addComponent<Image>();
        plate.color = Color::fromBytes(255, 236, 243);
        plate.raycastTarget = false;
        addPicture(line, "Icon", spriteOf(atlas, icon), {0.0f, 0.5f}, {92.0f, 92.0f}, {64.0f, 0.0f});
        addCaption(line, "Text", caption, 42, {0.0f, 0.5f}, {180.0f, 70.0f}, {210.0f, 0.0f},
                   {.color = kSettingsInk, .wrap = false, .alignment = TextAnchor::MiddleLeft});
        return Ref<Button>(addButton(line, std::string("Btn_") + name, spriteOf(atlas, kSwitchOn),
                                     {1.0f, 0.5f}, {180.0f, 90.0f}, {-106.0f, 0.0f}));
    };
    _sound = row("Sound", "Icon_Sound", "音效", -160.0f);
    _vibration = row("Vibration", "Icon_Vibration", "震动", -300.0f);

    // Made even when _privacy is null, so _policy can be bound without a check in OnInit; OpenIE
    // decides whether it shows. It is anchored to the bottom edge, while the rows and the tip hang
    // from the top, so a change of window height moves only this button relative to them.
    Button& policy = addButton(window, "Btn_Policy", spriteOf(atlas, "Button_Blue"), {0.5f, 0.0f},
                               {320.0f, 96.0f}, {0.0f, 80.0f}, Image::Type::Sliced);
    addCaption(policy.gameObject(), "Text", "隐私设置", 38, kMiddle, {280.0f, 70.0f}, {0.0f, 4.0f},
               {.shadow = true, .wrap = false});
    _policy = Ref<Button>(policy);

    addCaption(window, "Text_Tip", "轻触开关即可切换", 26, {0.5f, 1.0f}, {500.0f, 40.0f}, {0.0f, -396.0f},
               {.color = Color::fromBytes(190, 150, 170), .wrap = false});
}

void UISettingsPanel::OnInit() {
    BuildView();
    // The group sits on the panel's root, so the dimmed background fades together with the window.
    _group = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());

    // The returned handler holds its own copies of the button reference and the atlas pointer,
    // because it outlives this call. A value of true picks kSwitchOn, false picks kSwitchOff.
    auto showSwitch = [atlas = _atlases.load(content::kUiAtlasName)](const Ref<Button>& button) {
        return [button, atlas](bool on) {
            if (!button || !atlas) return;
            if (auto* image = button->gameObject().getComponent<Image>())
                image->sprite = atlas->GetSprite(on ? kSwitchOn : kSwitchOff);
        };
    };
    _dataSave.SoundOn.subscribe(showSwitch(_sound)) | addTo(subscriptions());
    _dataSave.VibrationOn.subscribe(showSwitch(_vibration)) | addTo(subscriptions());

    _sound->onClick().subscribe([this](UIClick) {
        // The sound is requested before the flip, so when the switch goes from on to off, SoundOn
        // is still true at the time of the call.
        _audio.play(kButtonSound);
        _dataSave.SoundOn = !_dataSave.SoundOn.value();
    }) | addTo(subscriptions());
    _vibration->onClick().subscribe([this](UIClick) {
        _audio.play(kButtonSound);
        _dataSave.VibrationOn = !_dataSave.VibrationOn.value();
    }) | addTo(subscriptions());
    _policy->onClick().subscribe([this](UIClick) {
        _audio.play(kButtonSound);
        if (_privacy) _privacy->M_OpenGDPR();
    }) | addTo(subscriptions());
    _close->onClick().subscribe([this](UIClick) {
        // Lets one press through; another would start a second CloseIE and call CloseSelf twice.
        if (_closing) return;
        _closing = true;
        _audio.play(kButtonSound);
        // From the press on, the window takes no more touches: a second tap cannot act on a closing window.
        setTouchEnabled(false);
        _routines.start(CloseIE()) | addTo(subscriptions());
    }) | addTo(subscriptions());

    _routines.start(OpenIE()) | addTo(subscriptions());
}

Routine UISettingsPanel::OpenIE() {
    if (CanvasGroup* group = _group.get()) group->alpha = 0.0f;
    const bool showPolicy = _privacy && _privacy->M_ShowGDPRButton();
    if (Button* policy = _policy.get()) policy->gameObject().setActive(showPolicy);
    co_await nextFrame();
    // The fade is not awaited, so this routine ends while the tween is still running.
    _tweens.start(canvasGroupAlpha(_group, 1.0f, kFadeTime));
}

Routine UISettingsPanel::CloseIE() {
    // Stops an opening fade that is still under way, which would otherwise pull alpha towards 1
    // while the closing fade pulls it towards 0.
    _tweens.killTarget(_group.get());
    _tweens.start(canvasGroupAlpha(_group, 0.0f, kFadeTime));
    // Waits as long as the fade lasts; a shorter wait would close the panel while it is still
    // partly visible.
    co_await seconds(kFadeTime);
    CloseSelf();
}

}  // namespace atelier
