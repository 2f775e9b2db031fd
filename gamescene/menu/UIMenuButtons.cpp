/*
 * Turns presses on the bar's buttons into actions on the table and keeps the prop counters and
 * marks in step with the inventory. Start wires the clicks and subscribes the message handlers. A
 * press on hint, undo or wand spends nothing itself: it asks the table to act, and the count falls
 * when the matching refresh message comes back. A wand or hint press with none left opens an offer
 * instead, and what that grants returns through UIMenuRefreshAddPropertyData, which also saves.
 * States and counts live in the shared gamePropertyData, so the counters are redrawn from there
 * and hold nothing of their own.
 */
#include "gamescene/menu/UIMenuButtons.h"

#include <string>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UIMenuPortrait.h"
#include "gamescene/scene/DealModeEvents.h"
#include "gamescene/scene/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonType.h"
#include "profile/PlayerManager.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

namespace {
constexpr const char* kDisabledHintKey = "tobrin_According to today's rules,hints have been disabled.";

void SetText(const platform::Handle<platform::Text>& text, int value) {
    if (auto* t = text.get()) t->SetText(std::to_string(value));
}
// A button without the named child is passed over, so a template may leave out marks it does not
// use.
void SetChild(platform::SceneObject* btn, const char* name, bool on) {
    if (auto* child = btn->Find(name)) child->SetActive(on);
}
}  // namespace

// Copies the template's references into the fields by key. Only themeButton and settingButton are
// marked optional.
void UIMenuButtons::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UIMenuButtons>(
        "UIMenuButtons", [](UIMenuButtons& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("hintButton", c.hintButton);
            f.Obj("undoButton", c.undoButton);
            f.Obj("magicButton", c.magicButton);
            f.Obj("pauseButton", c.pauseButton);
            f.Obj("startButton", c.startButton);
            f.Obj("themeButton", c.themeButton, TemplateRefs::Optional);
            f.Obj("settingButton", c.settingButton, TemplateRefs::Optional);
            f.Comp("undoBtnCanvasGroup", c.undoBtnCanvasGroup);
            f.Comp("hintNumberTxt", c.hintNumberTxt);
            f.Comp("undoNumberTxt", c.undoNumberTxt);
            f.Comp("magicNumberTxt", c.magicNumberTxt);
            f.Obj("hitButtonAdd", c.hitButtonAdd);
            f.Obj("undoButtonAdd", c.undoButtonAdd);
            f.Obj("magicButtonAdd", c.magicButtonAdd);
            f.Obj("disablePopGo", c.disablePopGo);
            f.Comp("disablePopTxt", c.disablePopTxt);
            f.Obj("magicPopPos", c.magicPopPos);
            f.Obj("hintPopPos", c.hintPopPos);
            f.Obj("undoPopPos", c.undoPopPos);
            f.Comp("undoIconImg", c.undoIconImg);
            // The order in the template matters, because SetUndoBtnState picks by index. Without
            // the key the list stays empty and the undo icon keeps the sprite it has.
            for (const auto& s : j.value("undoSprites", platform::Json::array()))
                c.undoSprites.push_back(platform::TemplateContext::ToSprite(s));
        });
}

DogGameDataManager& UIMenuButtons::dogGameDataManager() {
    return DogGameDataManager::Instance();
}

// The shared gate of the wand, hint, undo and pause buttons: while it holds, their presses do
// nothing.
bool UIMenuButtons::CardOrMagicMoving() {
    return GameManager::TableBusy();
}

