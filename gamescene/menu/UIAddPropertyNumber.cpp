/*
 * Offers a prop in exchange for a rewarded video and pays it out in two messages. Refresh takes
 * the opener's payload and fills the one prop group that matches its type; OKBtnClick starts the
 * video and ShowAddAnim runs as its reward callback. ShowAddAnim posts the amount with the bar
 * refresh switched off, then starts the icon's flight. When the icon lands, UIMenu::LandProperty
 * posts an amount of 0 with the refresh switched on, so the prop is not added twice. uiData points
 * into the opener's object, which therefore has to live as long as the dialog may use it.
 */
#include "gamescene/menu/UIAddPropertyNumber.h"

#include <string>

#include "foundation/ArtNumbers.h"
#include "foundation/EventManager.h"
#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/scene/DealModeEvents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIAddPropertyNumber::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIAddPropertyNumber>(
        UIAddPropertyNumber::kViewName,
        [](UIAddPropertyNumber& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("cancelBtn", c.cancelBtn);
            f.Obj("okBtn", c.okBtn);
            f.Comp("contentText", c.contentText);
            f.Obj("magicPropertyGo", c.magicPropertyGo);
            f.Obj("hintPropertyGo", c.hintPropertyGo);
            f.Obj("undoPropertyGo", c.undoPropertyGo);
            f.Comp("magicNumberTxt", c.magicNumberTxt);
            f.Comp("hintNumberTxt", c.hintNumberTxt);
            f.Comp("undoNumberTxt", c.undoNumberTxt);
            // The art-number fields are marked optional, which is why Init and Refresh test each
            // of them before use.
            f.Comp("magicArtNumber", c.magicArtNumber, TemplateRefs::Optional);
            f.Comp("hintArtNumber", c.hintArtNumber, TemplateRefs::Optional);
            f.Comp("undoArtNumber", c.undoArtNumber, TemplateRefs::Optional);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIAddPropertyNumber::Init() {
    UIDialog::Init();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(cancelBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(okBtn.get(), [this] { OKBtnClick(); });
    for (auto* art : {magicArtNumber.get(), hintArtNumber.get(), undoArtNumber.get()})
        if (art) art->Init();
    animCallBackData.isRefresUI = true;
}

void UIAddPropertyNumber::Refresh() {
    UIDialog::Refresh();
    // Plays once on track 0, without looping, and starts again at each refresh.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, "B_shock", false);
    // All three groups go dark first, because the dialog is reused and may still show the prop of
    // its previous opening.
    for (auto* group : {magicPropertyGo.get(), hintPropertyGo.get(), undoPropertyGo.get()})
        if (group) group->SetActive(false);
    // The payload holds a pointer, so any_cast yields a pointer to that pointer, or null if data
    // holds another type. In either empty case uiData ends up null, no group is shown, and
    // OKBtnClick returns at once.
    auto* payload = std::any_cast<UIMenuRefreshAddPropertyData*>(&data);
    uiData = payload ? *payload : nullptr;
    if (!uiData) return;
    struct Offer {
        const char* key;
        platform::SceneObject* group;
        platform::Text* number;
        ArtNumbers* art;
    };
    // Collects the text key and widgets of one prop type, so the code after the switch fills them
    // the same way for wands (0), hints (1) and undos (2). Another type returns early with the
    // groups hidden.
    Offer offer{};
    switch (uiData->PropertyType) {
        case 0:
            offer = {"tobrin_Watch the AD to get magic wands!", magicPropertyGo.get(), magicNumberTxt.get(),
                     magicArtNumber.get()};
            break;
        case 1:
            offer = {"tobrin_Watch ads to get hints!", hintPropertyGo.get(), hintNumberTxt.get(),
                     hintArtNumber.get()};
            break;
        case 2:
            offer = {"tobrin_Watch ads to get undos!", undoPropertyGo.get(), undoNumberTxt.get(),
                     undoArtNumber.get()};
            break;
        default:
            return;
    }
    // An amount of 2 becomes "x2", written to both the plain text and the art number where they
    // exist. The message text gets the bare number as its format argument.
    const std::string count = TextFormat::Format("x{0}", uiData->PropertyNumber);
    if (offer.group) offer.group->SetActive(true);
    if (offer.number) offer.number->SetText(count);
    if (offer.art) offer.art->SetText(count);
    if (auto* t = contentText.get())
        t->SetText(LocalizationManager::Localize(offer.key, uiData->PropertyNumber));
}

void UIAddPropertyNumber::OKBtnClick() {
    if (!uiData) return;
    if (GameAdHelper::IsRewardVideoReady()) {
        // The callback can arrive long after this method has returned, so it holds a handle and
        // does nothing if the dialog is gone by then. Hide below runs without waiting for the
        // video, which means ShowAddAnim normally works on a hidden dialog.
        GameAdHelper::ShowRewardVideo([self = handleAs<UIAddPropertyNumber>()] {
            if (auto* dialog = self.get()) dialog->ShowAddAnim();
        });
    } else {
        UIMessageBox::Show(UIMessageBoxStyle::OK, I18NManager::Instance().Localize("popup_novideo"), nullptr,
                           nullptr);
    }
    Hide();
}

void UIAddPropertyNumber::ShowAddAnim() {
    if (!uiData) return;
    const int type = uiData->PropertyType;
    // Keeps the bar at its old count while the icon is flying. For two hints, this message carries
    // type 1, amount 2 and no refresh; the landing message carries type 1, amount 0 and a refresh.
    uiData->isRefresUI = false;
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData, *uiData);

    animData.PropertyType = type;
    // The target is read once, before the flight, so a bar that moves in the meantime is not
    // followed.
    animData.AnimEndPos = UIMenu::PropertyLandingPoint(type);
    animData.AnimCpmpleteCallBack = [self = handleAs<UIAddPropertyNumber>(), type] {
        auto* dialog = self.get();
        if (!dialog) return;
        dialog->animCallBackData.PropertyType = type;
        UIMenu::LandProperty(dialog->animCallBackData, type);
    };
    // Wands are handed to the listeners of a message of their own; the other types open the flight
    // panel directly, with the same animData.
    if (type == 0) {
        EventManager::Instance().PostMessageData(MsgType::UI_Menu_AddMagicNumberAfertGameingUseMagicEvent,
                                                 animData);
    } else if (auto* ui = QVSdk::UIManager::Instance()) {
        ui->Show("UIAddPropertyNumber_GetAnimPanel", animData);
    }
    static constexpr const char* kProp[] = {"magic", "hint", "cancel"};
    // Guards the index into the three-entry table. Type 2 is logged as "advertise_cancel" after
    // the mode's prefix, and again as "Total_advertise_cancel".
    if (type < 0 || type > 2) return;
    MyGameAnalytics::LogEvent(DealModeEvents::Prefix() + "advertise_" + kProp[type]);
    MyGameAnalytics::LogEvent(std::string("Total_advertise_") + kProp[type]);
}

}  // namespace Tervalo
