/*
 * Runs the bar above the card table. Init wires the buttons, the event-bus listeners and the two
 * timers; Refresh redraws the food bar and prize icon on each show; Update writes changed
 * counters, ticks the timers and treats a press as a sign that the player is awake. All dog
 * animations share track 0, so the last one set replaces the one before, and PlayOnce queues the
 * standing loop behind its animation. A winning dog tap spends both allowances, posts the prize,
 * then opens the flight screen, whose callback lands the prize in the menu.
 */
#include "gamescene/menu/UITop.h"

#include <string>

#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/ArabicTextTools.h"
#include "foundation/BezierUtils.h"
#include "foundation/HandleTools.h"
#include "foundation/I18NManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "foundation/WeightTools.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/scene/DealModeEvents.h"
#include "gamescene/scene/GameManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
// A lookup key for Localize, not the text shown; Refresh passes a line break as its argument.
constexpr const char* kDogTapKey = "tobrin_Click on the dog to have a chance to get props";

// FixArabicText takes only the component, so the raw value has to be set first; setting it again
// afterwards would undo the shaping. An empty handle is skipped.
void SetText(const platform::Handle<platform::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->SetText(value);
        ArabicTextTools::FixArabicText(t);
    }
}
}  // namespace

// The strings are the template's own keys, odd spellings such as "protrait" and "tweeenTargetPos"
// included. Renaming a field is harmless, but renaming a key here unbinds it from the template
// data.
void UITop::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITop>(
        UITop::kViewName, [](UITop& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("protrait", c.protrait);
            f.Obj("landspace", c.landspace);
            f.Comp("pScoreText", c.pScoreText);
            f.Comp("pTimeText", c.pTimeText);
            f.Comp("pStepText", c.pStepText);
            f.Comp("lScoreTitle", c.lScoreTitle);
            f.Comp("lTimeTitle", c.lTimeTitle);
            f.Comp("lStepTitle", c.lStepTitle);
            f.Comp("lScoreText", c.lScoreText);
            f.Comp("lTimeText", c.lTimeText);
            f.Comp("lStepText", c.lStepText);
            f.Comp("LevelCodeTxt", c.LevelCodeTxt);
            f.Obj("settingBtn", c.settingBtn);
            f.Obj("skinBtn", c.skinBtn);
            f.Obj("quitBtn", c.quitBtn);
            f.Obj("dogInteractBtn", c.dogInteractBtn);
            f.Comp("dogSpine", c.dogSpine);
            f.Obj("dialogPopGo", c.dialogPopGo);
            f.Comp("dialogPopTxt", c.dialogPopTxt);
            f.Obj("dogFoodAnimGo", c.dogFoodAnimGo);
            f.Obj("tweeenTargetPos", c.tweeenTargetPos);
            f.Comp("dogFoodSlider", c.dogFoodSlider);
            f.Comp("dogFoodTxt", c.dogFoodTxt);
            f.Obj("dogFoodSliderEffectGo", c.dogFoodSliderEffectGo);
            // The order of this list matters: RefreshPropertyIcon compares each index with the
            // level's rewardType.
            f.Objs("propertyIconGos", c.propertyIconGos);
            f.Comp("propertyNumberTxt", c.propertyNumberTxt);
            f.Comp("dogFoodSpine", c.dogFoodSpine);
            f.Obj("commonGo", c.commonGo);
        });
}

