/*
 * Runs the home page: it binds the template's fields, wires buttons and listeners in Init, and in
 * Refresh decides whether the player stays here or goes on to a first game, a notice or a continue
 * offer. New and continued games put their steps into loadData as callbacks and hand it to
 * UILoadSceneAni; the first game skips that and enters at once. A watched reward video credits
 * coins through PlayerAccount in two steps, stored first and landed after the animation. Routine
 * ids double as flags: nonzero means a hint or coin animation is still pending, and Hide settles
 * both.
 */
#include "gamescene/home/UIHomePage.h"

#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/HandleTools.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVTools.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIClickEffectPanel.h"
#include "foundation/UIManager.h"
#include "foundation/UIMessageBox.h"
#include "gamescene/dialogs/UIGameRule.h"
#include "gamescene/home/UIContinueTheGame.h"
#include "gamescene/home/UIGameRate.h"
#include "gamescene/home/UIHomePageDown.h"
#include "gamescene/home/UIStartGameBox.h"
#include "gamescene/scene/GameManager.h"
#include "petrooms/UIDogFoodCollection.h"
#include "petrooms/UITobrinCardStyle.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerAccount.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/AnalyticsKey.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
using HandleTools::SetActive;
using HandleTools::SetObjectActive;
QVSdk::UIManager* Screens() {
    return QVSdk::UIManager::Instance();
}
}  // namespace

void UIHomePage::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The page's own type stands as the marker for the whole batch: once it is registered, a
    // second call returns before registering anything again.
    if (ComponentRegistry::Find(kViewName)) return;
    QVSdk::ScreenTemplates::RegisterTypes();
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<UIHomePage>(
        kViewName, [](UIHomePage& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("SettingBtn", c.SettingBtn);
            f.Obj("MissionBtn", c.MissionBtn);
            f.Obj("DogFoodBtn", c.DogFoodBtn);
            f.Obj("PlayBtn", c.PlayBtn);
            f.Obj("CardsBtn", c.CardsBtn);
            f.Obj("DailyBtn", c.DailyBtn);
            f.Obj("RewardAdsButton", c.RewardAdsButton);
            f.Comp("RewardAdsButtonTime", c.RewardAdsButtonTime);
            f.Comp("CoinNumberTxt", c.CoinNumberTxt);
            f.Comp("RewardAdsButtonTxt", c.RewardAdsButtonTxt);
            f.Obj("coinAinGo", c.coinAinGo);
            f.Obj("AddcoinGO", c.AddcoinGO);
            f.Comp("AddCoinText", c.AddCoinText);
            f.Comp("popGo", c.popGo);
            f.Obj("PlayGameGuidGo", c.PlayGameGuidGo);
            f.Comp("SleepDogSpine", c.SleepDogSpine);
            f.Obj("reactionBtn_1", c.reactionBtn_1);
            f.Obj("reactionBtn_2", c.reactionBtn_2);
            f.Obj("reactionBtn_3", c.reactionBtn_3);
            f.Comp("panelAnimator", c.panelAnimator);
        });
    UIHomePageDown::RegisterTemplateType();
    UIGameRule::RegisterTemplateType();
    UIGameRate::RegisterTemplateType();
    UIStartGameBox::RegisterTemplateType();
    UIContinueTheGame::RegisterTemplateType();
    UIDogFoodCollection::RegisterTemplateTypes();
    UITobrinCardStyle::RegisterTemplateTypes();
}