// The clicks capture this, while the bus listeners below capture a handle and look the component
// up on each message, so a message that arrives after the component is gone does nothing.
void UIMenuButtons::Start() {
    QVSdk::UIButtonTools::AddClick(hintButton.get(), [this] { OnHitClick(); });
    QVSdk::UIButtonTools::AddClick(undoButton.get(), [this] { OnUndoClick(); });
    QVSdk::UIButtonTools::AddClick(magicButton.get(), [this] { OnMagicClick(); });
    QVSdk::UIButtonTools::AddClick(pauseButton.get(), [this] { OnPauseClick(); });
    QVSdk::UIButtonTools::AddClick(startButton.get(), [this] { OnStartClick(); });
    // Handed along with a wand offer. It posts a message instead of calling the wand directly, and
    // the message comes back to GamingUseMagicEvent through the listener added below.
    magicOfferCallback_ = [] { EventManager::Instance().PostMessage(MsgType::UI_Menu_GamingUseMagicEvent); };

    auto& bus = EventManager::Instance();
    const auto self = handleAs<UIMenuButtons>();
    // Two adapters for member handlers: this one passes the message on for handlers that read its
    // data, the next drops it for those that take no argument.
    const auto on = [self](void (UIMenuButtons::*handler)(const EventManager::Message&)) {
        return [self, handler](const EventManager::Message& m) {
            if (auto* c = self.get()) (c->*handler)(m);
        };
    };
    const auto plain = [self](void (UIMenuButtons::*handler)()) {
        return [self, handler](const EventManager::Message&) {
            if (auto* c = self.get()) (c->*handler)();
        };
    };
    bus.AddListener(MsgType::UI_Menu_UseMagicRefreshData, on(&UIMenuButtons::RefreshMagicData));
    bus.AddListener(MsgType::UI_Menu_UseHintRefreshData, plain(&UIMenuButtons::RefreshHintData));
    bus.AddListener(MsgType::UI_Menu_UseUndoRefreshData, plain(&UIMenuButtons::RefreshUndoData));
    bus.AddListener(MsgType::UI_Menu_RefreshAddPropertyData,
                    on(&UIMenuButtons::UIMenuRefreshAddPropertyData));
    bus.AddListener(MsgType::UI_Menu_GamingUseMagicEvent, plain(&UIMenuButtons::GamingUseMagicEvent));
    bus.AddListener(MsgType::UI_Menu_AddMagicNumberAfertGameingUseMagicEvent,
                    on(&UIMenuButtons::AddMagicNumberAfterGameingUseMagicEvent));
    bus.AddListener(MsgType::UI_Menu_SetUndoBtnState, on(&UIMenuButtons::SetUndoBtnState), true);
    platform::LayoutGroup::RebuildImmediate(gameObject());
    // Comes after the subscriptions, so that any message it sends finds the handlers in place.
    if (ShareData::recordList) ShareData::recordList->RefreshUndoBtnState();
}

// Clearing undoMotion_ matters as much as stopping the routine: OnUndoClick starts a new one only
// when the id is 0, so a stale id would leave later queued undos waiting forever.
void UIMenuButtons::OnDisable() {
    StopDalayHideGoCoro();
    if (undoMotion_ != 0) StopRoutine(undoMotion_);
    undoMotion_ = 0;
    queuedUndos_ = 0;
}

// ShowMagic and ShowHint set both number and marks. RefreshPropertyNumber is still needed for the
// undo counter, which neither of them writes.
void UIMenuButtons::RefreshUI() {
    ShowMagic();
    ShowHint();
    RefreshPropertyNumber();
    if (auto* pop = disablePopGo.get()) pop->SetActive(false);
}

// Writes the numbers only. A count that reaches or leaves 0 also needs ShowMagic or ShowHint,
// which swap the "Number" and "Add" marks.
void UIMenuButtons::RefreshPropertyNumber() {
    const GamePropertyData& p = dogGameDataManager().gamePropertyData;
    SetText(magicNumberTxt, p.MagicNumber);
    SetText(hintNumberTxt, p.HintNumber);
    SetText(undoNumberTxt, p.UndoNumber);
}

void UIMenuButtons::ShowMagic() {
    const GamePropertyData& p = dogGameDataManager().gamePropertyData;
    SetText(magicNumberTxt, p.MagicNumber);
    SetBtnState(magicButton.get(), p.MagicPropertyState, p.MagicNumber, true);
}

void UIMenuButtons::ShowHint() {
    const GamePropertyData& p = dogGameDataManager().gamePropertyData;
    SetText(hintNumberTxt, p.HintNumber);
    SetBtnState(hintButton.get(), p.HintPropertyState, p.HintNumber, false);
}

