#pragma once
// A Klondike table built and played headless on the fixed clock, for tests and move replays.
//
//   testsupport::CardTableDriver table;        // builds the table (portrait unless told)
//   table.Deal(order, 1);                      // 52 ids, first id at the stock's bottom; runs the deal
//   table.Move(card, pile);                    // the player's drop or tap, as the pointer input makes it
//   table.TouchStock();                        // the player's press on the stock
//   table.Settle();                            // steps frames until every card is at rest
//   table.FinishMoves();                       // or: ends every running tween now
#include <filesystem>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameScore.h"
#include "cardtable/Klondike.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Piles.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace testsupport {

class CardTableDriver {
public:
    explicit CardTableDriver(bool landscape = false, int screenWidth = 1080, int screenHeight = 1920) {
        platform::PrefStore::Instance().Open(dir_ / "prefs.json");
        platform::Screen::SetSize(screenWidth, screenHeight);
        Tervalo::ShareData::Clear();
        Tervalo::TableDoors::Install();
        Tervalo::UIRetry::shownCount = 0;
        auto* root = platform::World::Instance().CreateObject("GameRoot");
        manager = root->AddComponent<Tervalo::GameManager>();
        controller = root->AddChild("GameTable")->AddComponent<Tervalo::GameController>();
        manager->gameController = controller;
        controller->Init(landscape);
        StepFrames(1);  // the bus's deferred registrations join
    }
    ~CardTableDriver() {
        Tervalo::ShareData::Clear();
        platform::PrefStore::Instance().Reset();
        platform::Screen::Reset();
    }
    CardTableDriver(const CardTableDriver&) = delete;
    CardTableDriver& operator=(const CardTableDriver&) = delete;

    static Tervalo::Card* CardAt(int id) { return Tervalo::ShareData::CardAt(id); }
    static Tervalo::Stack* Pile(int id) { return Tervalo::ShareData::StackAt(id); }
    static Tervalo::Klondike& Rules() {
        return static_cast<Tervalo::Klondike&>(*Tervalo::ShareData::currentGame);
    }
    static Tervalo::GameScore& Score() { return *Tervalo::ShareData::gameScore; }
    static Tervalo::RecordList& Records() { return *Tervalo::ShareData::recordList; }
    static Tervalo::GameLogic& Logic() { return *Tervalo::ShareData::gameLogic; }

    // Lays out a deal and runs the deal routine to its end.
    void Deal(const std::vector<int>& order, int drawMode) {
        Logic().NewDeal(order, drawMode);
        for (int i = 0; i < 600 && Logic().GetGameState() != Tervalo::GameState::Playing; ++i) StepFrames(1);
        Settle();
    }

    // Empties every pile and puts the listed cards on them bottom to top, faces as given, without a deal.
    struct Placed {
        int pile;
        std::vector<int> ids;
        int faceDown = 0;  // how many of the lowest cards lie face down
    };
    static void Arrange(const std::vector<Placed>& piles, int drawMode = 1) {
        for (auto* s : Tervalo::ShareData::stacks) s->Reset();
        for (auto* c : Tervalo::ShareData::cards) {
            c->stack = nullptr;
            c->Show(false);
        }
        for (const auto& p : piles) {
            for (size_t i = 0; i < p.ids.size(); ++i) {
                auto* c = CardAt(p.ids[i]);
                c->Show(true);
                Pile(p.pile)->AddCard(c);
                if (p.pile < Tervalo::rules::kWasteNewest) c->Flip(static_cast<int>(i) >= p.faceDown, false);
            }
        }
        Tervalo::ShareData::UpdateStackSpacing();
        QVSdk::QVPlayerPrefs::SetInt(Tervalo::PrefsKey::GameData_Difficulty, drawMode);
        Logic().isWin = false;
        Logic().SetGameState(Tervalo::GameState::Playing);
        Score().Reset();
        Records().ResetNotRefreshUI();
    }

    // The player's drop or tap of a card (and the cards above it) onto a pile.
    void Move(Tervalo::Card* card, Tervalo::Stack* destination) {
        auto& moving = *Tervalo::ShareData::movingCards;
        moving.Reset();
        moving.Add(card);
        manager->isCardMoving = true;
        moving.MoveToDestination(destination, true);
        Score().AddStep();
    }
    // The piles 0 to 10 that would take the card (with the cards above it) from the player.
    std::vector<Tervalo::Stack*> LegalTargets(Tervalo::Card* card) {
        std::vector<Tervalo::Stack*> out;
        if (!card->isUp || !Rules().AddCardToMovementTest(*card)) return out;
        auto& moving = *Tervalo::ShareData::movingCards;
        moving.Reset();
        moving.Add(card);
        for (int id = Tervalo::rules::kFirstTableau; id <= Tervalo::rules::kLastFoundation; ++id)
            if (id != card->GetStackId() && card->Test(*Pile(id))) out.push_back(Pile(id));
        moving.Reset();
        return out;
    }
    bool Legal(Tervalo::Card* card, Tervalo::Stack* destination) {
        for (auto* s : LegalTargets(card))
            if (s == destination) return true;
        return false;
    }

    // The player's press on the stock.
    int TouchStock() {
        Tervalo::ShareData::movingCards->Reset();
        const int result = Rules().MainStackTouch();
        if (result != 0) {
            Tervalo::EventManager::Instance().PostMessage(Tervalo::MsgType::Game_Card_Move);
            Score().AddStep();
            controller->moveRecoveryZoneCombTime = 0;
        }
        return result;
    }

    // The player's undo request through the menu.
    void Undo() { Tervalo::EventManager::Instance().PostMessage(Tervalo::MsgType::UI_Menu_Undo); }

    void Settle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && controller->IsCardMoving(); ++i) StepFrames(1);
    }
    void FinishMoves() { Tervalo::ShareData::FinishAllMoves(); }

    Tervalo::GameManager* manager = nullptr;
    Tervalo::GameController* controller = nullptr;

private:
    WorldFixtureGuard world_;
    TempDir dir_;
};

// Short names for the cases of the table's tests.
namespace table {
inline Tervalo::Card* C(int id) {
    return Tervalo::ShareData::CardAt(id);
}
inline Tervalo::Stack* P(int id) {
    return Tervalo::ShareData::StackAt(id);
}
inline std::vector<int> Ids(int pile) {
    return P(pile)->GetSaveData();
}
// The deck in id order: as a deal order, the clubs lie at the bottom of the stock.
inline std::vector<int> IdOrder() {
    std::vector<int> ids(52);
    for (int i = 0; i < 52; ++i) ids[i] = i;
    return ids;
}
// Card ids by suit and rank (1 ace ... 13 king): clubs 0-12, hearts 13-25, spades 26-38, diamonds 39-51.
constexpr int Clubs(int rank) {
    return rank - 1;
}
constexpr int Hearts(int rank) {
    return 12 + rank;
}
constexpr int Spades(int rank) {
    return 25 + rank;
}
constexpr int Diamonds(int rank) {
    return 38 + rank;
}
}  // namespace table

}  // namespace testsupport
