// The magic-wand operations of the card-table controller.
#include <algorithm>
#include <array>
#include <string>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameVirtualDataController.h"
#include "cardtable/MagicMoveAnim.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TextFormat.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "profile/PlayerManager.h"
#include "services/LogEventManager.h"

namespace Tervalo {

namespace {

// The waits of MagicMoveNew0731 in order. The card changes pile 1.683 + 0.3 = 1.983 s after the
// start, and the next move or the closing flip follows 0.4 s later, at 2.383 s.
constexpr double kWandWaveSeconds = 1.683;
constexpr double kWandGoneSeconds = 0.3;
constexpr double kCopyLiftSeconds = 0.4;
constexpr double kRevealSeconds = 0.95;

bool AutoCompleteRunning() {
    return TablePlayState::Current().isAutoComplete;
}

// An empty result means the solver has no move to offer; both callers then fall back on the search
// by foundation.
std::optional<GameVirtualSelectInfo> AskSolver() {
    return GameVirtualDataController::Instance().MagicMoveCalculatorCard(
        ShareData::stacks, static_cast<int>(ShareData::cards.size()));
}

}  // namespace

bool GameController::FindMagicMoveAnim() {
    // The lookup is kept after its first success. The pointer is set before InitMagicMoveAnim is
    // called, which stops the two methods from calling each other without end.
    if (magicMoveAnim) return true;
    magicParent = platform::World::Instance().FindWithTag(MagicMoveAnim::kTag);
    magicMoveAnim = magicParent ? magicParent->GetComponent<MagicMoveAnim>() : nullptr;
    if (magicMoveAnim) InitMagicMoveAnim();
    return magicMoveAnim != nullptr;
}

void GameController::InitMagicMoveAnim() {
    if (!magicMoveAnim && !FindMagicMoveAnim()) return;
    // The animation takes its scale and width from card 0, so the cards must exist by the time the
    // wand is first looked up; without that card Init is not called.
    const Card* first = ShareData::CardAt(0);
    if (!first) return;
    magicMoveAnim->Init(first->Rect().localScale().x, first->Rect().sizeDelta().x);
}

void GameController::CloseGameUI() {
    if (magicMoveAnim) magicMoveAnim->HideMagicStickGo();
}

void GameController::MagicMoveCardNew0731(std::function<void()> moveCompleteCallBack, bool isRefresUI) {
    const GameLogic* logic = ShareData::gameLogic.get();
    const CardGame* game = ShareData::currentGame.get();
    // A use begins only on a table at rest in a running game. A refused call returns without
    // storing or calling the callback.
    if (isMagicMoving || IsCardMoving() || !logic || logic->isWin || (game && game->IsAutoPlay())) return;
    const GameState state = logic->GetGameState();
    if (state == GameState::UnStart || state == GameState::Complete) return;
    if (!FindMagicMoveAnim()) {
        QVSdk::QVLog::Error("magic wand: no MagicMoveAnim on an object tagged GameMagicParent");
        return;
    }

    magicMoveAnim->moveCompleteCallBack = std::move(moveCompleteCallBack);
    // From here until the use ends, OnPointerDown ignores presses on the table and a second use is
    // refused.
    isMagicMoving = true;
    // Marks a wand still to be booked. UseMagicRefreshUI clears it on the first move, so one use
    // is booked once however many moves it makes.
    isUseMagicNumber = true;
    magicMovedStackId_ = -1;
    EventManager::Instance().PostMessage(MsgType::UI_Menu_HandleMagicMoveStart);
    if (!AutoCompleteRunning()) magicMoveAnim->SetCardsParentRtSize(1);
    MagicMoveCardNew0731(1, isRefresUI);
}

void GameController::MagicMoveCardNew0731(int magicMoveTime, bool isRefresUI) {
    // While auto-complete runs, neither search is tried and the use goes straight to its end
    // below.
    if (!AutoCompleteRunning()) {
        remainMagicMove = magicMoveTime;
        if (const auto info = AskSolver()) {
            MagicMoveCardNew0731(true, *info, isRefresUI);
            return;
        }
        if (MagicMoveCardNew0731(true, isRefresUI)) return;
    }
    // Nothing to move: the use ends here, with no wand spent.
    remainMagicMove = 0;
    if (magicMoveAnim) {
        // With an animation present, isMagicMoving is left set here; only the branch without one
        // clears it directly.
        magicMoveAnim->PlayFlipCardAnim();
    } else {
        isMagicMoving = false;
    }
}

bool GameController::MagicMoveCardNew0731(bool isCoro, const GameVirtualSelectInfo& info, bool isRefresUI) {
    return MakeMagicMove(isCoro, ShareData::CardAt(info.CardID), ShareData::StackAt(info.DestinationStackID),
                         isRefresUI);
}

// True when x must come after y. An empty pile sorts before a filled one, and equal ranks or two
// empty piles give false, so they are never swapped.
bool GameController::IsStackNumberCompare(const Stack* x, const Stack* y) {
    const Card* xTop = x->GetTopCard();
    const Card* yTop = y->GetTopCard();
    if (xTop && !yTop) return true;
    return xTop && yTop && xTop->Rank > yTop->Rank;
}

bool GameController::MagicMoveCardNew0731(bool isCoro, bool isRefresUI) {
    std::array<Stack*, 4> foundations{ShareData::StackAt(7), ShareData::StackAt(8), ShareData::StackAt(9),
                                      ShareData::StackAt(10)};
    if (std::any_of(foundations.begin(), foundations.end(), [](const Stack* s) { return !s; })) return false;
    // Neighbours are swapped in four passes, enough to sort four piles, and ties keep their id
    // order. Top ranks 3, empty, 5, 2 become empty, 2, 3, 5, so the front is the least advanced
    // foundation.
    for (size_t pass = 0; pass < foundations.size(); ++pass)
        for (size_t i = 0; i + 1 < foundations.size(); ++i)
            if (IsStackNumberCompare(foundations[i], foundations[i + 1]))
                std::swap(foundations[i], foundations[i + 1]);
    Stack* target = foundations.front();

    int rank = 1;
    int color = 1;
    if (const Card* top = target->GetTopCard()) {
        // The wanted card continues the pile: a top of rank 5 asks for rank 6 of the same Color.
        rank = top->Rank + 1;
        color = top->Color;
    } else {
        // An empty target asks for rank 1 of the lowest Color that no other foundation shows; with
        // 1 and 3 taken it is 2. Only three other foundations can hold a Color, so one of the four
        // is always free.
        for (int suit = 1; suit <= 4; ++suit) {
            const bool held = std::any_of(foundations.begin(), foundations.end(), [&](const Stack* f) {
                return f != target && f->GetTopCard() && f->GetTopCard()->Color == suit;
            });
            if (!held) {
                color = suit;
                break;
            }
        }
    }
    QVSdk::QVLog::Debug("==index==" + std::to_string(target->Id()) +
                        "==count==" + std::to_string(target->GetSize()) +
                        "==tmpRank==" + std::to_string(rank) + "==tmpColor==" + std::to_string(color));

    // Under face-down cards first, then anywhere in the waste and stock, then under face-up tableau cards.
    struct Pass {
        std::array<int, 7> piles;
        int count;
        bool ignoreUp;
    };
    // The count matters: the second row fills only four of its seven slots, and the rest are zero,
    // which would be read as pile 0. The first and third rows visit the same piles and differ only
    // in ignoreUp.
    const Pass passes[] = {
        {{0, 1, 2, 3, 4, 5, 6}, 7, true}, {{11, 12, 13, 14}, 4, false}, {{0, 1, 2, 3, 4, 5, 6}, 7, false}};
    Card* found = nullptr;
    for (size_t p = 0; p < std::size(passes) && !found; ++p) {
        for (int k = 0; k < passes[p].count && !found; ++k) {
            const int pile = passes[p].piles[static_cast<size_t>(k)];
            const Stack* stack = ShareData::StackAt(pile);
            const std::string fields = "tmpRank==" + std::to_string(rank) +
                                       "==tmpColor==" + std::to_string(color) +
                                       "==i===" + std::to_string(pile);
            QVSdk::QVLog::Debug("=0=" + fields);
            // IsHaveCard hands the card back through found, which ends both loops, so the earliest
            // row and then the earliest pile in it win.
            if (!stack || !stack->IsHaveCard(rank, color, found, passes[p].ignoreUp)) continue;
            QVSdk::QVLog::Debug("=1=" + fields);
            if (p == 0)
                QVSdk::QVLog::Debug("=hintCardRank==" + std::to_string(found->Rank) +
                                    "==hintCardColor==" + std::to_string(found->Color) +
                                    "==hintCard.Stack.Id==" + std::to_string(found->GetStackId()));
        }
    }
    if (!found) return false;
    return MakeMagicMove(isCoro, found, target, isRefresUI);
}

bool GameController::MakeMagicMove(bool isCoro, Card* card, Stack* destination, bool isRefresUI) {
    if (!card || !destination) return false;
    // The animated way only starts a routine, and the card changes pile later in MagicMoveNew0731.
    // The direct way has moved the card by the time this returns, which is what a pause needs.
    if (isCoro && magicMoveAnim) {
        magicMoveAnim->PlayMagicStickAnim(card->WorldPosition());
        // The routine gets the pile's id and looks the pile up again after its waits. Its own id
        // is kept so that a pause can stop it.
        magicMoveCoro = StartRoutine(MagicMoveNew0731(card, destination->Id(), remainMagicMove));
    } else {
        --remainMagicMove;
        ShareData::MoveToStack(card, destination, true, 0, true);
        magicMovedStackId_ = destination->Id();
        if (ShareData::recordList) ShareData::recordList->Reset();
        // Each direct move lowers the count before asking for the next, so the chain ends: with 2
        // left, this move leaves 1, the next one leaves 0 and stops.
        if (remainMagicMove > 0) OnQuitGameMagicMoveCardNew0731();
    }
    // On the animated way the wand is booked as its wave starts, about two seconds before the card
    // changes pile.
    UseMagicRefreshUI(isRefresUI);
    return true;
}

void GameController::UseMagicRefreshUI(bool isRefresUI) {
    if (!isUseMagicNumber) return;
    isUseMagicNumber = false;
    LogEventManager::Instance().Game1_classic_props_magic(PlayerManager::Instance().PlayTime);
    EventManager::Instance().PostMessageData(MsgType::UI_Menu_UseMagicRefreshData, isRefresUI);
    EventManager::Instance().PostMessageData(
        MsgType::UI_Top_ShowDialogPop, std::string(LocalizationManager::Localize("tobrin_Used magic wand")));
}

platform::Routine GameController::MagicMoveNew0731(Card* hintCard, int index, int magicMoveTime) {
    co_await platform::WaitSeconds{kWandWaveSeconds};
    magicMoveAnim->HideMagicStickGo();
    co_await platform::WaitSeconds{kWandGoneSeconds};

    // The count drops only now, just before the move. A pause during the waits above still finds
    // the move owed and makes it directly; a pause after this finds 0 and does not repeat it.
    --magicMoveTime;
    remainMagicMove = magicMoveTime;
    SoundManager::Instance().PlaySound(SoundRes::hint_sound);
    // Position and face are read before MoveToStack, because AddCard needs the card as it was on
    // its old pile.
    const platform::Vec3 startPos = hintCard->WorldPosition();
    const bool wasUp = hintCard->isUp;
    ShareData::MoveToStack(hintCard, ShareData::StackAt(index), true, 0, true);
    // Recorded as soon as the card is laid, so a pause from here on knows which pile to end the
    // use with.
    magicMovedStackId_ = index;
    magicMoveAnim->AddCard(hintCard, startPos, wasUp);
    co_await platform::WaitSeconds{kCopyLiftSeconds};

    // Cleared before the next move is started, since that move stores its own routine id here and
    // clearing later would lose it.
    magicMoveCoro = 0;
    if (magicMoveTime > 0) {
        MagicMoveCardNew0731(magicMoveTime, true);
        co_return;
    }
    magicMoveAnim->PlayFlipCardAnim();
    co_await platform::WaitSeconds{kRevealSeconds};
}

void GameController::StopMagicMoveAnimAndOperation() {
    const bool wasInUse = isMagicMoving;
    // The routine is stopped first; otherwise it could still lay its card after the direct move
    // below has been made.
    if (magicMoveCoro != 0) {
        StopRoutine(magicMoveCoro);
        magicMoveCoro = 0;
    }
    // A return flight under way lands after the pause and ends the use itself.
    const bool returnFlying = magicMoveAnim && magicMoveAnim->IsReturnFlying();
    // The flight state is read above before the animation is released, as the decision about a
    // pending end depends on it.
    if (magicMoveAnim) magicMoveAnim->Relsease();
    // A pause one second into the wave finds 1 move left, so the card is laid at once without
    // animation. If the card was already laid, the count is 0 and only the record is reset.
    if (remainMagicMove > 0 && !AutoCompleteRunning()) {
        OnQuitGameMagicMoveCardNew0731();
    } else if (remainMagicMove == 0 && isMagicMoving && ShareData::recordList) {
        ShareData::recordList->Reset();
    }
    isMagicMoving = false;
    // A use cut short still ends as a use when the app comes back: its end messages run the win test and
    // give the menu back. A flight under way posts them itself when it lands.
    if (wasInUse && !returnFlying && magicMovedStackId_ >= 0) magicEndPendingStackId_ = magicMovedStackId_;
    // The id has been handed to the pending end by now. A use that laid no card still has -1 and
    // leaves nothing pending.
    magicMovedStackId_ = -1;
    // Saving comes last so that it takes in a move just made above. It runs on each call, with or
    // without a wand in use.
    if (ShareData::gameLogic) ShareData::gameLogic->Save();
}

void GameController::OnQuitGameMagicMoveCardNew0731() {
    if (AutoCompleteRunning()) {
        isMagicMoving = false;
        return;
    }
    if (const auto info = AskSolver()) {
        platform::HostLog::Error(
            TextFormat::Format("OnQuitGameMagicMoveCardNew0731 info:{0}", info->ToString()));
        MagicMoveCardNew0731(false, *info, true);
        return;
    }
    // Only this fallback clears isMagicMoving itself; after a solver move
    // StopMagicMoveAnimAndOperation clears it.
    if (MagicMoveCardNew0731(false, true)) isMagicMoving = false;
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) {
        StopMagicMoveAnimAndOperation();
        return;
    }
    if (magicEndPendingStackId_ >= 0 && magicMoveAnim) {
        const int stackId = magicEndPendingStackId_;
        // The pending id is cleared before EndUse is called, so the end of a use is delivered
        // once.
        magicEndPendingStackId_ = -1;
        magicMoveAnim->EndUse(stackId);
    }
    // Checked on every return to the app, after a pending use has been ended.
    if (ShareData::gameLogic) ShareData::gameLogic->CheckForAutoCompleteButton();
}

}  // namespace Tervalo