void UIMenuButtons::ShowUndoCount() {
    SetText(undoNumberTxt, dogGameDataManager().gamePropertyData.UndoNumber);
}

// Hides all four marks, then shows those that fit the state: 2 is counted, 1 unlimited, 0 banned.
// The wand keeps its count mark in every one of these states, the hint only in state 2. For
// example, state 2 with number 0 shows "Add"; state 1 with number 3 shows "Infinite", plus
// "Number" on the wand. Another state leaves all four hidden.
void UIMenuButtons::SetBtnState(platform::SceneObject* btn, int state, int number, bool isMagicBtn) {
    if (!btn) return;
    for (const char* name : {"Add", "Ban", "Number", "Infinite"}) SetChild(btn, name, false);
    const char* count = number > 0 ? "Number" : "Add";
    switch (state) {
        case 2:
            SetChild(btn, count, true);
            break;
        case 1:
            SetChild(btn, "Infinite", true);
            if (isMagicBtn) SetChild(btn, count, true);
            break;
        case 0:
            SetChild(btn, "Ban", true);
            if (isMagicBtn) SetChild(btn, count, true);
            break;
        default:
            break;
    }
}

// Refused during auto-complete as well as while the table is busy. Daily deals and classic games
// log separate pause events, and the last event below counts both.
void UIMenuButtons::OnPauseClick() {
    const GameManager* gm = GameManager::Instance;
    if (CardOrMagicMoving() || (gm && gm->isAutoComplete)) return;
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIPause");
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (!DealModeEvents::IsDaily()) {
        LogEventManager::Instance().Game1_classic_pause(PlayerManager::Instance().PlayTime);
        MyGameAnalytics::LogEvent("Classic_pause");
    } else {
        MyGameAnalytics::LogEvent(DealModeEvents::Prefix() + "pause");
    }
    MyGameAnalytics::LogEvent("newtotal_pause");
}