void UITop::Init() {
    // Like the menu bar, beneath the layer roots: the dialogs it opens cover it.
    UIMenu::KeepUnderDialogs(*this);
    SetTitleText();
    // The returned id is kept because OnDestroy needs it to take the handler off again.
    languageHandler_ = LocalizationManager::AddLocalizationChanged([self = handleAs<UITop>()] {
        if (auto* top = self.get()) top->SetTitleText();
    });
    QVSdk::UIButtonTools::AddClick(settingBtn.get(), [this] { OnSettingBtnClick(); });
    QVSdk::UIButtonTools::AddClick(skinBtn.get(), [this] { OnSkinBtnClick(); });
    QVSdk::UIButtonTools::AddClick(quitBtn.get(), [this] { QuitBtnClick(); });
    QVSdk::UIButtonTools::AddClick(dogInteractBtn.get(), [this] { DogInteractBtnClick(); });
    if (auto* pop = dialogPopGo.get()) pop->SetActive(false);

    auto& bus = EventManager::Instance();
    // The listeners hold a handle and test it on every message, so a message that comes after the
    // bar is gone does nothing.
    const auto self = handleAs<UITop>();
    bus.AddListener(MsgType::UI_Top_ShowDialogPop, [self](const EventManager::Message& m) {
        if (auto* top = self.get()) top->UiTopShowDiaLogPop(m);
    });
    bus.AddListener(MsgType::UI_Top_PlayGetDogFoodTweenAnim, [self](const EventManager::Message& m) {
        const auto* d = m.Data<UITopPlayGetDogFoodTweenAnimData>();
        // A message whose Data yields null is dropped here, since the flight can't run without its
        // start and middle positions.
        if (auto* top = self.get(); top && d) top->DogFoodAnimGoTweenAnim(*d);
    });
    bus.AddListener(MsgType::UI_Top_RefreshPropertyAndFoodNumberSlider, [self](const EventManager::Message&) {
        if (auto* top = self.get()) top->RefreshPropertyAndFoodNumberSlider();
    });
    bus.AddListener(MsgType::UI_Top_DogPlayVietory, [self](const EventManager::Message&) {
        if (auto* top = self.get()) top->DogPlayVietory();
    });
    dogInteractNumberOfTime = 2;
    InitDogSpineToSleepTimer();
    // A prize tap starts this pause and sets getPropertyIsCountingDown; only the callback here
    // clears it, which lets taps count again.
    clickDogGetPropertyCountDown.Init(
        kPrizePauseSeconds, {}, [this] { getPropertyIsCountingDown = false; }, false);
    // SetLevelCodeTxt changes this label's text but not its active state, so filling it does not
    // bring it into view.
    if (auto* t = LevelCodeTxt.get()) t->gameObject().SetActive(false);
}

// An id of zero means that Init has stored no handler, so there is nothing to remove.
void UITop::OnDestroy() {
    if (languageHandler_) LocalizationManager::RemoveLocalizationChanged(languageHandler_);
}

// Sets up the idle countdown that puts the dog to sleep after kSleepSeconds. ResetDog restarts it
// on each press.
void UITop::InitDogSpineToSleepTimer() {
    dogSpineToSleepTimer.Init(
        kSleepSeconds, {},
        [this] {
            // Set ahead of the skeleton check, so the sleeping state holds even when there is no
            // skeleton to animate.
            isDogSleeping = true;
            auto* dog = dogSpine.get();
            if (!dog) return;
            // Falling asleep plays once; the sleeping loop is queued behind it on the same track
            // and runs until another animation is set or the track is cleared.
            dog->SetAnimation(0, "S_gotosleep", false);
            dog->AddAnimation(0, "S_sleeping", true, 0);
        },
        true);
}

// Runs from Init and again on each language change, so the titles follow the language without the
// bar being reopened.
void UITop::SetTitleText() {
    const I18NManager& i18n = I18NManager::Instance();
    scoreTitle = i18n.Localize("menu.score");
    timeTitle = i18n.Localize("menu.time");
    stepTitle = i18n.Localize("menu.moves");
    // The score title is not turned for right-to-left languages; the other two are.
    if (auto* t = lScoreTitle.get()) t->SetText(scoreTitle);
    SetText(lTimeTitle, timeTitle);
    SetText(lStepTitle, stepTitle);
}

void UITop::Refresh() {
    UIView::Refresh();
    // A language chosen while the bar was away shapes the counters again.
    shownScore.clear();
    shownTime.clear();
    shownSteps.clear();
    RefreshDogFoodUI();
    RefreshPropertyIcon();
    const auto& dogData = DogGameDataManager::Instance();
    // The same two conditions as in DogInteractBtnClick, so the dog invites a tap only while a tap
    // can still win something.
    if (dogData.GetOneCardGameTriggerDogGetPropertyNumber() >= 1 &&
        dogData.GetOndDayGameTriggerDogGetPropertyNumber() >= 1)
        ShowDiaLogPop(LocalizationManager::Localize(kDogTapKey, std::string("\n")));
    // Every show of the bar opens a table view, so the entrance plays on each.
    PlayEnterGameAnim();
}

