/*
 * Keeps three preview pictures in step with the chosen settings and opens a picker from each. Init
 * wires the buttons and subscribes to three change messages; each message redraws one preview,
 * while Refresh redraws all three. The messages serve only as signals: their content is ignored
 * and the current value is read again from SettingManager. OnDestroy ends the subscriptions using
 * the ids that AddListener stored.
 */
#include "gamescene/options/UITheme.h"

#include "foundation/MsgType.h"
#include "foundation/ResourcesTools.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/UICardBackStyle.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "gamescene/options/UIBackdrop.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

// When no sprite was found the picture already shown stays, rather than being cleared.
void ShowIn(const platform::Handle<platform::Image>& image, std::shared_ptr<platform::Sprite> sprite) {
    if (!sprite) return;
    if (auto* i = image.get()) i->SetSprite(std::move(sprite));
}

// Front and back previews both come from the one atlas named by UICardBackStyle.
std::shared_ptr<platform::Sprite> CardsSprite(const std::string& name) {
    return SpriteAtlasTools::GetSprite(UICardBackStyle::kAtlas, name);
}

}  // namespace

void UITheme::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITheme>(
        UITheme::kViewName, [](UITheme& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("backdropImage", c.backdropImage);
            f.Comp("frontStyleImage", c.frontStyleImage);
            f.Comp("backStyleImage", c.backStyleImage);
            f.Obj("backdropButton", c.backdropButton);
            f.Obj("frontStyleButton", c.frontStyleButton);
            f.Obj("backStyleButton", c.backStyleButton);
        });
}

void UITheme::Init() {
    UIDialog::Init();
    AddListener();
}

void UITheme::AddListener() {
    QVSdk::UIButtonTools::AddClick(backdropButton.get(), [this] { OnBackdropCellClick(); });
    QVSdk::UIButtonTools::AddClick(frontStyleButton.get(), [this] { OnFontStyleCellClick(); });
    QVSdk::UIButtonTools::AddClick(backStyleButton.get(), [this] { OnBackStyleCellClick(); });
    auto& bus = EventManager::Instance();
    // The listeners capture a handle, not this, so a message that arrives after the screen is gone
    // finds null and does nothing.
    const auto self = handleAs<UITheme>();
    backdropListener_ = bus.AddListener(MsgType::UI_Backdrop_Changed, [self](const auto&) {
        if (auto* theme = self.get()) theme->UpdateBackdropIcon();
    });
    backListener_ = bus.AddListener(MsgType::Game_CardBackStyleChange, [self](const auto&) {
        if (auto* theme = self.get()) theme->UpdateCardBackIcon();
    });
    frontListener_ = bus.AddListener(MsgType::Game_CardFrontStyleChange, [self](const auto&) {
        if (auto* theme = self.get()) theme->UpdateCardFrontIcon();
    });
}

void UITheme::OnDestroy() {
    // Tested first so that teardown does not call Instance() on an event manager that no longer
    // exists.
    if (!EventManager::HasInstance()) return;
    auto& bus = EventManager::Instance();
    // Each id is removed under the message type it was added with. An id still at its initial
    // value means AddListener never ran, as when the screen is destroyed before Init, and is
    // skipped.
    if (backdropListener_) bus.RemoveListener(MsgType::UI_Backdrop_Changed, backdropListener_);
    if (backListener_) bus.RemoveListener(MsgType::Game_CardBackStyleChange, backListener_);
    if (frontListener_) bus.RemoveListener(MsgType::Game_CardFrontStyleChange, frontListener_);
}

void UITheme::Refresh() {
    UpdateBackdropIcon();
    UpdateCardBackIcon();
    UpdateCardFrontIcon();
}

void UITheme::OnBackdropCellClick() {
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UIBackdrop>();
}

// The card-front and card-back pickers are pages of the card appearance panel: it opens on that page.
static void ShowCardSkinTab(int tab) {
    auto* ui = QVSdk::UIManager::Instance();
    // Show returns a general view pointer, hence the cast. If the manager, the panel or the toggle
    // is missing, the chain ends in null and no page is selected.
    auto* panel = ui ? dynamic_cast<UICardSkin*>(ui->Show<UICardSkin>()) : nullptr;
    // Uses the notifying setter, so the panel's own toggle listeners can react and change the
    // page.
    if (auto* toggle = panel ? panel->ToggleOf(tab) : nullptr) toggle->SetIsOn(true);
}

// Despite the spelling of its name, this opens the card-front page.
void UITheme::OnFontStyleCellClick() {
    ShowCardSkinTab(UICardSkin::Front);
}

void UITheme::OnBackStyleCellClick() {
    ShowCardSkinTab(UICardSkin::Back);
}

void UITheme::UpdateBackdropIcon() {
    ShowIn(backdropImage, ResourcesTools::LoadBackdropSprite(SettingManager::Instance().GetBackdropId()));
}

void UITheme::UpdateCardBackIcon() {
    // Always the first back of the list, whichever back is chosen.
    ShowIn(backStyleImage, CardsSprite(SettingManager::GetCardBackStyleId(0)));
}

void UITheme::UpdateCardFrontIcon() {
    // Goes from the stored style number to a sprite name, and from that name to the atlas picture.
    const int style = SettingManager::Instance().GetCardFrontStyleId();
    ShowIn(frontStyleImage, CardsSprite(SettingManager::GetCardFrontStyleName(style)));
}

}  // namespace Tervalo
