// Thousands of random legal actions (moves, stock touches, undos) from seeded deals in both draw modes;
// the table must stay whole and legal after every one, and undoing everything gives back the dealt table.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "cardtable/rules/KlondikeRules.h"
#include "platform/log/HostLog.h"
#include "support/CardTableDriver.h"
#include "support/WandDriver.h"

using Tervalo::Card;
using Tervalo::Stack;
using testsupport::CardTableDriver;
namespace rules = Tervalo::rules;

namespace {

struct Snapshot {
    std::vector<std::vector<std::pair<int, bool>>> piles;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    Snapshot s;
    for (int p = 0; p < rules::kPiles; ++p) {
        std::vector<std::pair<int, bool>> ids;
        for (const Card* c : CardTableDriver::Pile(p)->GetAllCards()) ids.emplace_back(c->Id, c->isUp);
        s.piles.push_back(ids);
    }
    return s;
}

std::string Describe(const Snapshot& s) {
    std::ostringstream out;
    for (size_t p = 0; p < s.piles.size(); ++p) {
        out << p << ":";
        for (auto [id, up] : s.piles[p]) out << " " << id << (up ? "u" : "d");
        out << "\n";
    }
    return out.str();
}

// Everything that must hold whenever the table is at rest. A wand move may take a card from under face-up
// tableau cards, which stay where they were: after such a move the runs need not hold.
::testing::AssertionResult TableIsWhole(bool runsHold = true) {
    std::set<int> seen;
    for (int p = 0; p < rules::kPiles; ++p) {
        const Stack* pile = CardTableDriver::Pile(p);
        const auto& cards = pile->GetAllCards();
        for (const Card* c : cards) {
            if (!seen.insert(c->Id).second)
                return ::testing::AssertionFailure() << "card " << c->Id << " twice";
            if (c->stack != pile)
                return ::testing::AssertionFailure() << "card " << c->Id << " names another pile";
            if (rules::IsStock(p) && c->isUp)
                return ::testing::AssertionFailure() << "face-up stock card " << c->Id;
            if (rules::IsWaste(p) && !c->isUp) return ::testing::AssertionFailure() << "face-down waste card";
        }
        if (rules::IsTableau(p) && !cards.empty()) {
            if (!cards.back()->isUp)
                return ::testing::AssertionFailure() << "tableau " << p << " top is face down";
            const int first = pile->GetFirstUpCardPos();
            for (int i = first; runsHold && i + 1 < pile->GetSize(); ++i) {
                const Card* lo = cards[i];
                const Card* hi = cards[i + 1];
                if (!hi->isUp || lo->Rank != hi->Rank + 1 || lo->Color % 2 == hi->Color % 2)
                    return ::testing::AssertionFailure() << "bad run on tableau " << p << " at " << i;
            }
        }
        if (rules::IsFoundation(p)) {
            for (int i = 0; i < pile->GetSize(); ++i)
                if (cards[i]->Rank != i + 1 || cards[i]->Color != cards[0]->Color || !cards[i]->isUp)
                    return ::testing::AssertionFailure() << "bad foundation " << p;
        }
    }
    if (seen.size() != 52) return ::testing::AssertionFailure() << seen.size() << " cards on the piles";
    if (CardTableDriver::Score().GetScore() < 0) return ::testing::AssertionFailure() << "negative score";
    return ::testing::AssertionSuccess();
}

struct Candidate {
    Card* card;
    Stack* to;
};

std::vector<Candidate> LegalMoves(CardTableDriver& table) {
    std::vector<Candidate> out;
    for (int from = 0; from < rules::kStock; ++from) {
        Stack* pile = CardTableDriver::Pile(from);
        for (Card* c : pile->GetAllCards()) {
            if (!c->isUp) continue;
            if (!rules::IsTableau(from) && !c->IsTopCard())
                continue;  // foundations and waste give their top card only
            for (Stack* to : table.LegalTargets(c)) out.push_back({c, to});
        }
    }
    return out;
}

// The trace lines of thousands of moves are not worth printing; error lines are counted instead.
struct QuietLog {
    QuietLog() {
        platform::HostLog::SetStderr(false);
        platform::HostLog::SetCapture([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~QuietLog() {
        platform::HostLog::SetCapture(nullptr);
        platform::HostLog::SetStderr(true);
    }
    std::vector<std::string> errors;
};

// Stock and waste as plain Klondike keeps them: one waste pile, the newest card on top. The three waste
// slots must always read as this pile (13, then 12, then 11, each bottom to top), which is what lets a
// solver's plain model be replayed on the table.
struct PlainStock {
    std::vector<int> stock;  // bottom to top
    std::vector<int> waste;  // bottom to top
    void Touch(int drawMode) {
        if (stock.empty()) {
            stock.assign(waste.rbegin(), waste.rend());
            waste.clear();
            return;
        }
        for (int i = 0; i < drawMode && !stock.empty(); ++i) {
            waste.push_back(stock.back());
            stock.pop_back();
        }
    }
    static PlainStock OfTable() {
        PlainStock p;
        p.stock = CardTableDriver::Pile(14)->GetSaveData();
        for (int slot = rules::kWasteOldest; slot >= rules::kWasteNewest; --slot)
            for (int id : CardTableDriver::Pile(slot)->GetSaveData()) p.waste.push_back(id);
        return p;
    }
    bool operator==(const PlainStock&) const = default;
};

std::string Tokens(std::vector<std::string> tokens) {
    std::sort(tokens.begin(), tokens.end());
    std::string out;
    for (const auto& t : tokens) out += t + " ";
    return out;
}

// One random action of the player (an undo, a stock touch or a legal move), the table checked after it, the
// plain stock model following it and the rules core playing the same action: the core must offer the same
// moves and end on the same table.
struct RandomPlayer {
    RandomPlayer(CardTableDriver& t, std::mt19937& r, int mode, bool frames)
        : table(t), rng(r), drawMode(mode), useFrames(frames) {}

    CardTableDriver& table;
    std::mt19937& rng;
    int drawMode;
    bool useFrames;
    PlainStock plain = PlainStock::OfTable();
    std::vector<PlainStock> plainBefore;  // one per undo record
    rules::Table core = Tervalo::CardGame::CurrentTable(drawMode);
    std::vector<rules::Undo> coreBefore;  // one per undo record
    bool runsHold = true;

    void Resync() {
        plain = PlainStock::OfTable();
        plainBefore.clear();
        core = Tervalo::CardGame::CurrentTable(drawMode);
        coreBefore.clear();
    }

    void Act(int roll, int step) {
        const auto moves = roll < 45 ? std::vector<Candidate>{} : LegalMoves(table);
        const size_t records = CardTableDriver::Records().Count();
        const PlainStock before = plain;
        if (!moves.empty() && runsHold) {
            std::vector<std::string> scene, byCore;
            for (const auto& m : moves)
                scene.push_back(rules::Move::Cards(m.card->GetStackId(),
                                                   m.card->stack->GetIndexOfCard(m.card), m.to->Id())
                                    .ToString());
            for (const auto& m : rules::LegalMoves(core))
                if (!m.IsTouch()) byCore.push_back(m.ToString());
            ASSERT_EQ(Tokens(scene), Tokens(byCore)) << "legal moves at action " << step << "\n"
                                                     << core.ToString();
        }
        std::optional<rules::Undo> coreUndo;
        if (roll < 15 && CardTableDriver::Records().CheckCanUndo()) {
            table.Undo();
        } else if (moves.empty()) {
            if (runsHold && rules::Legal(core, rules::Move::Touch()))
                coreUndo = rules::Apply(core, rules::Move::Touch());
            table.TouchStock();
            plain.Touch(drawMode);
        } else {
            const auto& m = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
            if (rules::IsWaste(m.card->GetStackId())) {
                ASSERT_EQ(plain.waste.back(), m.card->Id) << "only the newest waste card is playable";
                plain.waste.pop_back();
            }
            if (runsHold)
                coreUndo =
                    rules::Apply(core, rules::Move::Cards(m.card->GetStackId(),
                                                          m.card->stack->GetIndexOfCard(m.card), m.to->Id()));
            table.Move(m.card, m.to);
        }
        if (useFrames) {
            table.Settle();
        } else {
            table.FinishMoves();
        }
        ASSERT_TRUE(TableIsWhole(runsHold)) << "after action " << step << "\n" << Describe(Take());
        const size_t now = CardTableDriver::Records().Count();
        if (!runsHold) {
            core = Tervalo::CardGame::CurrentTable(drawMode);  // a wand move left runs the rules never make
        } else {
            if (now > records) {
                ASSERT_TRUE(coreUndo) << "the core refused what the table did at action " << step;
                coreBefore.push_back(*coreUndo);
            }
            if (now < records) {
                ASSERT_FALSE(coreBefore.empty());
                rules::Revert(core, coreBefore.back());
                coreBefore.pop_back();
            }
            ASSERT_EQ(Tervalo::CardGame::CurrentTable(drawMode), core)
                << "after action " << step << "\ntable:\n"
                << Describe(Take()) << "core:\n"
                << core.ToString();
        }
        if (now > records) plainBefore.push_back(before);
        if (CardTableDriver::Logic().isWin) return;
        if (now < records) {
            plain = plainBefore.back();
            plainBefore.pop_back();
        }
        ASSERT_EQ(PlainStock::OfTable(), plain) << "after action " << step << "\n" << Describe(Take());
    }
};

void PlayRandomly(uint32_t seed, int drawMode, int actions, bool useFrames) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawMode));
    QuietLog log;
    CardTableDriver table;
    std::mt19937 rng(seed);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), drawMode);
    const Snapshot dealt = Take();
    RandomPlayer player(table, rng, drawMode, useFrames);
    for (int step = 0; step < actions && !CardTableDriver::Logic().isWin; ++step) {
        player.Act(std::uniform_int_distribution<int>(0, 99)(rng), step);
        if (::testing::Test::HasFatalFailure()) return;
    }
    auto settle = [&] {
        if (useFrames) {
            table.Settle();
        } else {
            table.FinishMoves();
        }
    };
    if (CardTableDriver::Logic().isWin) return;  // a win clears the history
    while (CardTableDriver::Records().CheckCanUndo()) {
        table.Undo();
        settle();
        ASSERT_TRUE(TableIsWhole());
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(Take(), dealt) << "now:\n" << Describe(Take()) << "dealt:\n" << Describe(dealt);
}

}  // namespace