void UITop::Layout() {
    UIView::Layout();
    // Without a GameManager the view's own isLandscape flag decides.
    const bool landscape = GameManager::Instance ? GameManager::Instance->IsLandscape() : isLandscape;
    if (auto* p = protrait.get()) p->SetActive(!landscape);
    // Placed before the early returns below, because the shared block is needed in both
    // orientations and does not depend on the landscape panel.
    PlaceCommon(landscape, SettingManager::Instance().IsLeftHand());
    auto* l = landspace.get();
    if (!l) return;
    l->SetActive(landscape);
    if (!landscape) return;
    auto& rect = platform::RectTransform::Of(*l);
    // Right hand: the panel moves left by the menu's width plus 10. The left-hand offset instead
    // comes from the panel's width: with a panel of 1900, a table of 1600 and a menu of 100, x is
    // 1900 - 1600 + 130 = 430, against -110 for the right hand.
    float x = -static_cast<float>(ShareData::MENU_LANDSCAPE_WIDTH + 10);
    if (SettingManager::Instance().IsLeftHand())
        x = rect.rect().w - static_cast<float>(ShareData::GetGameTableWidth(true)) +
            static_cast<float>(ShareData::MENU_LANDSCAPE_WIDTH + 30);
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

namespace {
// Where the parts of the shared block stand: across the top strip in portrait; in landscape stacked in the
// narrow corner between the longest column, the stock and the menu column (buttons at the bottom, the food
// bar, the dog on top; the bubble over the buttons, so it never covers a card).
struct CommonPlace {
    // The name that PlaceCommon looks up with Find under commonGo; it must match the object's name
    // in the template.
    const char* part;
    platform::Vec2 portrait;
    platform::Vec2 landscape;
    // Applies in landscape only; PlaceCommon puts every part back to scale 1 in portrait.
    float landscapeScale;
};
// Dog and DogTap carry equal positions and scales in both orientations. Change the two rows
// together, or the parts drift away from each other.
constexpr CommonPlace kCommonPlaces[] = {
    {"QuitButton", {70, -85}, {50, -410}, 0.85f},   {"SettingButton", {190, -85}, {150, -410}, 0.85f},
    {"SkinButton", {310, -85}, {250, -410}, 0.85f}, {"FoodRow", {-430, -130}, {-150, -320}, 0.62f},
    {"Dog", {-95, -95}, {-150, -180}, 0.9f},        {"DogTap", {-95, -95}, {-150, -180}, 0.9f},
    {"HeadPoint", {-95, -60}, {-150, -150}, 1.f},   {"Bubble", {-470, -85}, {-150, -390}, 0.56f},
};
}  // namespace

// Moves each named part first, then anchors the block that holds them. Both orientations set every
// property they touch, so turning the device back and forth leaves nothing over from the other
// layout.
void UITop::PlaceCommon(bool landscape, bool left) {
    auto* common = commonGo.get();
    if (!common) return;
    auto& rect = platform::RectTransform::Of(*common);
    for (const CommonPlace& place : kCommonPlaces) {
        auto* part = common->Find(place.part);
        // A part that the template lacks is skipped, and the rest are still placed.
        if (!part) continue;
        auto& r = platform::RectTransform::Of(*part);
        r.SetAnchoredPosition(landscape ? place.landscape : place.portrait);
        const float scale = landscape ? place.landscapeScale : 1.f;
        r.SetLocalScale({scale, scale, 1});
    }
    // The anchors span the parent's whole top edge, so a width delta of 0 means full width, and
    // the top pivot lets the strip hang down by kPortraitHeight.
    if (!landscape) {
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, kPortraitHeight});
        rect.SetAnchoredPosition({0, 0});
        return;
    }
    // Anchor and pivot share this x, so the block is pinned to one bottom corner and extends
    // inwards from it. With both anchors in one point, the size delta is the block's actual size.
    const float x = left ? 0.f : 1.f;
    rect.SetAnchorMin({x, 0});
    rect.SetAnchorMax({x, 0});
    rect.SetPivot({x, 0});
    rect.SetSizeDelta({kLandscapeBlock.x, kLandscapeBlock.y});
    // Leaves room for the menu column plus a gap of 10. The sign turns with the side: a column of
    // 120 gives 130 on the left and -130 on the right.
    const float inset = UIMenu::kLandscapeBarWidth + 10;
    rect.SetAnchoredPosition({left ? inset : -inset, 10});
}