void UIHomePage::Init() {
    UIView::Init();
    auto& bus = EventManager::Instance();
    bus.AddListener(MsgType::Game_BgMusic, [this](const EventManager::Message& m) {
        // A message that carries no bool yields null here and leaves the music as it is.
        if (const bool* on = m.Data<bool>()) SetMusic(*on);
    });
    bus.AddListener(MsgType::Reward_Time, [this](const EventManager::Message&) { UpdateRewardTime(); });
    // The lambda holds this, so the id is kept for OnDestroy to remove the listener before the
    // page goes away.
    coinListener_ = GameManager::_changeUpdateCoin.AddListener([this] { RefreshCoin(); });
    HandleTools::BindClick(SettingBtn.get(), *this, &UIHomePage::SettingBtnClick);
    HandleTools::BindClick(MissionBtn.get(), *this, &UIHomePage::MissionBtnClick);
    HandleTools::BindClick(DogFoodBtn.get(), *this, &UIHomePage::DogFoodBtnClick);
    HandleTools::BindClick(CardsBtn.get(), *this, &UIHomePage::CardsBtnClick);
    HandleTools::BindClick(DailyBtn.get(), *this, &UIHomePage::DailyBtnClick);
    HandleTools::BindClick(PlayBtn.get(), *this, &UIHomePage::PlayBtnClick);
    HandleTools::BindClick(RewardAdsButton.get(), *this, &UIHomePage::RewardAdsButtonClick);
    QVSdk::UIButtonTools::AddClick(reactionBtn_1.get(), [this] { ReactionBtnClick(1); });
    QVSdk::UIButtonTools::AddClick(reactionBtn_2.get(), [this] { ReactionBtnClick(2); });
    QVSdk::UIButtonTools::AddClick(reactionBtn_3.get(), [this] { ReactionBtnClick(3); });
    SetActive(AddcoinGO, false);
    SetActive(coinAinGo, false);
    SetObjectActive(RewardAdsButtonTime, false);
    LogEventManager::Instance().First_home_load();
    if (auto* dog = SleepDogSpine.get()) dog->SetAnimation(0, "idle_1", true);
    // The entrance waits for PlayEnterAnim: only the launch plays it.
    if (auto* animator = panelAnimator.get()) animator->SetEnabled(false);
}

void UIHomePage::OnDestroy() {
    GameManager::_changeUpdateCoin.RemoveListener(coinListener_);
}

void UIHomePage::Refresh() {
    UIView::Refresh();
    if (auto* ui = Screens()) ui->Show<UIClickEffectPanel>();
    SetMusic(SettingManager::Instance().IsMuiscOn());
    RefreshCoin();
    SetActive(PlayGameGuidGo, false);
    auto& pet = DogGameDataManager::Instance();
    // The first game comes before the other checks and returns, because EnterNewGame has hidden
    // the page by then and a notice or offer would land on top of the game.
    if (pet.GetIsShowPlayGameGuid()) {
        FirstOpenEnterGame();
        return;
    }
    // The pointer form of any_cast gives null when data is empty or holds another type, so a show
    // without a request just skips the notice.
    const auto* request = std::any_cast<UIHomePageData>(&data);
    if (request && pet.GetIsShowUIEveryTaskUnLock() && request->IsShowUIEveryTaskUnLock) {
        if (auto* ui = Screens()) ui->Show("UIEveryTaskUnLock");
        return;
    }
    if (pet.GetIsShowUIContinueTheGame()) {
        // The offer needs a saved game in the Playing state. Otherwise both flags are cleared, and
        // the next PlayBtnClick starts a new game instead of taking the continue path.
        if (GameSaveHelper::GetGameState() == static_cast<int>(GameState::Playing)) {
            if (auto* ui = Screens()) ui->Show<UIContinueTheGame>();
        } else {
            pet.SetIsShowUIContinueTheGame(false);
            pet.SetIsContinueClassicGame(false);
        }
    }
}

