/*
 * Runs a Klondike table: creates the piles and cards, deals them, judges moves and hints, turns
 * the stock and lays out the piles for either hand and orientation. Piles are shared state, looked
 * up by id in ShareData, so InitCardAndStack has to run before anything else touches them. Hints,
 * double taps and the win test ask the rules about a snapshot from CurrentTable, while the stock
 * and waste code works on the live piles. A stock draw moves its cards without recording and then
 * adds one combined record entry. Waste cards that slide forward after a later move are appended
 * to that move's entry.
 */
#include "cardtable/Klondike.h"

#include <algorithm>
#include <exception>

#include "cardtable/Card.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/Hint.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/TableScreens.h"
#include "cardtable/rules/KlondikeRules.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

using rules::IsFoundation;
using rules::IsTableau;
using rules::kFirstFoundation;
using rules::kFirstTableau;
using rules::kLastFoundation;
using rules::kLastTableau;
using rules::kStock;
// Loops run from kSlot11 up to kSlot13 and the layout computes kSlot13 - j, so these three ids
// must stay consecutive and ascending.
constexpr int kSlot11 = rules::kWasteNewest;
constexpr int kSlot12 = rules::kWasteMiddle;
constexpr int kSlot13 = rules::kWasteOldest;

// Callers use the result without a null test, so the id must belong to a pile that
// InitCardAndStack has already stored.
Stack* S(int id) {
    return ShareData::StackAt(id);
}

std::string Localized(const char* key) {
    return LocalizationManager::Localize(key);
}

void Post(std::string_view name) {
    EventManager::Instance().PostMessage(name);
}

}  // namespace

// The literal ids repeat the ranges that the loops take from the rules constants (kFirstTableau,
// kLastFoundation and so on), so a change to one needs the same change in the other.
Klondike::Klondike() {
    SetNumberOfDecks(rules::kCards);
    SetNumberOfStacks(rules::kPiles);
    SetTableauStackIDs({0, 1, 2, 3, 4, 5, 6});
    SetFoundationStackIDs({7, 8, 9, 10});
    SetDiscardStackIDs({kSlot11, kSlot12, kSlot13});
    SetMainStackIDs({kStock});
    SetMixingCardsPlayMode(PlayMode::ALTERNATING_COLOR);
}

// The argument order swaps here: checkCard is the card already lying in the pile and goes first
// into FitsBelow, card is the one to go under it. A card without a rules code on either side makes
// the answer false.
bool Klondike::MagicMoveTransferZoneTest(const Card& card, const Card& checkCard) const {
    const int lowest = RulesCard(checkCard);
    const int moved = RulesCard(card);
    return lowest != rules::kNoCard && moved != rules::kNoCard && rules::FitsBelow(lowest, moved);
}

// Pile and card ids equal their index in the ShareData arrays, which is what makes lookup by id
// work. Card 27, for example, gets the value 27 % 13 + 1 = 2 and drawables entry 27 / 13 = 2, so
// each block of 13 ids shares one entry and runs through the values 1 to 13.
void Klondike::InitCardAndStack(platform::SceneObject* transform) {
    for (int i = 0; i < 15; ++i) {
        Stack* pile = Stack::Create(transform);
        pile->SetId(i);
        ShareData::stacks[i] = pile;
    }
    for (int i = 0; i < 52; ++i) {
        Card* card = Card::Create(transform);
        card->Show(false);
        card->Set(i, i % 13 + 1, cardDrawablesOrder[i / 13], 0);
        ShareData::cards[i] = card;
    }
}

// Returns while the deal is still running. Auto play is switched on before the routine starts and
// is switched off by the routine itself near its end.
void Klondike::DealCards() {
    SetAutoPlay(true);
    EventManager::Instance().StartRoutine(DealCardsAction());
}