// Ends a pending bubble close by doing its work at once: the routine is stopped, its id zeroed and
// the bubble hidden, so the next show doesn't open with an old text.
void UITop::Hide() {
    if (dalayHideDialogPopGoCoro != 0) {
        StopRoutine(dalayHideDialogPopGoCoro);
        dalayHideDialogPopGoCoro = 0;
        if (auto* pop = dialogPopGo.get()) pop->SetActive(false);
    }
    if (auto* dog = dogSpine.get()) dog->ClearTrack(0);
    UIView::Hide();
}

void UITop::Update() {
    // Without a score object the counters keep their last text.
    if (const GameScore* score = ShareData::gameScore.get()) {
        const auto show = [](std::string& shown, std::string value, const platform::Handle<platform::Text>& a,
                             const platform::Handle<platform::Text>& b) {
            // Refresh empties the cached strings, and a number's text is never empty, so the first
            // pass after a show writes the score and steps again. Both layouts are written
            // together, so neither is stale after a turn of the device.
            if (value == shown) return;
            shown = std::move(value);
            SetText(a, shown);
            SetText(b, shown);
        };
        show(shownScore, std::to_string(score->GetScore()), pScoreText, lScoreText);
        show(shownTime, score->TimeString(), pTimeText, lTimeText);
        show(shownSteps, std::to_string(score->GetStep()), pStepText, lStepText);
    }
    dogSpineToSleepTimer.Update();
    clickDogGetPropertyCountDown.Update();
    // A press anywhere counts, not just one on the dog: it wakes a sleeping dog and restarts the
    // idle countdown.
    if (platform::Input::GetMouseButtonDown(0)) {
        WakeUpDog();
        ResetDog();
    }
}

// Returns early for a dog that is awake, so ordinary presses during play don't cut off its current
// animation. The flag starts out true, so the first press plays the wake-up even if the sleep
// timer has never run out.
void UITop::WakeUpDog() {
    if (!isDogSleeping) return;
    isDogSleeping = false;
    if (auto* dog = dogSpine.get()) {
        dog->ClearTracks();
        dog->SetAnimation(0, "S_wakeup", false);
        dog->AddAnimation(0, "S_standing", true, 0);
    }
}

void UITop::ResetDog() {
    dogSpineToSleepTimer.Stop();
    dogSpineToSleepTimer.Start();
}

// Plays an animation once and falls back to the standing loop. The callback hangs on the entry of
// the named animation, not on the loop behind it. Without a skeleton nothing plays and done is not
// called.
void UITop::PlayOnce(const char* animation, std::function<void()> done) {
    auto* dog = dogSpine.get();
    if (!dog) return;
    auto* entry = dog->SetAnimation(0, animation, false);
    dog->AddAnimation(0, "S_standing", true, 0);
    if (entry && done) entry->complete = [done](platform::SkeletonAnimation::TrackEntry&) { done(); };
}

platform::Routine UITop::EnterAnim() {
    // Refresh may have just started S_talking through ShowDiaLogPop. Waiting a frame lets
    // S_appears come later and replace it on track 0, while the bubble stays open.
    co_await platform::WaitFrames{1};
    PlayOnce("S_appears");
}

void UITop::PlayEnterGameAnim() {
    StartRoutine(EnterAnim());
}

void UITop::UiTopShowDiaLogPop(const EventManager::Message& message) {
    const auto* text = message.Data<std::string>();
    // A missing or empty text is ignored, and a bubble already open keeps its text and its
    // remaining time.
    if (!text || text->empty()) return;
    ShowDiaLogPop(*text);
}

void UITop::ShowDiaLogPop(const std::string& content) {
    // Drops the close that belongs to the earlier text, so each text gets its full time. A second
    // text 3 seconds after the first stays until second 8, not second 5.
    if (dalayHideDialogPopGoCoro != 0) {
        StopRoutine(dalayHideDialogPopGoCoro);
        dalayHideDialogPopGoCoro = 0;
    }
    PlayOnce("S_talking");
    if (auto* t = dialogPopTxt.get()) {
        t->SetText(content);
        ArabicTextTools::FixArabicText(t);
    }
    if (auto* pop = dialogPopGo.get()) pop->SetActive(true);
    // The close is scheduled only while the bar is active in the hierarchy. Otherwise the id stays
    // 0, which Hide and the next call read as no pending close.
    if (gameObject().activeInHierarchy()) dalayHideDialogPopGoCoro = StartRoutine(DalayHideDialogPopGo());
}

