/*
 * Lets the player resume or drop the unfinished deal. OK fills the curtain's callbacks, shows it,
 * hides the dialog, then restores the pet data and, for a daily deal, the difficulty. Close and
 * cancel share one path, which may pass through the lost-food warning before the offer's flags are
 * cleared.
 */
#include "gamescene/home/UIContinueTheGame.h"

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/templates/ComponentRegistry.h"
#include "profile/DogGameDataManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

void UIContinueTheGame::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIContinueTheGame>(
        UIContinueTheGame::kViewName,
        [](UIContinueTheGame& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("cancelBtn", c.cancelBtn);
            f.Obj("okBtn", c.okBtn);
            f.Comp("dogSpine", c.dogSpine);
        });
}

void UIContinueTheGame::Init() {
    UIDialog::Init();
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(cancelBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(okBtn.get(), [this] { OKBtnClick(); });
}

void UIContinueTheGame::Refresh() {
    UIDialog::Refresh();
    if (auto* dog = dogSpine.get()) {
        // Plays once on track 0; the looping idle is queued behind it on the same track, so the
        // dog settles by itself.
        dog->SetAnimation(0, "B_worry", false);
        dog->AddAnimation(0, "idle", true, 0);
    }
}

void UIContinueTheGame::OKBtnClick() {
    // Both callbacks must be set before loadData goes to Show. They capture nothing and look up
    // the managers when they run, so they do not depend on this dialog, which hides straight away.
    loadData.animInCallback = [] {
        if (GameManager::Instance) GameManager::Instance->OpenGameUI(false);
        if (auto* ui = QVSdk::UIManager::Instance()) ui->Close<UIHomePage>();
    };
    loadData.animCompleteBack = [] { EventManager::Instance().PostMessage(MsgType::Game_Card_Move); };
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show<UILoadSceneAni>(loadData);
    Hide();
    auto& pet = DogGameDataManager::Instance();
    pet.ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber();
    GameLogic* logic = ShareData::gameLogic.get();
    // Without a game logic the deal counts as classic.
    if (logic && logic->GetGameType() == GameType::Daily) {
        // The stored difficulty must reach both the game manager and the logic. A value of 1 logs
        // the daily1 event and any other value the daily3 event; the return then skips the classic
        // and total events.
        const int diff = pet.LoadDailyDiffculty();
        if (GameManager::Instance) GameManager::Instance->iChallenge = diff;
        logic->ContinueGameDailySetDiffculty(diff);
        MyGameAnalytics::LogEvent(diff == 1 ? "Challenge_daily1_continue" : "Challenge_daily3_continue");
        return;
    }
    MyGameAnalytics::LogEvent("Classic_continue");
    MyGameAnalytics::LogEvent("Total_continue");
}

void UIContinueTheGame::CloseBtnClick() {
    if (DogGameDataManager::Instance().tobrinFoodDataController.CheckIsShowUIQuitCardGameLostDogFoodPanel()) {
        // Set right before the show, as the warning takes its action from this request. If the
        // player closes the warning, CloseBtnAction never runs and the question stays open with
        // the offer intact.
        uiQuitData.OkAction = [this] { CloseBtnAction(); };
        if (auto* ui = QVSdk::UIManager::Instance()) ui->Show(kWarningName, uiQuitData);
        return;
    }
    CloseBtnAction();
}

void UIContinueTheGame::CloseBtnAction() {
    Hide();
    auto& pet = DogGameDataManager::Instance();
    // Both flags are cleared together: one governs showing this question, the other continuing the
    // classic deal.
    pet.SetIsShowUIContinueTheGame(false);
    pet.SetIsContinueClassicGame(false);
}

}  // namespace Tervalo
