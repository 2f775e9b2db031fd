/*
 * Sets up and drives one patience table. Init builds the rule set and its helpers into the shared
 * ShareData pointers, Layout fits the piles to the orientation, and Update and LateUpdate run the
 * automatic hint, the clock and due saves. The user's hint and the automatic hint have separate
 * displays, and both are stopped before a new layout. Automatic collection stores a candidate card
 * in onTapped and sends it along the double-tap path, which moves it with the shared MovingCards.
 * Layout works on the current game, so Init has to come first.
 */
#include "cardtable/GameController.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "cardtable/AutoComplete.h"
#include "cardtable/Card.h"
#include "cardtable/GameCardDragShadow.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/Hint.h"
#include "cardtable/HintAuto.h"
#include "cardtable/HintCards.h"
#include "cardtable/Klondike.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/rules/KlondikeRules.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/MyOrientation.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

// Rank on top of each suit's foundation, by suit - 1; 0 for an empty one.
std::array<int, 4> FoundationRanks() {
    return rules::FoundationRanks(CardGame::CurrentTable());
}

// Suits 1 and 3, Clubs and Spades.
bool IsBlack(int suit) {
    return suit % 2 == 1;
}

// The lower foundation of the colour other than this suit's.
int OtherColourLow(const std::array<int, 4>& ranks, int suit) {
    // The array is indexed by suit - 1, so places 1 and 3 are the red suits and 0 and 2 the black
    // ones. With ranks {5, 3, 6, 4}, suit 1 gives min(3, 4) = 3 and suit 2 gives min(5, 6) = 5.
    return IsBlack(suit) ? std::min(ranks[1], ranks[3]) : std::min(ranks[0], ranks[2]);
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Awake() {
    FindSceneParts();
}

// When a new table has put its controller into the state before the old one is destroyed, the old
// one must not wipe it.
void GameController::OnDestroy() {
    // Unless the state already names another table's controller.
    const GameController* named = TablePlayState::Current().gameController;
    if (named == this || named == nullptr) TablePlayState::Reset();
}

// The scene gives the table, the moving-card, hint and shadow parents by tag and the two drag limits beside
// the moving-card parent; a bare table (tests, tools) gets them made on this object.
void GameController::FindSceneParts() {
    auto& world = platform::World::Instance();
    auto findOrMake = [&](const char* tag, const char* name) {
        platform::SceneObject* o = world.FindWithTag(tag);
        if (!o) {
            o = gameObject().AddChild(name);
            // The tag lets a later search find this object instead of making a second one.
            o->SetTag(tag);
        }
        return o;
    };
    // Awake and Init both come through here, so parts found earlier are kept; the drag limits
    // alone are looked up again each time.
    if (!cardTable) {
        cardTable = world.FindWithTag(CardTableTag);
        if (!cardTable) cardTable = &gameObject();
    }
    if (!hintParent_) hintParent_ = findOrMake(HintParentTag, "HintCardParent");
    if (!cardsParent) cardsParent = findOrMake(MoveCardParentTag, "MoveCardParent");
    if (!dragCardShadowParent) dragCardShadowParent = findOrMake(DragShadowParentTag, "DragCardShadowParent");
    if (platform::SceneObject* around = cardsParent->parent()) {
        upLimitTrans = around->Find("UpLimit");
        downLimitTrans = around->Find("DownLimit");
    }
}

// Replaces every shared helper, so earlier pointers to them are no longer valid. The order
// matters: MovingCards and the shadow need the scene parts found first, and Layout needs the piles
// that InitCardAndStack makes.
void GameController::Init(bool isLandscape) {
    FindSceneParts();
    ShareData::currentGame = std::make_unique<Klondike>();
    ShareData::movingCards = std::make_unique<MovingCards>(cardsParent, upLimitTrans, downLimitTrans);
    gameCardDragShadow = std::make_unique<GameCardDragShadow>(dragCardShadowParent);
    ShareData::autoComplete = std::make_unique<AutoComplete>();
    ShareData::gameScore = std::make_unique<GameScore>();
    ShareData::gameLogic = std::make_unique<GameLogic>();
    ShareData::recordList = std::make_unique<RecordList>();
    ShareData::hint = std::make_unique<Tervalo::Hint>(this);
    ShareData::hintAuto = std::make_unique<HintAuto>(this);
    ShareData::currentGame->InitCardAndStack(cardTable);
    // Layout follows directly, so a table whose width is still 0 gets its portrait entry now.
    if (ShareData::gameTableWidth == 0) ShareData::SetGameTableSize(MyOrientation::Portrait, 0, 0, 0, 0);
    Layout(isLandscape);
}

void GameController::Layout(bool isLandscape) {
    isLandscape_ = isLandscape;
    // Hints stop before the piles move, so that no display keeps running towards a place from the
    // old layout.
    StopAutoHint();
    StopUserHint();
    auto& game = *ShareData::currentGame;
    game.SetStacks(isLandscape);
    // The shared defaults are set before the loop has the piles apply them.
    Stack::defaultSpacing = Stack::CalculateDownSpacing(Card::scale);
    Stack::defaultFaceDownSpacing = isLandscape ? 10.0f : 20.0f;
    for (Stack* s : ShareData::stacks) {
        // Pile ids put the tableau first, so those up to the last tableau id fan downwards and all
        // others lie flat. The rule set's own directions come after the loop, or this would
        // overwrite them.
        s->ApplyDefaultSpacing();
        s->SetSpacingDirection(s->Id() <= game.GetLastTableauId() ? Stack::SpacingDirection::DOWN
                                                                  : Stack::SpacingDirection::NONE);
    }
    game.ApplyDirectionBorders(isLandscape);
    ShareData::UpdateStackSpacing();
    InitMagicMoveAnim();
}

void GameController::Update() {
    if (ShareData::hintAuto) ShareData::hintAuto->Update(static_cast<float>(platform::Time::deltaTime()));
    GameTime();
    if (ShareData::currentGame) ShareData::currentGame->MonoUpdate();
}

// Saves only a table at rest: while a card moves or auto play runs, the due save is left for a
// later frame. Running after Update lets moves begun in this frame count.
void GameController::LateUpdate() {
    GameLogic* logic = ShareData::gameLogic.get();
    if (!logic || !logic->SaveDue() || IsCardMoving() || isMagicMoving) return;
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    logic->SaveDueTable();
}

// A tick starts a full second afresh: the overshoot of the frame that ticked is dropped.
void GameController::GameTime() {
    if (!timerRunning) return;
    // The timer counts down from 1; at 0 or below one second is added to the score's time. A long
    // frame of 2.5 seconds therefore adds 1, not 2.
    timer_ -= platform::Time::deltaTime();
    if (timer_ <= 0 && ShareData::gameScore) {
        ShareData::gameScore->AddTime(1);
        timer_ = 1;
    }
    platform::FrameDemand::DueInScaled(timer_);
}

bool GameController::IsCardMoving() const {
    // A card counts as moving if either test says so, and one such card is enough to hold back the
    // save.
    for (const Card* c : ShareData::cards)
        if (c && (!c->IsIdel() || c->IsMoving())) return true;
    return false;
}

bool GameController::IsUpdateGamePlay() const {
    return ShareData::currentGame && ShareData::currentGame->IsUpdateGamePlay();
}

// Before Init there is no game logic, which reads as a game not started.
GameState GameController::GetGameState() const {
    return ShareData::gameLogic ? ShareData::gameLogic->GetGameState() : GameState::UnStart;
}

void GameController::CardMoveRecoveryZoneComb(double soundDelay, bool playSound) {
    // Runs from 1 to MAX_COMB and then starts again at 1, as MAX_COMB % MAX_COMB + 1 is 1. The
    // number picks the sound and goes up even when no sound is played.
    moveRecoveryZoneCombTime = moveRecoveryZoneCombTime % MAX_COMB + 1;
    if (playSound)
        SoundManager::Instance().PlaySoundDalay(
            soundDelay, std::string(SoundRes::chargeCard) + std::to_string(moveRecoveryZoneCombTime));
}

// Does nothing before the start, after completion, while a hint is running or during auto play, so
// a hint is not reported as used in those cases.
void GameController::Hint() {
    const GameState state = GetGameState();
    if (state == GameState::UnStart || state == GameState::Complete) return;
    if (!ShareData::hint || ShareData::hint->isRunning || IsUpdateGamePlay()) return;
    try {
        StopAutoHint();
        // Start comes before the two messages: if it throws, the error is logged and neither the
        // refresh nor the "used" notice goes out.
        ShareData::hint->Start();
        EventManager::Instance().PostMessage(MsgType::UI_Menu_UseHintRefreshData);
        EventManager::Instance().PostMessageData(MsgType::UI_Top_ShowDialogPop,
                                                 LocalizationManager::Localize("tobrin_Hints used"));
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(e.what());
    }
}

void GameController::HintMove(const std::vector<Card*>& cards, Stack* destination,
                              std::function<void()> callback, bool isDelete, float addY) {
    // With no cards or no destination the function returns without calling the callback; front()
    // below needs at least one card.
    if (cards.empty() || !destination) return;
    platform::HostLog::Log("[Hint] move card " + std::to_string(cards.front()->Id) + " (" +
                           std::to_string(cards.size()) + ") to pile " + std::to_string(destination->Id()));
    userHint = HintCards::Create(hintParent_);
    userHint->MoveCards(cards, destination, std::move(callback), isDelete, addY);
}

void GameController::HintMainStack(Stack* destination, std::function<void()> callback) {
    userHint = HintCards::Create(hintParent_);
    userHint->MainStack(destination, std::move(callback));
}

void GameController::HintAutoCards(const std::vector<Card*>& cards) {
    // One automatic hint at a time: a set autoHint blocks both this and HintAutoStack until the
    // end callback or StopAutoHint clears it.
    if (autoHint || IsUpdateGamePlay() || !SettingManager::Instance().IsAutoHint()) return;
    autoHint = HintCards::Create(hintParent_);
    autoHint->Auto(cards, [this] { autoHint = nullptr; });
}

void GameController::HintAutoStack(Stack* destinationStack) {
    if (autoHint || IsUpdateGamePlay() || !SettingManager::Instance().IsAutoHint()) return;
    autoHint = HintCards::Create(hintParent_);
    autoHint->Auto(destinationStack, [this] { autoHint = nullptr; });
}

void GameController::StartAutoHint() {
    if (SettingManager::Instance().IsAutoHint() && ShareData::hintAuto) ShareData::hintAuto->Start();
}

// Removes the visible automatic hint and also stops hintAuto; StartAutoHint is needed to get it
// going again.
void GameController::StopAutoHint() {
    if (autoHint) {
        autoHint->Hide();
        autoHint = nullptr;
    }
    if (ShareData::hintAuto) ShareData::hintAuto->Stop();
}

void GameController::StopUserHint() {
    // The display is hidden only while the hint reports that it is running; the hint itself is
    // stopped in either case.
    if (ShareData::hint && ShareData::hint->isRunning && userHint) {
        userHint->Hide();
        userHint = nullptr;
    }
    if (ShareData::hint) ShareData::hint->Stop();
}

void GameController::StopAllHint() {
    StopAutoHint();
    StopUserHint();
}

void GameController::ClearHintGos() {
    if (!hintParent_) return;
    for (const auto& child : hintParent_->children()) platform::World::Instance().Destroy(child.get());
    userHint = nullptr;
}

// Tries at most one card per call. Source piles are searched in the order of checkStackIds, and a
// card qualifies if a target pile takes it, the rules core calls it safe to collect and the game
// lets it move. True means that a candidate was found and tried.
bool GameController::CheckAutomaticCollectionCard() {
    // A tapped card is still being handled, and both paths share onTapped.
    if (onTapped) return false;
    auto* game = ShareData::currentGame.get();
    if (!game) return false;
    for (int p : checkStackIds) {
        Card* card = ShareData::StackAt(p)->GetTopCard();
        if (!card) continue;
        for (int f : targetStackIds) {
            if (!card->Test(*ShareData::StackAt(f)) || !CheckThisCardIsCanAutomaticCollectionCard(*card) ||
                !game->AddCardToMovementTest(*card))
                continue;
            // The target pile f only proves that the card fits somewhere; DoubleTapCalculation
            // asks the game again for the actual destination.
            onTapped = CardAndStack(card->Id, p);
            if (DoubleTapCalculation()) {
                TablePlayState::Current().isCardMoving = true;
                SoundManager::Instance().PlaySound(SoundRes::place_card);
                if (ShareData::gameScore) ShareData::gameScore->AddStep();
            }
            // Frees onTapped in either case, or the guard at the top would block every later call.
            ResetTappedCard();
            return true;
        }
    }
    return false;
}

bool GameController::CheckThisCardIsCanAutomaticCollectionCard(const Card& card) const {
    const int id = CardGame::RulesCard(card);
    // A card without a suit and rank has no id in the rules core and is refused before the core is
    // asked.
    return id != rules::kNoCard && rules::SafeToCollect(FoundationRanks(), id);
}

// Compares the lowest top card of the source piles with the lower foundation of the other colour.
// A 5 of Spades against Hearts 3 and Diamonds 4 gives 5 - 3 = 2, which is below 3 and passes; with
// Hearts at 2 the gap is 3 and it fails. Of equal ranks the first pile's card decides the colour.
bool GameController::CheckIsStartAutomaticCollectionCard1() const {
    const auto ranks = FoundationRanks();
    int lowest = -1;
    int suit = 1;  // with no card, the other colour is red
    for (int p : checkStackIds)
        if (const Card* top = ShareData::StackAt(p)->GetTopCard();
            top && (lowest < 0 || top->Rank < lowest)) {
            lowest = top->Rank;
            suit = top->Color;
        }
    return std::abs(lowest - OtherColourLow(ranks, suit)) < 3;
}

// Tests how evenly the foundations have grown: the highest top card may be at most 2 ahead of the
// lower foundation of the other colour. Clubs 7 with Hearts 5 and Diamonds 6 passes, with Hearts 4
// it fails. With all foundations empty the values are -1 and 0, a gap of 1, so it passes.
bool GameController::CheckIsStartAutomaticCollectionCard() const {
    const auto ranks = FoundationRanks();
    int highest = -1;
    int suit = 0;
    for (int f : targetStackIds)
        if (const Card* top = ShareData::StackAt(f)->GetTopCard(); top && top->Rank > highest) {
            highest = top->Rank;
            suit = top->Color;
        }
    const int m = highest < 0 ? 0 : OtherColourLow(ranks, suit);
    return std::abs(highest - m) < 3;
}

// Moves the card named by onTapped to the pile the game picks, and returns false with nothing
// moved if there is none. It leaves onTapped set, so the caller has to call ResetTappedCard.
bool GameController::DoubleTapCalculation() {
    if (!onTapped) return false;
    auto* game = ShareData::currentGame.get();
    Card* card = onTapped->GetCard();
    if (!game || !card) return false;
    // Ids above the last tableau id are foundations, waste and stock, where the game must allow
    // the card to be taken. A tableau card instead needs a game that has foundations.
    if (card->GetStackId() > game->GetLastTableauId()) {
        if (!game->AddCardToMovementTest(*card)) return false;
    } else if (!game->HasFoundationStacks()) {
        return false;
    }
    const auto target = game->DoubleTap(*card);
    if (!target) return false;
    auto& moving = *ShareData::movingCards;
    // Empties the shared moving list first, so that cards of an earlier move don't travel along.
    moving.Reset();
    moving.Add(card);
    moving.MoveToDestination(target->GetStack(), true);
    return true;
}

// Ends a tap: a new one or an automatic collection can start, and the shared moving list is reset
// if it exists.
void GameController::ResetTappedCard() {
    onTapped.reset();
    if (ShareData::movingCards) ShareData::movingCards->Reset();
}

}  // namespace Tervalo