void UIHomePage::Hide() {
    UIView::Hide();
    if (dalayHidePopCoro) {
        // Stopping the routine also drops the close it was waiting to do, so the hint is closed by
        // hand right after.
        StopPendingPopClose();
        if (auto* pop = popGo.get()) pop->ClosePop();
    }
    // The coin animation belongs to the page; its credit does not.
    if (coinRoutine_) {
        // The routine must stop before its credit is paid, or it would land the coins a second
        // time. Example: a hide one second into a 200-coin animation stops it, takes 200 from
        // pendingCoins_, sets that to 0 and lands the 200 now.
        StopRoutine(coinRoutine_);
        coinRoutine_ = 0;
        SetActive(coinAinGo, false);
        const int coins = pendingCoins_;
        pendingCoins_ = 0;
        if (coins) PlayerAccount::Current().LandGrant(coins);
    }
    // Switched off again so that a later show does not run the entrance until PlayEnterAnim asks
    // for it.
    if (auto* animator = panelAnimator.get()) animator->SetEnabled(false);
}

// Shows the countdown while a reward lock runs; the timer is read here, not advanced. The cast
// drops the fraction, so 199.9 seconds left shows as 199.
void UIHomePage::Update() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->isReward) return;
    if (auto* text = RewardAdsButtonTime.get())
        text->SetText(QVSdk::QVTools::TimeString(static_cast<int>(gm->iRewardTimer)));
}

void UIHomePage::PlayEnterAnim() {
    if (auto* animator = panelAnimator.get()) animator->SetEnabled(true);
}

void UIHomePage::RefreshCoin() {
    if (auto* text = CoinNumberTxt.get())
        text->SetText(std::to_string(GameManager::Instance ? GameManager::Instance->iCoin : 0));
}

// Turning music on sets the home clip and calls Play on every call, including the one from
// Refresh; turning it off both disables and stops the source. Without a background source nothing
// happens.
void UIHomePage::SetMusic(bool on) {
    platform::AudioSource* source = SoundManager::Instance().backgroundMusic();
    if (!source) return;
    source->SetEnabled(on);
    if (!on) {
        source->Stop();
        return;
    }
    source->SetClip(platform::AudioClip::Load("Music/HomePageBGMusic"));
    source->Play();
}

void UIHomePage::EnterNewGame() {
    GameAdHelper::ShowInterstitial(PlayerManager::Instance().PlayTime);
    EventManager::Instance().PostMessage(MsgType::UI_Menu_NewGame);
    if (GameManager::Instance) GameManager::Instance->OpenGameUI(false);
    // The qualified name calls this class's Hide directly, without virtual dispatch, so an
    // override in a subclass would not run here.
    UIHomePage::Hide();
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::HomePageStartGameBtn));
    LogEventManager::Instance().First_home_Play();
    LogEventManager::Instance().First_classic_load();
}

// Reached from Refresh on a first launch, without the loading animation. The guide flag is read
// again after EnterNewGame, since that call posts a message and opens the game UI in between.
void UIHomePage::FirstOpenEnterGame() {
    EnterNewGame();
    auto& pet = DogGameDataManager::Instance();
    if (!pet.GetIsShowPlayGameGuid()) return;
    MyGameAnalytics::LogEvent("First_tutorial");
    MyGameAnalytics::LogEvent("First_Game_interface");
    if (auto* ui = Screens()) ui->Show<UIGameRule>(UIGameRule::UIGameRuleData{1});
    // Cleared once the rules are requested; from then on Refresh passes this branch and reaches
    // the notice and continue checks.
    pet.SetIsShowPlayGameGuid(false);
}

void UIHomePage::PlayBtnClick() {
    if (DogGameDataManager::Instance().GetIsContinueClassicGame()) {
        ContinueGame();
        return;
    }
    // loadData is shared with ContinueGame, which leaves its Game_Card_Move callback in it.
    // Without this reset a new game started after a continued one would post that message too.
    loadData.animCompleteBack = nullptr;
    // The steps wait in the callback so that the page stays up until the loading animation calls
    // for the switch. The rules follow when the guide flag is still set, as in FirstOpenEnterGame.
    loadData.animInCallback = [this] {
        EnterNewGame();
        auto& pet = DogGameDataManager::Instance();
        if (!pet.GetIsShowPlayGameGuid()) return;
        if (auto* ui = Screens()) ui->Show<UIGameRule>(UIGameRule::UIGameRuleData{1});
        pet.SetIsShowPlayGameGuid(false);
        MyGameAnalytics::LogEvent("First_tutorial");
    };
    if (auto* ui = Screens()) ui->Show<UILoadSceneAni>(loadData);
}