platform::Routine Klondike::DealCardsAction() {
    // Later siblings are drawn in front, so the left-hand table ends with the last tableau pile
    // foremost and the right-hand table with the first.
    if (ShareData::IsLeftHand()) {
        for (int p = kFirstTableau; p <= kLastTableau; ++p) S(p)->SetAsLastSibling();
    } else {
        for (int p = kLastTableau; p >= kFirstTableau; --p) S(p)->SetAsLastSibling();
    }
    QVSdk::QVLog::Debug("===DealCardsAction=playTime==" + std::to_string(PlayerManager::Instance().PlayTime));
    Stack* stock = S(kStock);
    // Each row starts one pile further along, so the first pile gets one card, the second two and
    // the seventh seven: 28 cards in all, at 0.02 seconds apart.
    for (int row = kFirstTableau; row <= kLastTableau; ++row) {
        for (int p = row; p <= kLastTableau; ++p) {
            Card* card = stock->GetTopCard();
            // This leaves only the inner loop; with the stock empty, the remaining rows stop here
            // at once too.
            if (!card) break;
            card->RemoveFromCurrentStack();
            S(p)->AddCardWithAnim(card, nullptr, 0.2);
            co_await platform::WaitSeconds{0.02};
        }
    }
    co_await platform::WaitSeconds{0.1};
    // Only the end card of each pile is turned, and only after the dealing loops, since until then
    // a later row may still cover it.
    for (int p = kFirstTableau; p <= kLastTableau; ++p)
        if (Card* top = S(p)->GetTopCard()) top->FlipUp(true);
    if (ShareData::gameLogic && ShareData::gameLogic->gType == GameType::Normal)
        PlayerManager::Instance().SaveStatistics();
    co_await platform::WaitSeconds{0.3};
    ShareData::UpdateStackSpacing();
    SetAutoPlay(false);
    if (ShareData::gameLogic) {
        ShareData::gameLogic->SetGameState(GameState::Playing);
        // The laid-out deal is a save point: a run that ends without a quit still finds it.
        ShareData::gameLogic->Save();
    }
}

// Empty piles are judged by the rules with kNoCard as the card below, occupied ones by
// CanCardBePlaced. Stock and waste fall through to false, so a player can't drop cards there.
bool Klondike::CardTest(const Stack& stack, const Card& card, bool isTop) const {
    const int id = stack.Id();
    if (IsTableau(id)) {
        if (stack.IsEmpty()) return rules::TableauTakes(rules::kNoCard, RulesCard(card));
        return CanCardBePlaced(stack, card, PlayMode::ALTERNATING_COLOR, PlayMode3::DESCENDING, false, isTop);
    }
    if (IsFoundation(id)) {
        // Tested before the empty case, so a run is refused by an empty foundation as well.
        if (ShareData::movingCards && !ShareData::movingCards->HasSingleCard()) return false;
        if (stack.IsEmpty()) return rules::FoundationTakes(rules::kNoCard, RulesCard(card));
        return CanCardBePlaced(stack, card, PlayMode::SAME_FAMILY, PlayMode3::ASCENDING, false, true);
    }
    return false;
}

// Cards outside the waste are not restricted here. For a waste card the rules decide from its slot
// and from whether slots 11 and 12 are empty.
bool Klondike::AddCardToMovementGameTest(const Card& card) const {
    const int id = card.GetStackId();
    if (!rules::IsWaste(id)) return true;
    return rules::WasteSlotFree(id, S(kSlot11)->IsEmpty(), S(kSlot12)->IsEmpty());
}

// Null means either that the card is in no pile of the snapshot or that the rules found no target
// for it.
Stack* Klondike::DoubleTapTest(const Card& card) {
    const rules::Table table = CurrentTable();
    const int pile = table.PileOf(card.Id);
    if (pile < 0) return nullptr;
    const int target = rules::DoubleTapTarget(table, pile, table.IndexOf(card.Id));
    return target < 0 ? nullptr : S(target);
}

bool Klondike::WinTest() const {
    return rules::IsWon(CurrentTable());
}