TEST(RandomPlayTest, DrawOneStaysLegalAndUndoesToTheDeal) {
    // Most games end their tweens at once; the first steps the clock through every tween.
    for (uint32_t seed = 1; seed <= 6; ++seed) PlayRandomly(seed, 1, 250, seed == 1);
}

TEST(RandomPlayTest, DrawThreeStaysLegalAndUndoesToTheDeal) {
    for (uint32_t seed = 101; seed <= 106; ++seed) PlayRandomly(seed, 3, 250, seed == 101);
}

namespace {

// Random play with wand uses among the moves, some of them cut short by a pause in a random phase. After
// every wand use the table must be whole, the use over, exactly one wand spent, the history empty and
// every card shown; play goes on from there.
void PlayRandomlyWithWand(uint32_t seed, int drawMode, int actions) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawMode));
    QuietLog log;
    CardTableDriver table;
    testsupport::WandDriver wand(table);
    std::mt19937 rng(seed);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), drawMode);
    RandomPlayer player(table, rng, drawMode, false);
    int wandUses = 0;
    for (int step = 0; step < actions && !CardTableDriver::Logic().isWin; ++step) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll >= 8) {
            player.Act(roll, step);
            if (::testing::Test::HasFatalFailure()) return;
            continue;
        }
        const int spent = wand.Count(Tervalo::MsgType::UI_Menu_UseMagicRefreshData);
        wand.Use();
        ASSERT_TRUE(wand.Controller().IsMagicMoving()) << "a use in play is accepted";
        if (roll < 4) {
            wand.Step(std::uniform_int_distribution<int>(0, 170)(rng));
            wand.Pause();
        }
        wand.RunToEnd();
        ++wandUses;
        const auto end = wand.Last(Tervalo::MsgType::Game_Card_Move);
        ASSERT_TRUE(end && end->isMagic) << "the use ended with its report";
        EXPECT_EQ(wand.Count(Tervalo::MsgType::UI_Menu_UseMagicRefreshData), spent + 1);
        EXPECT_FALSE(wand.Controller().IsMagicMoving());
        EXPECT_FALSE(CardTableDriver::Records().CheckCanUndo());
        EXPECT_TRUE(wand.AtRest());
        for (int id = 0; id < 52; ++id) ASSERT_TRUE(CardTableDriver::CardAt(id)->IsShown()) << "card " << id;
        if (player.runsHold && !TableIsWhole()) player.runsHold = false;
        ASSERT_TRUE(TableIsWhole(player.runsHold)) << "after wand use " << wandUses << "\n"
                                                   << Describe(Take());
        wand.posted.clear();
        // The wand takes its card from anywhere in the waste and stock; the models start again from the
        // table.
        player.Resync();
    }
    EXPECT_GT(wandUses, 0);
    // A pause before the card moved makes the move at once and names it on the error log.
    std::erase_if(log.errors,
                  [](const std::string& e) { return e.starts_with("OnQuitGameMagicMoveCardNew0731 info:"); });
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace

TEST(RandomPlayTest, WandUsesAmongRandomPlayKeepTheTableWhole) {
    for (uint32_t seed = 201; seed <= 202; ++seed) PlayRandomlyWithWand(seed, 1, 160);
    for (uint32_t seed = 301; seed <= 302; ++seed) PlayRandomlyWithWand(seed, 3, 160);
}