platform::Routine UITop::DalayHideDialogPopGo() {
    co_await platform::WaitSeconds{dalayHideTime};
    if (auto* pop = dialogPopGo.get()) pop->SetActive(false);
    // The routine clears its own id as it ends, so that Hide and ShowDiaLogPop don't try to stop
    // one that has already finished.
    dalayHideDialogPopGoCoro = 0;
}

void UITop::RefreshPropertyAndFoodNumberSlider() {
    RefreshPropertyIcon();
    RefreshDogFoodUI();
}

// Unlike PlayOnce, this loops with nothing queued behind it, so the dog goes on until another
// animation takes the track or Hide clears it.
void UITop::DogPlayVietory() {
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, "S_vietory", true);
}

void UITop::RefreshDogFoodUI() {
    const TobrinFoodDataController& food = DogGameDataManager::Instance().tobrinFoodDataController;
    // With no level table there is no target to measure against, so the bar and the pile stay as
    // they are.
    if (food.GetDogFoodLevelConfigDataCount() == 0) return;
    const int need = food.GetCurTempLevelDogFoodNumber();
    const int have = food.GetTempFoodNumber();
    if (auto* slider = dogFoodSlider.get()) {
        // The range goes in before the value, so that the value is measured against this level's
        // need and not the previous one's.
        slider->SetRange(0, static_cast<float>(need));
        slider->SetValueWithoutNotify(static_cast<float>(have));
        // The slider runs up to need, not to 1, so the glow starts with the first food: 3 of 10
        // gives a value of 3 and lights it.
        if (auto* glow = dogFoodSliderEffectGo.get()) glow->SetActive(slider->value() >= 1);
    }
    if (auto* t = dogFoodTxt.get()) t->SetText(TextFormat::Format("{0}/{1}", have, need));
    auto* pile = dogFoodSpine.get();
    if (!pile) return;
    // The pile shows the current deal's count, separate from the have/need pair above: 4 plays
    // anim_4, 14 plays anim_10, and 0 hides the pile.
    const int n = food.GetCurrCardGameDogFoodNumber();
    pile->gameObject().SetActive(n > 0);
    if (n <= 0) {
        pile->SetEmptyAnimation(0, 0);
        return;
    }
    // More than ten foods show the fullest pile.
    pile->SetAnimation(0, TextFormat::Format("anim_{0}", n > 10 ? 10 : n), false);
}

void UITop::RefreshPropertyIcon() {
    const TobrinFoodDataController& food = DogGameDataManager::Instance().tobrinFoodDataController;
    const DogFoodLevelConfigData* row = food.GetLevelDogFoodIndexConfigData(food.GetDogFoodTempLv());
    // A level without a row leaves the icons and the number as they were.
    if (!row) return;
    for (size_t i = 0; i < propertyIconGos.size(); ++i) {
        auto* icon = propertyIconGos[i].get();
        if (!icon) continue;
        // At most one icon is lit: a rewardType of 1 shows index 1 and hides the others. The
        // number is written along with the matching icon, so a type outside the list changes no
        // number.
        const bool shown = static_cast<int>(i) == row->rewardType;
        icon->SetActive(shown);
        if (shown)
            if (auto* t = propertyNumberTxt.get()) t->SetText(TextFormat::Format("x{0}", row->rewardNumber));
    }
}