std::optional<CardAndStack> Klondike::HintTest(std::vector<Card*>& /*visited*/) {
    const rules::Table table = CurrentTable();
    // A foundation takes nothing while the player holds a run (CardTest).
    const bool foundationsOpen = !ShareData::movingCards || ShareData::movingCards->HasSingleCard();
    const auto hint = rules::Hint(table, foundationsOpen);
    if (!hint) return std::nullopt;
    // The index counts within the snapshot's pile, so it is resolved through the same table first
    // and only then turned into the live card.
    return CardAndStack(*ShareData::CardAt(table.CardAt(hint->from, hint->index)), *S(hint->to));
}

// Only the first origin and first destination count, so a run scores as one move whatever its
// length. Undo moves get the same points as forward ones.
int Klondike::AddPointsToScore(const std::vector<Card*>& /*cards*/, const std::vector<int>& originIDs,
                               const std::vector<int>& destinationIDs, bool /*isUndoMovement*/) const {
    if (originIDs.empty() || destinationIDs.empty()) return 0;
    return rules::PointsOf(originIDs.front(), destinationIDs.front());
}

// Only the tableau is examined: face-down cards in the stock don't prevent the start, and empty
// piles pass.
bool Klondike::AutoCompleteStartTest() const {
    for (int p = kFirstTableau; p <= kLastTableau; ++p)
        for (const Card* c : S(p)->GetAllCards())
            if (!c->isUp) return false;
    return true;
}

// Gives one move per call, tableau tops before waste cards and lower foundation ids first. An
// empty result means that neither source has a card a foundation takes.
std::optional<CardAndStack> Klondike::AutoCompletePhaseTwo() {
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        for (int p = kFirstTableau; p <= kLastTableau; ++p)
            if (Card* top = S(p)->GetTopCard(); top && top->Test(*S(f))) return CardAndStack(*top, *S(f));
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        for (int s = kSlot11; s <= kSlot13; ++s) {
            // The whole slot is searched from the end of its list, so a face-up card lying under
            // others can be chosen too, unlike in the tableau, where just the top card is tried.
            const auto& list = S(s)->GetAllCards();
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if ((*it)->isUp && (*it)->Test(*S(f))) return CardAndStack(**it, *S(f));
        }
    return std::nullopt;
}

void Klondike::TestAfterMove() {
    if (ShareData::gameLogic && ShareData::gameLogic->isWin) return;
    CheckEmptyDiscardStack();
}

void Klondike::CheckEmptyDiscardStack() {
    DoCheckEmptyDiscardStack(S(kSlot11), S(kSlot12), S(kSlot13));
}

// Each call puts its slot behind no other sibling, so the last call decides which is in front;
// turning the order round would put 13 over 11.
void Klondike::RaiseWasteSlots() {
    S(kSlot13)->SetAsLastSibling();
    S(kSlot12)->SetAsLastSibling();
    S(kSlot11)->SetAsLastSibling();
}

// Closes a gap in the waste after a card has left it. With slot 11 empty, B on 12 and A on 13, B
// goes to 11 and A to 12. Nothing moves while 11 and 12 are both occupied.
void Klondike::DoCheckEmptyDiscardStack(Stack* discard1, Stack* discard2, Stack* discard3) {
    if (!discard2->IsEmpty() && !discard1->IsEmpty()) return;
    std::vector<Card*> cards;
    std::vector<Stack*> origins;
    // Slot 12 has to be cleared before 13 refills it; the other way round, the card from 13 would
    // be the top of 12 and go on to 11.
    if (Card* c = discard2->GetTopCard()) {
        ShareData::MoveToStack(c, discard1, ShareData::OPTION_NO_RECORD, true, MainStackTouchMoveCardTime,
                               false);
        cards.push_back(c);
        origins.push_back(discard2);
    }
    if (Card* c = discard3->GetTopCard()) {
        ShareData::MoveToStack(c, discard2, ShareData::OPTION_NO_RECORD, true, MainStackTouchMoveCardTime,
                               false);
        cards.push_back(c);
        origins.push_back(discard3);
    }
    RaiseWasteSlots();
    // Both lists are reversed together, so that each card keeps its own origin at the same index.
    std::reverse(cards.begin(), cards.end());
    std::reverse(origins.begin(), origins.end());
    if (ShareData::recordList) ShareData::recordList->AddToLastEntry(cards, origins);
}