void UIMenuButtons::OnMagicClick() {
    if (CardOrMagicMoving()) return;
    const GamePropertyData& p = dogGameDataManager().gamePropertyData;
    // Today's rules may ban the wand, as they may ban hints.
    if (p.MagicPropertyState == 0) return;
    // Only the counted state can run out: state 2 with 0 wands opens the offer, while state 1 with
    // 0 goes on to the table.
    if (p.MagicPropertyState == 2 && p.MagicNumber <= 0) {
        OnMagicAddClick();
        return;
    }
    if (auto* controller = GameManager::Instance->gameController) {
        controller->MagicMoveCardNew0731(std::function<void()>{}, true);
        // Asked right after the call: if no wand move is under way by now, the use ended inside
        // the call.
        if (!controller->IsMagicMoving()) WandUseEndedAtOnce();
    }
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// State 2 with hints left falls through to the unlimited case, so both post the same request.
// Nothing is deducted here; RefreshHintData does that when the use is reported. State 0 shows the
// pop text instead.
void UIMenuButtons::OnHitClick() {
    if (CardOrMagicMoving()) return;
    const GamePropertyData& p = dogGameDataManager().gamePropertyData;
    switch (p.HintPropertyState) {
        case 2:
            if (p.HintNumber <= 0) {
                OnHintAddClick();
                return;
            }
            [[fallthrough]];
        case 1:
            SoundManager::Instance().PlaySound(SoundRes::hint_sound);
            EventManager::Instance().PostMessage(MsgType::UI_Menu_Hit);
            MyGameAnalytics::LogEvent("Menu_Hint");
            LogEventManager::Instance().Game1_classic_props_hint(PlayerManager::Instance().PlayTime);
            return;
        case 0: {
            // Stops the hide routine of an earlier press, which would otherwise cut the new pop
            // short. Each press thus gets the full dalaySeconds.
            StopDalayHideGoCoro();
            auto* pop = disablePopGo.get();
            if (!pop) return;
            if (auto* anchor = hintPopPos.get())
                platform::RectTransform::Of(*pop).SetPosition(
                    platform::RectTransform::Of(*anchor).position());
            if (auto* t = disablePopTxt.get()) t->SetText(LocalizationManager::Localize(kDisabledHintKey));
            pop->SetActive(true);
            dalayHideGoCoro = StartRoutine(DalayHidePopGO());
            return;
        }
        default:
            return;
    }
}

// With the table settled the undo runs at once; with cards in flight it is counted and left to
// RunQueuedUndos.
void UIMenuButtons::OnUndoClick() {
    if (CardOrMagicMoving()) return;
    if (CardsFlying()) {
        // The table would drop it while cards still fly (an undo's own motion, a draw): it waits.
        ++queuedUndos_;
        // One routine serves the whole queue. If two presses come during a flight, the first
        // starts it and the second only raises queuedUndos_ to 2.
        if (undoMotion_ == 0) undoMotion_ = StartRoutine(RunQueuedUndos());
        return;
    }
    RunUndo();
}

// Shared by direct and queued undos. It does not look at the undo count, so an undo goes through
// even at 0.
void UIMenuButtons::RunUndo() {
    if (!ShareData::recordList || !ShareData::recordList->CheckCanUndo()) {
        // With nothing left to undo, the presses still waiting are dropped too, which ends the
        // loop in RunQueuedUndos.
        queuedUndos_ = 0;
        return;
    }
    SoundManager::Instance().PlaySound(SoundRes::undo_sound);
    EventManager::Instance().PostMessage(MsgType::UI_Menu_Undo);
    MyGameAnalytics::LogEvent("Menu_Undo");
    LogEventManager::Instance().Game1_classic_props_cancel(PlayerManager::Instance().PlayTime);
}

// Without a game manager or controller nothing counts as flying, so OnUndoClick goes straight to
// RunUndo.
bool UIMenuButtons::CardsFlying() {
    const GameManager* gm = GameManager::Instance;
    return gm && gm->gameController && gm->gameController->IsCardMoving();
}

platform::Routine UIMenuButtons::RunQueuedUndos() {
    while (queuedUndos_ > 0) {
        co_await platform::WaitUntil{[] { return !CardsFlying(); }};
        // A drag or the wand begun meanwhile ends the wait: those refuse undo.
        if (CardOrMagicMoving()) break;
        // Lowered before RunUndo, which may set the queue to 0; lowering it afterwards would then
        // take it to -1.
        --queuedUndos_;
        RunUndo();
        // Gives the table a frame to set the cards moving. Otherwise the next pass could find it
        // still at rest and post another undo on top of this one.
        co_await platform::NextFrame();
    }
    // Also reached by the break above, so presses left over are forgotten. The zeroed id lets the
    // next press start a new routine.
    queuedUndos_ = 0;
    undoMotion_ = 0;
}

// Held back only by auto-play, not by moving cards or a wand in use.
void UIMenuButtons::OnStartClick() {
    if (GameManager::Instance && GameManager::Instance->IsAutoPlay()) return;
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIStartGameBox");
    MyGameAnalytics::LogEvent("Menu_Start");
}

void UIMenuButtons::OnThemeClick() {
    if (GameManager::Instance && GameManager::Instance->IsAutoPlay()) return;
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

// All three offers share the one payload member, so opening an offer overwrites the type, number
// and callback of the one before.
void UIMenuButtons::OpenOffer(int type, int number, std::function<void()> callback) {
    uIAddPropertyNumberData.PropertyType = type;
    uIAddPropertyNumberData.PropertyNumber = number;
    uIAddPropertyNumberData.addcallbackCallBack = std::move(callback);
    // The dialog keeps the bar's own payload, not a copy: it sets the refresh flag on it when it grants.
    if (auto* ui = QVSdk::UIManager::Instance()) ui->Show("UIAddPropertyNumber", &uIAddPropertyNumberData);
}

// Only the wand's offer carries a callback, the one that leads on to using a wand; hint and undo
// offers pass an empty one.
void UIMenuButtons::OnMagicAddClick() {
    OpenOffer(Magic, GamePropertyData::RewardAdsAddMagicCount, magicOfferCallback_);
}

void UIMenuButtons::OnHintAddClick() {
    OpenOffer(Hint, GamePropertyData::RewardAdsAddHintCount, {});
}

void UIMenuButtons::OnUndoAddClick() {
    OpenOffer(Undo, GamePropertyData::RewardAdsAddUndoCount, {});
}

void UIMenuButtons::RefreshMagicData(const EventManager::Message& message) {
    GamePropertyData& p = dogGameDataManager().gamePropertyData;
    // Only a normal wand costs one and counts: an unlimited one is free, as unlimited hints are.
    if (p.MagicPropertyState != 2) return;
    p.AddMagic(-1);
    const bool* refresh = message.Data<bool>();
    // The number is already lowered here. Without a true flag in the message only the redraw is
    // left out, and the counter shows the old value until the next refresh.
    if (refresh && *refresh) ShowMagic();
    // These mission numbers are not the Prop values: wand, hint and undo are 1, 2 and 3 here but
    // 0, 1 and 2 in Prop.
    dogGameDataManager().missonDataController.SetMissonArchiveData(1, 1);
    MyGameAnalytics::LogEvent(DealModeEvents::Prefix("Classi_") + "props_magic");
    MyGameAnalytics::LogEvent("Total_props_magic");
}

void UIMenuButtons::RefreshHintData() {
    GamePropertyData& p = dogGameDataManager().gamePropertyData;
    if (p.HintPropertyState != 2) return;
    p.AddHint(-1);
    // Redraws the marks as well, so spending the last hint turns "Number" into "Add", and the next
    // press opens the offer.
    ShowHint();
    dogGameDataManager().missonDataController.SetMissonArchiveData(2, 1);
    MyGameAnalytics::LogEvent(DealModeEvents::Prefix("Classi_") + "props_hint");
    MyGameAnalytics::LogEvent("Total_props_hint");
}

// An undo made at count 0 still goes to the mission and the events; only the subtraction is
// skipped.
void UIMenuButtons::RefreshUndoData() {
    GamePropertyData& p = dogGameDataManager().gamePropertyData;
    if (p.UndoPropertyState != 2) return;
    // Undos never wait for the count, so the count stops at 0 rather than going negative.
    if (p.UndoNumber > 0) p.AddCancel(-1);
    ShowUndoCount();
    dogGameDataManager().missonDataController.SetMissonArchiveData(3, 1);
    MyGameAnalytics::LogEvent(DealModeEvents::Prefix() + "props_cancel");
    MyGameAnalytics::LogEvent("Total_props_cancel");
}

// Takes the payload either by value or as a pointer to it, trying the value first; a message with
// neither is ignored. The inventory is raised whatever isRefresUI says, as the flag only decides
// whether the bar is redrawn.
void UIMenuButtons::UIMenuRefreshAddPropertyData(const EventManager::Message& message) {
    const auto* data = message.Data<Tervalo::UIMenuRefreshAddPropertyData>();
    if (!data) {
        const auto* const* pointer = message.Data<Tervalo::UIMenuRefreshAddPropertyData*>();
        data = pointer ? *pointer : nullptr;
    }
    if (!data) return;
    GamePropertyData& p = dogGameDataManager().gamePropertyData;
    switch (data->PropertyType) {
        case Magic:
            LogEventManager::Instance().Game1_classic_advertise_magic(PlayerManager::Instance().PlayTime);
            p.AddMagic(data->PropertyNumber);
            if (data->isRefresUI) ShowMagic();
            break;
        case Hint:
            LogEventManager::Instance().Game1_classic_advertise_hint(PlayerManager::Instance().PlayTime);
            p.AddHint(data->PropertyNumber);
            if (data->isRefresUI) ShowHint();
            break;
        case Undo:
            p.AddCancel(data->PropertyNumber);
            if (data->isRefresUI) ShowUndoCount();
            break;
        default:
            // An unknown type changed nothing, so it leaves before the save.
            return;
    }
    // The prop reaches the disk with whatever its grant spent (the dog's allowance, an ad's reward).
    dogGameDataManager().FlushSave(false);
}

// Decides by the number alone, in any state. The checks for a busy table and a banned wand follow
// in OnMagicClick.
void UIMenuButtons::GamingUseMagicEvent() {
    if (dogGameDataManager().gamePropertyData.MagicNumber <= 0) {
        OnMagicAddClick();
        return;
    }
    OnMagicClick();
}

// Tries to use a wand right after a grant. The payload's callback is run at once when no use is
// possible, and otherwise left to the completion given to the controller.
void UIMenuButtons::AddMagicNumberAfterGameingUseMagicEvent(const EventManager::Message& message) {
    const auto* payload = message.Data<UIAddPropertyNumber_GetAnimPanelData>();
    // The granted wands must reach the counter even when none can be used now.
    const auto landNow = [payload] {
        if (payload && payload->AnimCpmpleteCallBack) payload->AnimCpmpleteCallBack();
    };
    GameController* controller = GameManager::Instance ? GameManager::Instance->gameController : nullptr;
    if (dogGameDataManager().gamePropertyData.MagicNumber <= 0 || CardOrMagicMoving() || !controller) {
        landNow();
        return;
    }
    std::function<void()> complete;
    if (payload) {
        // Copies the payload, because the completion can run after the message and its data are
        // gone.
        complete = [data = *payload] {
            const GameLogic* logic = ShareData::gameLogic.get();
            const bool autoPlay = GameManager::Instance && GameManager::Instance->IsAutoPlay();
            const bool running = ShareData::autoComplete && ShareData::autoComplete->IsRunning();
            // By the time the move ends the game may be won, on auto-play or auto-completing. The
            // panel opens only if play simply goes on; in the other cases the callback runs
            // without it.
            if (logic && !logic->IsWin() && !autoPlay && logic->IsGamePlayStete() && !running) {
                if (auto* ui = QVSdk::UIManager::Instance())
                    ui->Show("UIAddPropertyNumber_GetAnimPanel", data);
            } else if (data.AnimCpmpleteCallBack) {
                data.AnimCpmpleteCallBack();
            }
        };
    }
    controller->MagicMoveCardNew0731(complete, false);
    // A use the table refused, or one that found nothing to move, ends without running the completion.
    if (!controller->IsMagicMoving()) {
        WandUseEndedAtOnce();
        landNow();
    }
}

void UIMenuButtons::WandUseEndedAtOnce() {
    // No end message follows such a use: give the auto-complete button back as the end message would.
    auto* menu = QVSdk::UIManager::GetTView<UIMenu>();
    if (auto* row = menu ? menu->menuPortrait.get() : nullptr) row->HandleMagicMoveEnd();
}

// A message without data changes nothing, while data that is not a bool counts as off. With fewer
// sprites than the index needs, the icon stays as it was but the group is still switched.
void UIMenuButtons::SetUndoBtnState(const EventManager::Message& message) {
    if (!message.HasData()) return;
    const bool* flag = message.Data<bool>();
    const bool on = flag && *flag;
    if (auto* group = undoBtnCanvasGroup.get()) group->interactable = on;
    if (auto* icon = undoIconImg.get()) {
        const size_t index = on ? 1 : 0;
        if (index < undoSprites.size() && undoSprites[index]) icon->SetSprite(undoSprites[index]);
    }
}

// Hides the pop even when no routine is pending, so callers can rely on it being gone afterwards.
void UIMenuButtons::StopDalayHideGoCoro() {
    if (dalayHideGoCoro != 0) {
        StopRoutine(dalayHideGoCoro);
        dalayHideGoCoro = 0;
    }
    if (auto* pop = disablePopGo.get()) pop->SetActive(false);
}

platform::Routine UIMenuButtons::DalayHidePopGO() {
    co_await platform::WaitSeconds{dalaySeconds};
    if (auto* pop = disablePopGo.get()) pop->SetActive(false);
    // Marks the routine as finished, so that StopDalayHideGoCoro does not try to stop one that has
    // already ended.
    dalayHideGoCoro = 0;
}

}  // namespace Tervalo
