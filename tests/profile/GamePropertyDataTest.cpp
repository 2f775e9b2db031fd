/*
 * Checks the record of magic, hints and undos: how it is loaded and saved, and how adding or
 * spending changes the counts, the running totals and the analytics events. LoadData turns one
 * JSON text from the preferences into a record, and SaveData writes a record back as such a text.
 * The Add methods change the record in memory, so the store stays as it is until a save. One table
 * of cases drives all three Add methods through member pointers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "profile/GamePropertyData.h"
#include "profile/PetFixture.h"
#include "support/LogCapture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {
// Gives the suite its own name; the setup comes from PetFixture unchanged.
class PropInventory : public pettest::PetFixture {};

// A new player's whole record, with 2 magic and 10 each of hints and undos. It is compared byte
// for byte, so a change to a member's name, order or default has to be made here too.
constexpr const char* kNewPlayer =
    R"({"MagicPropertyState":2,"HintPropertyState":2,"UndoPropertyState":2,"HintNumber":10,"MagicNumber":2,)"
    R"("UndoNumber":10,"TotalGetMagic":0,"TotalGetHint":0,"TotalGetCancel":0,"TotalUseMagic":0,)"
    R"("TotalUseHint":0,"TotalUseCancel":0})";

TEST_F(PropInventory, LoadGivesTheStoredRecordOrANewPlayersWithStatesAlwaysNormal) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        int magic, hint, undo, totalGetHint;
        // True when a stored text is given up as a whole, which logs one error line; an absent or
        // empty text is no error.
        bool errorLine;
    };
    // Text that cannot be read as a record gives a new player's 2, 10 and 10. In a readable record
    // a missing count is 0 and not the new player's default: with only MagicNumber 5 and
    // UndoNumber 6 stored, hints read 0. Negative counts become 0, and 10000000000 is cut to
    // 2147483647.
    const Case cases[] = {
        {"first start", nullptr, 2, 10, 10, 0, false},
        {"empty text", "", 2, 10, 10, 0, false},
        {"not JSON", "{MagicNumber:4", 2, 10, 10, 0, true},
        {"JSON null", "null", 2, 10, 10, 0, true},
        {"wrong member type", R"({"MagicNumber":"four"})", 2, 10, 10, 0, true},
        {"states 0 and 1 read normal",
         R"({"MagicPropertyState":0,"HintPropertyState":1,"UndoPropertyState":0,"HintNumber":4,"MagicNumber":3,"UndoNumber":1,"TotalGetHint":7})",
         3, 4, 1, 7, false},
        {"missing member reads 0", R"({"MagicNumber":5,"UndoNumber":6})", 5, 0, 6, 0, false},
        {"negative counts read 0", R"({"MagicNumber":-3,"HintNumber":-1,"UndoNumber":2})", 0, 0, 2, 0, false},
        {"a count beyond 32 bits reads the top", R"({"MagicNumber":10000000000,"HintNumber":1})", 2147483647,
         1, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with a null text must find no key, whatever its place in the table.
        QVPlayerPrefs::DeleteKey(PrefsKey::GameData_GamePropertyData);
        if (c.stored) QVPlayerPrefs::SetString(PrefsKey::GameData_GamePropertyData, c.stored);
        testsupport::LogCapture log;
        const GamePropertyData p = GamePropertyData::LoadData();
        EXPECT_EQ(p.MagicNumber, c.magic);
        EXPECT_EQ(p.HintNumber, c.hint);
        EXPECT_EQ(p.UndoNumber, c.undo);
        EXPECT_EQ(p.TotalGetHint, c.totalGetHint);
        EXPECT_EQ(p.MagicPropertyState, 2);
        EXPECT_EQ(p.HintPropertyState, 2);
        EXPECT_EQ(p.UndoPropertyState, 2);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.errorLine ? 1u : 0u);
        if (c.errorLine) {
            EXPECT_TRUE(log.Contains("GameData_GamePropertyData"));
        }
        // A bad text stays until the next save overwrites it.
        if (c.stored) {
            EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::GameData_GamePropertyData), c.stored);
        }
    }
}

TEST_F(PropInventory, ANewPlayersRecordIsStoredByteForByte) {
    GamePropertyData::SaveData(GamePropertyData::LoadData());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::GameData_GamePropertyData), kNewPlayer);
    // The key from the first save has to go, so that the check below shows that saving
    // std::nullopt writes nothing.
    QVPlayerPrefs::DeleteKey(PrefsKey::GameData_GamePropertyData);
    GamePropertyData::SaveData(std::nullopt);
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::GameData_GamePropertyData));
}

TEST_F(PropInventory, AddsKeepTheTotalsAndReportTheMarks) {
    using Add = void (GamePropertyData::*)(int32_t);
    struct Case {
        const char* name;
        Add add;
        // Member pointers let one loop check each property's count, its total got and its total
        // used.
        int32_t GamePropertyData::*count;
        int32_t GamePropertyData::*got;
        int32_t GamePropertyData::*used;
        // A number above 0 raises the count and the total got; one below 0 lowers the count and
        // adds its size to the total used.
        int32_t startCount, startGot, startUsed, number;
        int32_t count_, got_, used_;
        std::vector<std::string> events;
    };
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    const auto magic = &GamePropertyData::AddMagic;
    const auto hint = &GamePropertyData::AddHint;
    const auto cancel = &GamePropertyData::AddCancel;
    using G = GamePropertyData;
    // An event name carries a mark and not the exact total: the seventh hint got reports 6, the
    // twelfth undo used reports 10. The marks differ by property: a total of 3 reports for magic
    // got but not for hints got. A count may go below 0, so spending an undo at 0 gives -1. At the
    // limits values stop and do not wrap: the size of kMin does not fit in 32 bits, so the total
    // used ends at kMax.
    const Case cases[] = {
        {"three hints on ten, below the first mark",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         10,
         0,
         0,
         3,
         13,
         3,
         0,
         {}},
        {"the seventh hint got reports 6",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         10,
         6,
         0,
         1,
         11,
         7,
         0,
         {"get_hint6"}},
        {"the fifty-first hint got reports nothing",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         0,
         50,
         0,
         1,
         1,
         51,
         0,
         {}},
        {"a hint spent",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         13,
         3,
         0,
         -1,
         12,
         3,
         1,
         {"use_hint1"}},
        {"zero changes nothing",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         12,
         3,
         1,
         0,
         12,
         3,
         1,
         {}},
        {"an undo spent on none goes below 0",
         cancel,
         &G::UndoNumber,
         &G::TotalGetCancel,
         &G::TotalUseCancel,
         0,
         0,
         11,
         -1,
         -1,
         0,
         12,
         {"use_cancel10"}},
        {"undos got",
         cancel,
         &G::UndoNumber,
         &G::TotalGetCancel,
         &G::TotalUseCancel,
         0,
         0,
         0,
         6,
         6,
         6,
         0,
         {"get_cancel6"}},
        {"magic got",
         magic,
         &G::MagicNumber,
         &G::TotalGetMagic,
         &G::TotalUseMagic,
         2,
         2,
         0,
         1,
         3,
         3,
         0,
         {"get_magic3"}},
        {"magic spent",
         magic,
         &G::MagicNumber,
         &G::TotalGetMagic,
         &G::TotalUseMagic,
         3,
         3,
         14,
         -1,
         2,
         3,
         15,
         {"use_magic15"}},
        {"count and total stop at the top",
         magic,
         &G::MagicNumber,
         &G::TotalGetMagic,
         &G::TotalUseMagic,
         kMax - 1,
         kMax,
         0,
         5,
         kMax,
         kMax,
         0,
         {}},
        {"the largest spend stops at the bottom",
         hint,
         &G::HintNumber,
         &G::TotalGetHint,
         &G::TotalUseHint,
         0,
         0,
         5,
         kMin,
         kMin,
         0,
         kMax,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built here and not loaded, so the three starting values come from the case alone.
        GamePropertyData p;
        p.*c.count = c.startCount;
        p.*c.got = c.startGot;
        p.*c.used = c.startUsed;
        // Sent events would otherwise gather from case to case; clearing leaves just those of the
        // next call.
        MyGameAnalytics::ClearSent();
        (p.*c.add)(c.number);
        EXPECT_EQ(p.*c.count, c.count_);
        EXPECT_EQ(p.*c.got, c.got_);
        EXPECT_EQ(p.*c.used, c.used_);
        EXPECT_EQ(Sent(), c.events);
    }
    // Memory only: the record reaches the store with the data manager's save.
    EXPECT_FALSE(QVPlayerPrefs::HasKey(PrefsKey::GameData_GamePropertyData));
}

}  // namespace
