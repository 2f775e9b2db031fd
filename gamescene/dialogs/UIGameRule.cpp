/*
 * Shows the rule pages in a portrait or a landscape panel, with one set of pages and buttons that
 * moves to whichever panel is on show. Init wires the buttons and the page callback, Refresh picks
 * the buttons from the request, and Layout swaps panels and refits the pages. The close and yes
 * buttons just hide the view, while the play button starts a new game behind the loading curtain.
 * The two move animations report their end through MoveInComplete and MoveOutComplete.
 */
#include "gamescene/dialogs/UIGameRule.h"

#include <algorithm>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PageView.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/PlayerManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIGameRule::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIGameRule>(
        UIGameRule::kViewName,
        [](UIGameRule& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("playBtn", c.playBtn);
            f.Obj("yesBtn", c.yesBtn);
            f.Comp("pageView", c.pageView);
            f.Obj("contentTr", c.contentTr);
        });
}

void UIGameRule::Init() {
    UIView::Init();
    if (auto* pages = pageView.get())
        pages->OnPageChanged = [self = handleAs<UIGameRule>()](int page) {
            if (auto* rule = self.get()) rule->OnPageChanged(page);
        };
    auto& root = gameObject();
    if (auto* mask = root.Find("Mask"))
        if (auto* image = mask->GetComponent<platform::Image>()) uiMask = image->handleAs<platform::Image>();
    // The panels, the mask and the close buttons are found by their template paths, so renaming
    // those objects breaks the lookup; the other parts come from the registered fields.
    if (auto* p = root.Find("PPanel")) uiPPanel = p->handle();
    if (auto* l = root.Find("LPanel")) uiLPanel = l->handle();
    if (auto* b = root.Find("PPanel/TopBar/CloseButton")) pBackBtn = b->handle();
    if (auto* b = root.Find("LPanel/TopBar/CloseButton")) lBackBtn = b->handle();
    QVSdk::UIButtonTools::AddClick(pBackBtn.get(), [this] { BackBtnClick(); });
    QVSdk::UIButtonTools::AddClick(lBackBtn.get(), [this] { BackBtnClick(); });
    QVSdk::UIButtonTools::AddClick(playBtn.get(), [this] { OnPlayBtnClick(); });
    QVSdk::UIButtonTools::AddClick(yesBtn.get(), [this] { YesBtnClick(); });
}

void UIGameRule::Refresh() {
    UIView::Refresh();
    const auto* request = std::any_cast<UIGameRuleData>(&data);
    // Data of another type, or none, counts as mode 0. Mode 0 shows play, mode 1 shows yes, mode 2
    // shows neither, and any other value acts like 0.
    const int mode = request ? request->btnMode : 0;
    if (auto* play = playBtn.get()) play->SetActive(mode != 1 && mode != 2);
    if (auto* yes = yesBtn.get()) yes->SetActive(mode == 1);
}

void UIGameRule::Layout() {
    UIView::Layout();
    auto* portrait = uiPPanel.get();
    auto* landscape = uiLPanel.get();
    if (portrait) portrait->SetActive(!isLandscape);
    if (landscape) landscape->SetActive(isLandscape);
    // The pages and the buttons are one set, carried by the panel on show.
    if (auto* content = contentTr.get())
        if (auto* panel = isLandscape ? landscape : portrait) {
            // The order matters: FitPages reads the viewport's width, which is right only after
            // the content has moved to the new panel and filled it. If that panel is missing, the
            // content stays where it was.
            content->SetParent(panel);
            platform::RectTransform::Of(*content).FillParent();
            FitPages();
        }
}

void UIGameRule::FitPages() {
    // One page fills the viewport of the panel on show, so a swipe moves exactly one page.
    PageView* pages = pageView.get();
    if (!pages || !pages->content) return;
    auto& viewport = platform::RectTransform::Of(pages->gameObject());
    const float width = viewport.rect().w;
    float x = 0;
    for (const auto& page : pages->content->gameObject().children()) {
        auto& rect = platform::RectTransform::Of(*page);
        rect.SetAnchoredPosition({x, 0});
        rect.SetSizeDelta({width, 0});
        // An inactive page is placed but takes no room. With a width of 700 and the second of
        // three pages inactive, the pages lie at 0, 700 and 700, and the content becomes 1400
        // wide.
        if (page->activeSelf()) x += width;
    }
    pages->content->SetSizeDelta({x, pages->content->sizeDelta().y});
    // The index is read before the page view refreshes, so a turn of the screen returns to the
    // page that was open; a negative index becomes 0.
    const int current = std::max(0, pages->currentPageIndex);
    pages->Refresh();
    pages->pageTo(current);
}

void UIGameRule::Active() {
    UIView::Active();
    gameObject().SetAsLastSibling();
}

void UIGameRule::OnPageChanged(int page) {
    // Only page index 4 is logged, and every call with it logs again.
    if (page != 4) return;
    QVSdk::QVLog::Debug(std::to_string(page) + "==OnPageChanged==");
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::ReadCompleteGameRuleUI));
}

void UIGameRule::BackBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    MyGameAnalytics::LogEvent("Tutorial_close");
    Hide();
}

// Closes the view just as BackBtnClick does; only the logged event differs.
void UIGameRule::YesBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    MyGameAnalytics::LogEvent("Tutorial_goto");
    Hide();
}

void UIGameRule::OnPlayBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // All of this waits for the curtain's callback; the click itself only plays the sound and asks
    // for the curtain. The settings and quit dialogs may lie open beneath this view, so they are
    // hidden too, or they would remain over the new game.
    loadData.animInCallback = [this] {
        GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
        EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
        if (GameManager::Instance) GameManager::Instance->OpenGameUI(false);
        Hide();
        for (const char* name : {"UIOption", "UIQuit"})
            if (auto* view = QVSdk::UIManager::GetUIView(name); view && view->isActived) view->Hide();
    };
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UILoadSceneAni>(loadData);
}

void UIGameRule::MoveInAnim() {
    if (auto* mask = uiMask.get()) {
        mask->color.a = 0;
        platform::Tweens::Fade(*mask, 0.2f, moveDuration);
    }
    // Both panels grow, even the one hidden by the orientation, so that a turn of the screen does
    // not bring up a panel left at scale 0. At least one panel must exist for MoveInComplete to be
    // called.
    for (auto* panel : {uiPPanel.get(), uiLPanel.get()})
        if (panel) {
            auto& rect = platform::RectTransform::Of(*panel);
            rect.SetLocalScale({0, 0, 1});
            platform::Tweens::Scale(rect, {1, 1, 1}, moveDuration).OnComplete([this] { MoveInComplete(); });
        }
}

void UIGameRule::MoveOutAnim() {
    if (auto* mask = uiMask.get()) {
        // The fade starts from the full 0.2 even if the move-in was cut short; the panels get no
        // such start value.
        mask->color.a = 0.2f;
        platform::Tweens::Fade(*mask, 0, moveDuration);
    }
    for (auto* panel : {uiPPanel.get(), uiLPanel.get()})
        if (panel)
            platform::Tweens::Scale(platform::RectTransform::Of(*panel), {0, 0, 1}, moveDuration)
                .OnComplete([this] { MoveOutComplete(); });
}

}  // namespace Tervalo