// Goes back to the saved deal, so it shows no interstitial and posts no UI_Menu_NewGame, unlike
// EnterNewGame.
void UIHomePage::ContinueGame() {
    loadData.animInCallback = [this] {
        if (GameManager::Instance) GameManager::Instance->OpenGameUI(false);
        auto& pet = DogGameDataManager::Instance();
        // Set so that the next Refresh looks at the continue offer again; it keeps or clears the
        // flag by the saved game state.
        pet.SetIsShowUIContinueTheGame(true);
        UIHomePage::Hide();
        pet.ContinueCardGameLoadOneCardGameTriggerDogGetPropertyNumber();
        // A missing gameLogic counts as classic here; the event is held back for a daily game
        // alone.
        if (!ShareData::gameLogic || ShareData::gameLogic->GetGameType() != GameType::Daily)
            MyGameAnalytics::LogEvent("Classic_start_continue");
    };
    // Posted from the completion callback, apart from the steps above, so the card move is
    // announced when the loading animation reports its end.
    loadData.animCompleteBack = [] { EventManager::Instance().PostMessage(MsgType::Game_Card_Move); };
    if (auto* ui = Screens()) ui->Show<UILoadSceneAni>(loadData);
}

void UIHomePage::SettingBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* ui = Screens()) ui->Show("UIOption");
}

void UIHomePage::MissionBtnClick() {
    if (auto* ui = Screens()) ui->Show("UIMissonPanel");
}

void UIHomePage::DogFoodBtnClick() {
    if (auto* ui = Screens()) ui->Show<UIDogFoodCollection>();
}

void UIHomePage::DailyBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* ui = Screens()) ui->Show("UIEveryTask");
    // A hint still up is closed at once rather than staying until its five seconds run out.
    if (dalayHidePopCoro) {
        StopPendingPopClose();
        if (auto* pop = popGo.get()) pop->ClosePop();
    }
}

void UIHomePage::CardsBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // The card styles open from the fifth win: with 4 wins the player gets hint 0, with 5 the
    // check passes. Then an atlas still loading gives hint 1, and the screen opens once neither
    // holds.
    if (PlayerManager::Instance().GetDataStatistics().GetTotalWin() <= 4)
        ShowPop(0);
    else if (SpriteAtlasTools::CheckAtlasIsLoading("SpriteAtlas/Cards_02All"))
        ShowPop(1);
    else if (auto* ui = Screens())
        ui->Show<UITobrinCardStyle>();
}

void UIHomePage::ShowPop(int type) {
    // The old close must go first, or it would cut the new hint short. Example: hints at 0 and 3
    // seconds; the first close would fire at 5, two seconds into the second hint, while the
    // restarted wait closes it at 8.
    StopPendingPopClose();
    if (auto* pop = popGo.get()) pop->ShowPop(type);
    dalayHidePopCoro = StartRoutine(DalayHidePop());
}

void UIHomePage::StopPendingPopClose() {
    if (!dalayHidePopCoro) return;
    StopRoutine(dalayHidePopCoro);
    dalayHidePopCoro = 0;
}

platform::Routine UIHomePage::DalayHidePop() {
    co_await wait5Sec;
    if (auto* pop = popGo.get()) pop->ClosePop();
    // The routine clears its own id at the end, so Hide and DailyBtnClick do not try to stop a
    // finished one.
    dalayHidePopCoro = 0;
}

void UIHomePage::RewardAdsButtonClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (!GameAdHelper::IsRewardVideoReady()) {
        UIMessageBox::Show(I18NManager::Instance().Localize("popup_novideo"), nullptr);
        return;
    }
    // The video may end after the page is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    GameAdHelper::ShowRewardVideo([self = handleAs<UIHomePage>()] {
        if (auto* page = self.get()) page->HintFromAdRewardVideoCallback();
    });
}