// Asked again at each draw, so a changed draw mode applies from the next touch. A table without
// game logic also uses the stored mode, with 1 as the value when none is stored.
bool Klondike::IsDrawThree() const {
    const auto* logic = ShareData::gameLogic.get();
    // A daily deal draws by its own count; other deals by the stored draw mode.
    if (logic && logic->gType == GameType::Daily) return logic->diffculty == ShareData::DIFFICULTY_3;
    return QVSdk::QVPlayerPrefs::GetInt(PrefsKey::GameData_Difficulty, 1) == ShareData::DIFFICULTY_3;
}

// Returns 0 when nothing was done, 1 after a draw and 2 when the waste went back to the stock. An
// exception is logged and answered with 0.
int Klondike::OnMainStackTouch() {
    try {
        return DoMainStackTouch();
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(e.what());
        return 0;
    }
}

int Klondike::DoMainStackTouch() {
    Stack* stock = S(kStock);
    Stack* s11 = S(kSlot11);
    Stack* s12 = S(kSlot12);
    Stack* s13 = S(kSlot13);
    auto* score = ShareData::gameScore.get();
    const double t = MainStackTouchMoveCardTime;
    const int noRecord = ShareData::OPTION_NO_RECORD;

    if (stock->IsEmpty()) {
        if (s11->IsEmpty() && s12->IsEmpty() && s13->IsEmpty()) return 0;
        if (score) score->AddScore(rules::kTurnBackScore);
        std::vector<Card*> waste;
        // Cards are collected newest first. If 1, 2, 3 and 4 were drawn singly, 4 is on 11, 3 on
        // 12 and 1, 2 on 13, which gives 4, 3, 2, 1.
        for (Stack* slot : {s11, s12, s13}) {
            const auto& list = slot->GetAllCards();
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                (*it)->FlipDown(false);
                waste.push_back(*it);
            }
        }
        ShareData::MoveToStack(waste, stock, ShareData::OPTION_REVERSED_RECORD, true, t);
        return 2;
    }

    std::vector<Card*> cards;
    std::vector<Stack*> origins;
    // The source must hold a card. Its pile is noted before the move, and the move changes pile
    // membership at once while the animation still runs; the loops that empty a slot rely on that
    // to end.
    auto moveTop = [&](Stack* from, Stack* to, bool list) {
        Card* c = from->GetTopCard();
        if (list) {
            cards.push_back(c);
            origins.push_back(from);
        }
        ShareData::MoveToStack(c, to, noRecord, true, t, false);
        return c;
    };
    // Has to come before the shift, while slot 11 still holds the card the player is about to pass
    // over.
    CheckMainStack11CardCantTest();
    if (!IsDrawThree()) {
        while (!s12->IsEmpty()) moveTop(s12, s13, true);
        while (!s11->IsEmpty()) moveTop(s11, s12, true);
        // Together with the reversal at the end, this lists the drawn card first and then the
        // shifted ones in the order they moved. With A on 11 and B on 12, drawing N gives B, A,
        // then A, B, N, and finally N, B, A.
        std::reverse(cards.begin(), cards.end());
        std::reverse(origins.begin(), origins.end());
        moveTop(stock, s11, true)->FlipUp(false);
    } else {
        // The stock is not empty here, so n is 1 to 3; a short stock yields what it has.
        const int n = std::min(3, stock->GetSize());
        while (!s12->IsEmpty()) moveTop(s12, s13, true);
        while (!s11->IsEmpty()) moveTop(s11, s13, true);
        std::reverse(cards.begin(), cards.end());
        std::reverse(origins.begin(), origins.end());
        // The drawn cards enter the lists here with the stock as origin. The spread below calls
        // MoveToStack directly, so no card is listed twice.
        for (int i = 0; i < n; ++i) moveTop(stock, s11, true)->FlipUp(false);
        // Spread the drawn cards: the newest stays on 11, the one before on 12, the oldest on 13.
        if (n == 3) ShareData::MoveToStack(s11->GetCardFromTop(1), s12, noRecord, true, t, false);
        // With x, y, z drawn, y has already left for 12, so the card under z is now x. With two
        // drawn, the older goes straight to 13; a single card stays on 11.
        if (n == 2 || n == 3) ShareData::MoveToStack(s11->GetCardFromTop(1), s13, noRecord, true, t, false);
    }
    RaiseWasteSlots();
    std::reverse(cards.begin(), cards.end());
    std::reverse(origins.begin(), origins.end());
    // One entry covers the entire touch, shifted and drawn cards alike.
    if (ShareData::recordList) ShareData::recordList->Add(cards, origins);
    if (score) score->AddScore(rules::kDrawScore);

    const bool wasteHolds = !s11->IsEmpty() || !s12->IsEmpty() || !s13->IsEmpty();
    // Checked after the moves, so the hint judges the table as the player now sees it, with the
    // last stock card turned.
    if (stock->IsEmpty() && wasteHolds && ShareData::hint && ShareData::hint->IsNoMove()) {
        TableScreens::Current().ShowRetry();
        ShowPop();
    }
    return 1;
}

