/*
 * Checks the typed preference layer over the process-wide PrefStore: scalars, booleans kept as
 * ints, and lists kept as comma-joined text. Set calls change memory only, while Save calls,
 * AddToUse and DeleToUse also write the file. Tests tell the two apart by opening the store again,
 * which replaces its memory with what is on disk. The fixture gives each test its own temporary
 * file, so no values carry over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using QVSdk::QVPlayerPrefs;
using Strings = std::vector<std::string>;

namespace {
class QVPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::PrefStore::Instance().Open(file()); }
    // Runs before the fixture's members are destroyed, so the store has let go of the file by the
    // time the temporary folder goes.
    void TearDown() override { platform::PrefStore::Instance().Reset(); }
    std::filesystem::path file() const { return dir / "prefs.json"; }
    // What a fresh process would read from disk.
    void Reopen() { platform::PrefStore::Instance().Open(file()); }
    testsupport::TempDir dir;
};
}  // namespace

TEST_F(QVPlayerPrefsTest, BooleansAreOneAndZeroAndOnlyOneIsTrue) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // nothing: the key is absent
        bool defaultValue;
        bool expected;
    };
    // In the rows with a stored value the default is the opposite of the expected answer, so
    // falling back to it would show. Only an absent key uses the default: a stored 2 is false even
    // when the default is true.
    const Case cases[] = {
        {"one", 1, false, true},
        {"zero", 0, true, false},
        {"two", 2, true, false},
        {"minus one", -1, true, false},
        {"absent, default true", std::nullopt, true, true},
        {"absent, default false", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the key left by the previous case; without it the absent rows would find a
        // value.
        QVPlayerPrefs::DeleAllData();
        if (c.stored) QVPlayerPrefs::SetInt("k", *c.stored);
        EXPECT_EQ(QVPlayerPrefs::GetBool("k", c.defaultValue), c.expected);
    }
    QVPlayerPrefs::SetBool("t", true);
    QVPlayerPrefs::SetBool("f", false);
    EXPECT_EQ(QVPlayerPrefs::GetInt("t", 0), 1);
    // A default of 7 proves that false was stored as 0, not left out.
    EXPECT_EQ(QVPlayerPrefs::GetInt("f", 7), 0);
}

TEST_F(QVPlayerPrefsTest, PlainValuesAndDefaults) {
    EXPECT_EQ(QVPlayerPrefs::GetInt("Coin", 5), 5);
    EXPECT_EQ(QVPlayerPrefs::GetString("Name", "none"), "none");
    EXPECT_FLOAT_EQ(QVPlayerPrefs::GetFloat("Vol", 0.5f), 0.5f);
    QVPlayerPrefs::SetInt("Coin", -3);
    QVPlayerPrefs::SetString("Name", "Zoë");
    QVPlayerPrefs::SetFloat("Vol", 0.25f);
    EXPECT_EQ(QVPlayerPrefs::GetInt("Coin", 5), -3);
    EXPECT_EQ(QVPlayerPrefs::GetString("Name", "none"), "Zoë");
    EXPECT_FLOAT_EQ(QVPlayerPrefs::GetFloat("Vol", 0.5f), 0.25f);
    EXPECT_TRUE(QVPlayerPrefs::HasKey("Coin"));
    QVPlayerPrefs::DeleteKey("Coin");
    EXPECT_FALSE(QVPlayerPrefs::HasKey("Coin"));
    QVPlayerPrefs::DeleAllData();
    EXPECT_FALSE(QVPlayerPrefs::HasKey("Name"));
}

TEST_F(QVPlayerPrefsTest, TextListsSplitAndJoinWithoutTrimmingOrEscaping) {
    struct Split {
        std::string text;
        Strings items;
    };
    // There is always one more item than there are commas, so the empty text gives one empty item
    // and "a," gives two. Spaces stay part of the item.
    const Split splits[] = {
        {"", {""}},      {"a", {"a"}},      {"a,,b", {"a", "", "b"}}, {"a, b", {"a", " b"}},
        {",", {"", ""}}, {"a,", {"a", ""}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QVPlayerPrefs::SaveToUse(c.text), c.items);
    }
    struct Join {
        Strings items;
        std::string text;
    };
    // Joining no items gives "", which splits back into one empty item, so an empty list does not
    // survive a round trip through these two calls.
    const Join joins[] = {
        {{}, ""}, {{"a"}, "a"}, {{"a", "b"}, "a,b"}, {{"", ""}, ","}, {{"a", "", "b"}, "a,,b"}};
    for (const auto& c : joins) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QVPlayerPrefs::UseToSave(c.items), c.text);
    }
}

TEST_F(QVPlayerPrefsTest, AddToUseAppendsWithoutDuplicateTestAndFlushes) {
    const Strings start = {"x"};
    EXPECT_EQ(QVPlayerPrefs::AddToUse("Bag", start, "x"), (Strings{"x", "x"}));
    EXPECT_EQ(QVPlayerPrefs::AddToUse("Empty", Strings{}, "y"), (Strings{"y"}));
    // Opening the file again drops the values held in memory, so the reads below succeed only if
    // both calls flushed.
    Reopen();
    EXPECT_EQ(QVPlayerPrefs::GetString("Bag"), "x,x");
    EXPECT_EQ(QVPlayerPrefs::GetString("Empty"), "y");
}

TEST_F(QVPlayerPrefsTest, DeleToUseRemovesTheFirstMatchInEveryFormAndFlushes) {
    struct Case {
        Strings list;
        std::string item;
        Strings rest;
        std::string stored;
    };
    // Only the first match goes: removing "a" from a, b, a leaves b, a. An item that is not found
    // leaves the list as it was, and the text is still stored.
    const Case cases[] = {
        {{"a", "b", "a"}, "a", {"b", "a"}, "b,a"},
        {{"only"}, "only", {}, ""},
        {{"a", "b"}, "c", {"a", "b"}, "a,b"},
        {{"a", "b"}, "A", {"a", "b"}, "a,b"},  // ordinal comparison
        {{"", "b"}, "", {"b"}, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Array form.
        EXPECT_EQ(QVPlayerPrefs::DeleToUse("Arr", std::span<const std::string>(c.list), c.item), c.rest);
        // List form edits the caller's list.
        Strings list = c.list;
        // Unlike the const span above, this overload takes the list by reference, so the returned
        // list and the caller's own must agree.
        EXPECT_EQ(QVPlayerPrefs::DeleToUse("List", list, c.item), c.rest);
        EXPECT_EQ(list, c.rest);
        // Text form splits first.
        EXPECT_EQ(
            QVPlayerPrefs::DeleToUse("Text", std::string_view(QVPlayerPrefs::UseToSave(c.list)), c.item),
            c.rest);
        Reopen();
        // The default tells an emptied list from a missing key: after removing "only" the key must
        // exist and hold "".
        EXPECT_EQ(QVPlayerPrefs::GetString("Arr", "absent"), c.stored);
        EXPECT_EQ(QVPlayerPrefs::GetString("List", "absent"), c.stored);
        EXPECT_EQ(QVPlayerPrefs::GetString("Text", "absent"), c.stored);
    }
}

TEST_F(QVPlayerPrefsTest, BracedItemListsAreArrays) {
    // In C++20 two string literals in braces can also initialise a std::string_view as an iterator
    // pair. The expected result holds the call to the meaning of two separate items, not the text
    // form.
    EXPECT_EQ(QVPlayerPrefs::DeleToUse("k", {"a", "b"}, "a"), (Strings{"b"}));
    EXPECT_EQ(QVPlayerPrefs::GetString("k"), "b");
    EXPECT_EQ(QVPlayerPrefs::AddToUse("k", {"a", "b"}, "c"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(QVPlayerPrefs::GetString("k"), "a,b,c");
}

TEST_F(QVPlayerPrefsTest, IntegerLists) {
    // An absent key gives no value at all, which callers can tell from a stored empty list.
    EXPECT_EQ(QVPlayerPrefs::GetInts("absent"), std::nullopt);
    struct Case {
        std::vector<int> ints;
        std::string text;
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so the
    // plain negated literal would have a wider type and narrow inside the braces.
    const Case cases[] = {
        {{3, -1, 12}, "3,-1,12"},
        {{0}, "0"},
        {{}, ""},
        {{2147483647, -2147483647 - 1}, "2147483647,-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QVPlayerPrefs::IntsToSaveString(c.ints), c.text);
        // Here the empty text means no numbers, while SaveToUse turns the same text into one empty
        // item.
        EXPECT_EQ(QVPlayerPrefs::SaveStringToInts(c.text), c.ints);
        // Round trip before any flush; the empty list comes back empty, not as a failure.
        QVPlayerPrefs::SetInts("L", c.ints);
        EXPECT_EQ(QVPlayerPrefs::GetInts("L"), c.ints);
    }
    // Each piece between commas must be a whole int in range: "," has two empty pieces, " 1" has a
    // space, and 2147483648 is one past the largest int.
    for (const char* bad : {"1,,2", "a", "1,x", " 1", "1.5", "2147483648", ",", "+-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(QVPlayerPrefs::SaveStringToInts(bad), std::invalid_argument);
        QVPlayerPrefs::SetString("Bad", bad);
        // Damaged text throws also when read through its key, so it cannot be taken for an absent
        // key or an empty list.
        EXPECT_THROW(QVPlayerPrefs::GetInts("Bad"), std::invalid_argument);
    }
}

// A Save form is on disk the moment it returns: a process killed right after keeps it. A Set form alone
// stays in memory until something flushes.
TEST_F(QVPlayerPrefsTest, SaveFormsSurviveAKilledProcessSetFormsNeedNot) {
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so each one spells out
        // the key that the next field repeats.
        void (*write)();
        const char* key;
        bool survives;
    };
    const Case cases[] = {
        {"SaveInt", [] { QVPlayerPrefs::SaveInt("k", 1); }, "k", true},
        {"SaveBool", [] { QVPlayerPrefs::SaveBool("k", true); }, "k", true},
        {"SaveString", [] { QVPlayerPrefs::SaveString("k", "v"); }, "k", true},
        {"Set then Save()",
         [] {
             QVPlayerPrefs::SetInt("k", 1);
             QVPlayerPrefs::Save();
         },
         "k", true},
        {"AddToUse", [] { QVPlayerPrefs::AddToUse("k", Strings{}, "v"); }, "k", true},
        {"DeleToUse", [] { QVPlayerPrefs::DeleToUse("k", std::string_view("a,b"), "a"); }, "k", true},
        {"SetInt", [] { QVPlayerPrefs::SetInt("k", 1); }, "k", false},
        {"SetBool", [] { QVPlayerPrefs::SetBool("k", true); }, "k", false},
        {"SetString", [] { QVPlayerPrefs::SetString("k", "v"); }, "k", false},
        {"SetFloat", [] { QVPlayerPrefs::SetFloat("k", 1); }, "k", false},
        {"SetInts", [] { QVPlayerPrefs::SetInts("k", std::vector<int>{1}); }, "k", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A key saved by the previous case would otherwise make an unsaved one look as if it had
        // survived.
        std::filesystem::remove(file());
        // The child works on its own copy of the store, so what it writes can reach the parent
        // only through the file.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::PrefStore::Instance().Open(file());
            c.write();
            // SIGKILL cannot be caught: no destructor or exit handler runs that could still flush
            // pending values.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended in another way, for example by returning normally, would prove
        // nothing about being killed.
        ASSERT_TRUE(WIFSIGNALED(status));
        Reopen();
        EXPECT_EQ(QVPlayerPrefs::HasKey(c.key), c.survives);
    }
}

// A refused write does not pass for a saved one, yet the game goes on: the value stays in memory, the store
// says the write failed, and the next save point writes it once the folder takes writes again.
TEST_F(QVPlayerPrefsTest, RefusedFlushIsRememberedAndTriedAgain) {
    // A folder where the store's temporary file should be: the write cannot happen.
    const auto blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "prefs.json.tmp");
    auto& store = platform::PrefStore::Instance();
    store.Open(blocked / "prefs.json");
    testsupport::LogCapture log;
    EXPECT_NO_THROW(QVPlayerPrefs::SaveInt("k", 1));
    EXPECT_NO_THROW(QVPlayerPrefs::SaveInt("k", 2));
    // The failed flushes do not roll memory back: the second value has replaced the first.
    EXPECT_EQ(QVPlayerPrefs::GetInt("k"), 2);
    EXPECT_TRUE(store.lastFlushFailed());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);  // said once, not at every save
    EXPECT_FALSE(std::filesystem::exists(blocked / "prefs.json"));

    // Clears the way for the store's temporary file, so the next flush can succeed with no new
    // value being set.
    std::filesystem::remove(blocked / "prefs.json.tmp");
    QVPlayerPrefs::Save();
    EXPECT_FALSE(store.lastFlushFailed());
    // A good flush clears the last result but not the record that some flush has failed.
    EXPECT_TRUE(store.anyFlushFailed());
    // Reading the file again proves that the value kept through the failures was the one written.
    store.Open(blocked / "prefs.json");
    EXPECT_EQ(QVPlayerPrefs::GetInt("k"), 2);
}

TEST_F(QVPlayerPrefsTest, KeysFromTheTableWorkAsKeys) {
    QVPlayerPrefs::SaveInt(Tervalo::PrefsKey::Scroe_seven_1, 4);
    Reopen();
    // The constant's name and its text differ: Scroe_seven_1 holds "scroe_1". Reading by the
    // literal pins the stored spelling, since a changed one would no longer find values saved
    // earlier.
    EXPECT_EQ(QVPlayerPrefs::GetInt("scroe_1", 0), 4);
}