// Counts taps in pairs and, on each counted pair, tries for a prize; the dog's reaction at the end
// is independent of that. Taps during the prize pause are not counted but can still play the
// reaction.
void UITop::DogInteractBtnClick() {
    if (!getPropertyIsCountingDown) {
        // The counter starts at 2: the first tap leaves 1 and does nothing more, the second
        // reaches 0 and goes on.
        --dogInteractNumberOfTime;
        if (dogInteractNumberOfTime <= 0) {
            DogGameDataManager& dogData = DogGameDataManager::Instance();
            dogData.missonDataController.SetMissonArchiveData(4, 1);
            // Every counted pair starts the next pair, prize or not, so the mission counts one per two taps.
            dogInteractNumberOfTime = 2;
            if (dogData.GetOneCardGameTriggerDogGetPropertyNumber() >= 1 &&
                dogData.GetOndDayGameTriggerDogGetPropertyNumber() >= 1) {
                // Blocks the counting until the timer's callback clears the flag, so quick taps
                // can't win again while the pause runs.
                getPropertyIsCountingDown = true;
                clickDogGetPropertyCountDown.Start();
                dogData.ReduceOndDayGameTriggerDogGetPropertyNumber();
                dogData.ReduceTriggerDogGetPropertyNumber();
                // A drawPrize that has been set replaces the random draw. Otherwise the two
                // entries of awardList weigh 50 each, which makes magic and hint equally likely.
                const DailyAwardStruct award =
                    drawPrize ? drawPrize(awardList) : WeightTools::WeightedRandomChoice(awardList);
                const int type = static_cast<int>(award.awardType);
                uIMenuRefreshAddPropertyData.PropertyType = type;
                uIMenuRefreshAddPropertyData.PropertyNumber = award.number;
                // The prize is posted before the flight begins, with the refresh flag off; the
                // landing callback later hands the same struct to LandProperty.
                uIMenuRefreshAddPropertyData.isRefresUI = false;
                EventManager::Instance().PostMessageData(MsgType::UI_Menu_RefreshAddPropertyData,
                                                         uIMenuRefreshAddPropertyData);
                auto* menu = QVSdk::UIManager::GetTView<UIMenu>();
                uITopDogHeadGetPropertyData.StartPointV3 = HandleTools::WorldPosition(tweeenTargetPos);
                uITopDogHeadGetPropertyData.EndPointV3 = UIMenu::PropertyLandingPoint(type);
                // The range check keeps the type within the menu's three images. Without a menu or
                // a matching image the sprite is null and the flight still runs.
                const platform::Image* img =
                    menu && type >= 0 && type < 3 ? menu->UITopDogHeadGetPropertyImgs[type].get() : nullptr;
                uITopDogHeadGetPropertyData.ImgSprite = img ? img->sprite() : nullptr;
                // The type is copied into the callback, so the landing uses the kind drawn for
                // this tap; the handle covers a bar destroyed during the flight.
                uITopDogHeadGetPropertyData.TweenAnimCallBack = [self = handleAs<UITop>(), type] {
                    auto* top = self.get();
                    if (!top) return;
                    UIMenu::LandProperty(top->uIMenuRefreshAddPropertyData, type);
                };
                // Gets the address of a member, not of a local: the screen reads the request again
                // when the flight ends, long after this method has returned.
                if (auto* ui = QVSdk::UIManager::Instance())
                    ui->Show(UITopDogHeadGetProperty::kViewName, &uITopDogHeadGetPropertyData);
                LogEventManager::Instance().Game1_classic_props(PlayerManager::Instance().PlayTime);
                // The suffix is 3 minus the day's allowance after the reduction above: 2 left
                // gives 1, 0 left gives 3.
                MyGameAnalytics::LogEvent(
                    "Total_get_props_" +
                    std::to_string(3 - dogData.GetOndDayGameTriggerDogGetPropertyNumber()));
            } else {
                // No prize to carry it: the mission's count reaches the disk by itself.
                dogData.FlushSave(false);
            }
        }
    }
    // A tap during the reaction doesn't restart it. The flag goes up before PlayOnce and comes
    // down when S_enjoy2 completes.
    if (!dogSpineIsPlaying) {
        dogSpineIsPlaying = true;
        PlayOnce("S_enjoy2", [self = handleAs<UITop>()] {
            if (auto* top = self.get()) top->dogSpineIsPlaying = false;
        });
    }
}

