// Thousands of random legal actions (moves, stock touches, undos) from seeded deals in both draw modes;
// the table must stay whole and legal after every one, and undoing everything gives back the dealt table.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "platform/log/HostLog.h"
#include "support/CardTableDriver.h"

using Tervalo::Card;
using Tervalo::Stack;
using testsupport::CardTableDriver;

namespace {

struct Snapshot {
    std::vector<std::vector<std::pair<int, bool>>> piles;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    Snapshot s;
    for (int p = 0; p < 15; ++p) {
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

// Everything that must hold whenever the table is at rest.
::testing::AssertionResult TableIsWhole() {
    std::set<int> seen;
    for (int p = 0; p < 15; ++p) {
        const Stack* pile = CardTableDriver::Pile(p);
        const auto& cards = pile->GetAllCards();
        for (const Card* c : cards) {
            if (!seen.insert(c->Id).second)
                return ::testing::AssertionFailure() << "card " << c->Id << " twice";
            if (c->stack != pile)
                return ::testing::AssertionFailure() << "card " << c->Id << " names another pile";
            if (p == 14 && c->isUp) return ::testing::AssertionFailure() << "face-up stock card " << c->Id;
            if (p >= 11 && p <= 13 && !c->isUp)
                return ::testing::AssertionFailure() << "face-down waste card";
        }
        if (p <= 6 && !cards.empty()) {
            if (!cards.back()->isUp)
                return ::testing::AssertionFailure() << "tableau " << p << " top is face down";
            const int first = pile->GetFirstUpCardPos();
            for (int i = first; i + 1 < pile->GetSize(); ++i) {
                const Card* lo = cards[i];
                const Card* hi = cards[i + 1];
                if (!hi->isUp || lo->Rank != hi->Rank + 1 || lo->Color % 2 == hi->Color % 2)
                    return ::testing::AssertionFailure() << "bad run on tableau " << p << " at " << i;
            }
        }
        if (p >= 7 && p <= 10) {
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
    for (int from = 0; from <= 13; ++from) {
        Stack* pile = CardTableDriver::Pile(from);
        for (Card* c : pile->GetAllCards()) {
            if (!c->isUp) continue;
            if (from >= 7 && !c->IsTopCard()) continue;  // foundations and waste give their top card only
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
        for (int slot : {13, 12, 11})
            for (int id : CardTableDriver::Pile(slot)->GetSaveData()) p.waste.push_back(id);
        return p;
    }
    bool operator==(const PlainStock&) const = default;
};

void PlayRandomly(uint32_t seed, int drawMode, int actions, bool useFrames) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawMode));
    QuietLog log;
    CardTableDriver table;
    std::mt19937 rng(seed);
    table.Deal(Tervalo::GameLogic::ShuffledOrder(rng), drawMode);
    const Snapshot dealt = Take();
    PlainStock plain = PlainStock::OfTable();
    std::vector<PlainStock> plainBefore;  // one per undo record
    auto settle = [&] {
        if (useFrames) {
            table.Settle();
        } else {
            table.FinishMoves();
        }
    };
    for (int step = 0; step < actions && !CardTableDriver::Logic().isWin; ++step) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        const auto moves = roll < 45 ? std::vector<Candidate>{} : LegalMoves(table);
        const size_t records = CardTableDriver::Records().Count();
        const PlainStock before = plain;
        if (roll < 15 && CardTableDriver::Records().CheckCanUndo()) {
            table.Undo();
        } else if (moves.empty()) {
            table.TouchStock();
            plain.Touch(drawMode);
        } else {
            const auto& m = moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
            if (m.card->GetStackId() >= 11) {
                ASSERT_EQ(plain.waste.back(), m.card->Id) << "only the newest waste card is playable";
                plain.waste.pop_back();
            }
            table.Move(m.card, m.to);
        }
        settle();
        ASSERT_TRUE(TableIsWhole()) << "after action " << step << "\n" << Describe(Take());
        if (CardTableDriver::Logic().isWin) break;
        const size_t now = CardTableDriver::Records().Count();
        if (now > records) plainBefore.push_back(before);
        if (now < records) {
            plain = plainBefore.back();
            plainBefore.pop_back();
        }
        ASSERT_EQ(PlainStock::OfTable(), plain) << "after action " << step << "\n" << Describe(Take());
    }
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