// Pays for a watched video and starts the lock: 200 coins are stored, two animations run, and the
// button stays off until Reward_Time arrives and UpdateRewardTime turns it on.
void UIHomePage::HintFromAdRewardVideoCallback() {
    MyGameAnalytics::LogEvent(std::string(AnalyticsKey::HomeRewardVideo));
    MyGameAnalytics::LogEvent("Ad_coin");
    SetObjectActive(RewardAdsButtonTxt, false);
    // The coins are the player's from here: stored and flushed now, shown when their flight lands.
    PlayerAccount::Current().StoreGrantAhead(kRewardCoins);
    coinRoutine_ = StartRoutine(AddCoinAni(kRewardCoins));
    StartRoutine(AddCoinTextAni(kRewardCoins));
    if (GameManager* gm = GameManager::Instance) {
        gm->iRewardTimer = kRewardLockSeconds;
        gm->isReward = true;
    }
    if (auto* text = RewardAdsButtonTime.get()) {
        // Written here as well as in Update, so the label does not appear with old text before the
        // next Update.
        text->SetText(QVSdk::QVTools::TimeString(static_cast<int>(kRewardLockSeconds)));
        text->gameObject().SetActive(true);
    }
    if (auto* button = QVSdk::UIButtonTools::ButtonOf(RewardAdsButton.get())) button->interactable = false;
}

// Undoes the look of the lock: countdown hidden, button text back, button usable. It leaves
// isReward and the timer in GameManager alone.
void UIHomePage::UpdateRewardTime() {
    SetObjectActive(RewardAdsButtonTime, false);
    SetObjectActive(RewardAdsButtonTxt, true);
    if (auto* button = QVSdk::UIButtonTools::ButtonOf(RewardAdsButton.get())) button->interactable = true;
}

platform::Routine UIHomePage::AddCoinAni(int num) {
    SetActive(coinAinGo, true);
    pendingCoins_ += num;
    co_await platform::WaitSeconds{1.443};
    // The amount is copied and both fields are zeroed before LandGrant, so a Hide reached from
    // that call would find nothing left to pay twice.
    const int coins = pendingCoins_;
    pendingCoins_ = 0;
    coinRoutine_ = 0;
    PlayerAccount::Current().LandGrant(coins);
    SetActive(coinAinGo, false);
}

// Shows a label such as "+200" from second 1.0 to 1.2, shortly before AddCoinAni lands the coins
// at 1.443. It only displays the amount and credits nothing.
platform::Routine UIHomePage::AddCoinTextAni(int num) {
    co_await platform::WaitSeconds{1};
    if (auto* text = AddCoinText.get()) {
        // Built by appending: GCC 12 warns falsely on a literal plus a temporary string.
        std::string label = "+";
        label += std::to_string(num);
        text->SetText(label);
    }
    SetActive(AddcoinGO, true);
    co_await platform::WaitSeconds{0.2};
    SetActive(AddcoinGO, false);
}

void UIHomePage::ReactionBtnClick(int which) {
    // One reaction at a time: taps are ignored until the running one completes.
    if (isWait) return;
    auto* dog = SleepDogSpine.get();
    if (!dog) return;
    auto* entry = dog->SetAnimation(0, "reaction_" + std::to_string(which), false);
    isWait = true;
    // Without an entry no complete callback would ever come, so the lock is released here;
    // otherwise the reaction buttons would stay dead.
    if (!entry) {
        isWait = false;
        return;
    }
    // When the reaction ends, the looping idle is queued on track 0 and the buttons work again.
    entry->complete = [this](platform::SkeletonAnimation::TrackEntry&) {
        if (auto* d = SleepDogSpine.get()) d->AddAnimation(0, "idle_1", true, 0);
        isWait = false;
    };
}

}  // namespace Tervalo