// Tells the player that the waste card about to be covered would fit a tableau pile. It only
// signals: the draw goes on in either case, and a fit on a foundation is not looked for.
void Klondike::CheckMainStack11CardCantTest() {
    if (TablePlayState::Current().isAutoComplete) return;
    if (!SettingManager::Instance().IsFlopLift()) return;
    Card* x = S(kSlot11)->GetTopCard();
    if (!x) return;
    for (int p = kFirstTableau; p <= kLastTableau; ++p) {
        if (!x->Test(*S(p))) continue;
        x->Jump();
        Post(MsgType::Game_MenuPlayUndoJumpAnim);
        // The jump and the undo animation repeat on each such draw, but the dialog appears only
        // while this flag is unset.
        if (!isShowedUndoPop) {
            isShowedUndoPop = true;
            EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop,
                                                     Localized("tobrin_Try undoing the previous step"));
        }
        return;
    }
}

// Shows the pop at most once per POP_COOLDOWN: the flag drops here and the timer's callback raises
// it again, so calls in between do nothing.
void Klondike::ShowPop() {
    if (!isShowPop) return;
    popTimer.Init(
        static_cast<float>(POP_COOLDOWN), {}, [this] { ShowPopTimerCompleteCallBack(); }, false);
    popTimer.Start();
    isShowPop = false;
    EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop,
                                             Localized("tobrin_Try using a magic wand"));
}

// The cooldown advances only through this call; without it the flag would stay down after the
// first pop.
void Klondike::MonoUpdate() {
    popTimer.Update();
}