// Flies one food from the table to the dog in two legs: a short pop to tweenPos while it grows and
// spins, then the way to the target, 0.6 seconds in all.
void UITop::DogFoodAnimGoTweenAnim(const UITopPlayGetDogFoodTweenAnimData& data) {
    auto* food = dogFoodAnimGo.get();
    if (!food) return;
    auto& rect = platform::RectTransform::Of(*food);
    food->SetActive(true);
    // The same object serves every flight and ends the last one enlarged and turned, so position,
    // scale and rotation are all reset first.
    rect.SetPosition(data.startPos);
    rect.SetLocalScale(tweenStartScale);
    rect.SetLocalEulerAngles({0, 0, 0});
    // Scale and spin stand outside the sequence and run beside its first leg, which has the same
    // duration. -720 degrees is two full turns.
    platform::Tweens::Scale(rect, 3.f, dogFoddAnimDur0);
    platform::Tweens::RotateBy(rect, {0, 0, -720}, dogFoddAnimDur0);
    const platform::Vec3 target = HandleTools::WorldPosition(tweeenTargetPos);
    auto& sequence = platform::Tweens::NewSequence();
    sequence.Append(platform::Tweens::Move(rect, data.tweenPos, dogFoddAnimDur0));
    // Stacks up to 5 take a curved way past the stock; the others fly straight.
    if (data.stackID <= 5) {
        const platform::Vec3 m = (data.tweenPos + target) * 0.5f;
        const Stack* stock = ShareData::StackAt(14);
        const platform::Vec3 stockPos =
            stock ? platform::RectTransform::Of(stock->gameObject()).position() : target;
        // Pulls the curve towards the stock in two steps of 0.8, so k lies 0.64 of the way from
        // the midpoint: with m at 0 and the stock at 100, p is 80 and k is 64. Without a stock the
        // target stands in for it.
        const platform::Vec3 p = m + (stockPos - m) * 0.8f;
        const platform::Vec3 k = m + (p - m) * 0.8f;
        std::vector<platform::Vec3> path{data.tweenPos};
        for (const auto& point : BezierUtils::GetCubicBeizerList(data.tweenPos, k, target, 15))
            path.push_back(point);
        sequence.Append(platform::Tweens::Path(rect, path, dogFoddAnimDur1, platform::PathType::CatmullRom));
        // Join runs this turn alongside the path, where Append would make it wait for the path's
        // end. 450 degrees is one and a quarter turns.
        sequence.Join(platform::Tweens::RotateBy(rect, {0, 0, 450}, dogFoddAnimDur1));
    } else {
        sequence.Append(platform::Tweens::Move(rect, target, dogFoddAnimDur1));
    }
    sequence.AppendCallback([self = handleAs<UITop>()] {
        auto* top = self.get();
        if (!top) return;
        if (auto* f = top->dogFoodAnimGo.get()) f->SetActive(false);
        // The bar may have been hidden during the flight; then only the food object is switched
        // off, and the next Refresh brings the numbers up to date.
        if (top->isActived) {
            top->RefreshPropertyIcon();
            top->RefreshDogFoodUI();
        }
    });
    sequence.SetTarget(&rect);
}

// Does nothing while cards are being auto-completed. The menu's RefreeButton is called after the
// screen is asked for, and only if the menu is active.
void UITop::OpenNamed(const char* screen) {
    if (GameManager::Instance && GameManager::Instance->isAutoComplete) return;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show(screen);
    if (auto* menu = QVSdk::UIManager::GetTView<UIMenu>(); menu && menu->isActived) menu->RefreeButton();
}

void UITop::OnSkinBtnClick() {
    OpenNamed("UICardSkin");
}

void UITop::OnSettingBtnClick() {
    OpenNamed("UIOption");
}

void UITop::QuitBtnClick() {
    if (GameManager::TableBusy() || GameManager::Instance->isAutoComplete) return;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIQuit");
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Daily deals log under their own prefix and other deals as classic; the two total events
    // below are logged for both.
    if (DealModeEvents::IsDaily()) {
        MyGameAnalytics::LogEvent(DealModeEvents::Prefix() + "quit");
    } else {
        LogEventManager::Instance().Game1_classic_quit(PlayerManager::Instance().PlayTime);
        MyGameAnalytics::LogEvent("Classic_quit");
    }
    MyGameAnalytics::LogEvent("Total_quit");
    MyGameAnalytics::LogEvent("newtotal_quit");
}

// Level "12" with id "345" reads "Level:12 | ID:345".
void UITop::SetLevelCodeTxt(const std::string& level, const std::string& id) {
    if (auto* t = LevelCodeTxt.get()) t->SetText("Level:" + level + " | ID:" + id);
}

}  // namespace Tervalo