void Klondike::SetStacks(bool isLandscape) {
    // Must come before Card::width and Card::height are read below, as it sets the card size for
    // this orientation.
    SetUpCardWidth(isLandscape, 7, 13);
    const int W = ShareData::GetGameTableWidth(isLandscape);
    const int H = ShareData::GetGameTableHeight(isLandscape);
    const bool left = ShareData::IsLeftHand();
    const int w = Card::width;
    const int h = Card::height;
    const int o = ShareData::LAYOUT_OFFSET;
    const int p = isLandscape ? 15 : ShareData::TOP_P_HEIGHT;
    auto place = [](int id, int x, int y, Stack::Type type) {
        S(id)->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 1});
        S(id)->SetStyle(type);
    };
    // Slot 11, the newest waste card, is always drawn over 12 and 12 over 13.
    auto orderWaste = [left] {
        // Left-hand brings the slots to the front, right-hand sends them to the back. The id order
        // is reversed to match: the last one sent back, 13, ends up rearmost.
        if (left) {
            for (int id : {kSlot13, kSlot12, kSlot11}) S(id)->SetAsLastSibling();
        } else {
            for (int id : {kSlot11, kSlot12, kSlot13}) S(id)->SetAsFirstSibling();
        }
    };

    if (!isLandscape) {
        const int c = SetUpHorizontalSpacing(false, 7, 8);
        const int k = c + w;
        // Three column pitches, which centres the seven columns on x = 0. With w = 100 and c = 10,
        // k is 110 and the columns run from -330 to 330.
        const int d = 3 * k;
        const int y0 =
            H / 2 - h / 2 - p -
            (ShareData::GetReferenceScreenHeight() > ShareData::RESOURCE_SCREEN_HEIGHT ? 5 * o : 2 * o);
        const int yU = y0 - 90;
        // Puts the tableau h + 4 * o - 10 below the upper row at yU.
        const int yT = y0 - 4 * o - h - 80;
        place(kStock, left ? -d : d, yU, Stack::Type::Main);
        for (int i = 0; i < 4; ++i)
            place(kFirstFoundation + i, left ? d - i * k : -d + i * k, yU, Stack::Type::Foundation);
        // The slots overlap by two thirds of a card and 11 is rightmost for both hands, so a strip
        // at the left of each older card stays visible. With w = 100 and c = 10, right-hand puts
        // 11, 12 and 13 at 220, 187 and 154.
        for (int j = 0; j < 3; ++j) {
            if (left) {
                place(kSlot13 - j, -d + c + w + j * (w / 3), yU, Stack::Type::Discard);
            } else {
                place(kSlot11 + j, d - c - w - j * (w / 3), yU, Stack::Type::Discard);
            }
        }
        orderWaste();
        for (int j = kFirstTableau; j <= kLastTableau; ++j) place(j, j * k - d, yT, Stack::Type::Tableau);
        return;
    }

    const int c = SetUpHorizontalSpacing(true, 11, 12);
    const int k = c + w;
    // Centre of a card whose outer edge lies 2 * c inside the table's side. With W = 1000, c = 10
    // and w = 60 this is 450, and the card ends at 480.
    const int e = W / 2 - 2 * c - w / 2;
    const int xS =
        left ? -e + ShareData::MENU_LANDSCAPE_WIDTH + 10 : e - ShareData::MENU_LANDSCAPE_WIDTH - 10;
    const int xF = left ? e - 10 : -e + 10;
    const int y0 = H / 2 - p - o - h / 2;
    place(kStock, xS, y0 - 2 * o - ShareData::TOP_L_HEIGHT - h, Stack::Type::Main);
    // The waste sits one card height plus 2 * o above the stock and fans from the stock's x
    // towards the middle of the table.
    for (int j = 0; j < 3; ++j) {
        const int yW = y0 - ShareData::TOP_L_HEIGHT;
        if (left) {
            place(kSlot13 - j, xS + j * (w / 3), yW, Stack::Type::Discard);
        } else {
            place(kSlot11 + j, xS - j * (w / 3), yW, Stack::Type::Discard);
        }
    }
    orderWaste();
    for (int i = 0; i < 4; ++i) place(kFirstFoundation + i, xF, y0 - i * (h + 20), Stack::Type::Foundation);
    // Moves the tableau away from the side where the stock and waste stand, towards the
    // foundations.
    const int shift = left ? ShareData::MENU_LANDSCAPE_WIDTH - 10 : -(ShareData::MENU_LANDSCAPE_WIDTH - 10);
    for (int j = kFirstTableau; j <= kLastTableau; ++j)
        place(j, -3 * k + j * k + shift, y0, Stack::Type::Tableau);
}

}  // namespace Tervalo
