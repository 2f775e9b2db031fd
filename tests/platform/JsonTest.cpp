/*
 * Writes a record to JSON text and reads it back, then checks how the reader treats absent,
 * unknown and malformed input. The structs list their members through a Fields template, which
 * takes any visitor that can be called with a key and a member reference.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {
struct Inner {
    int Id = 0;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
    }
};
struct Record {
    // The defaults are not zero or empty, so a test can tell a member left alone from one that was
    // cleared.
    int Count = 5;
    float Rate = 0.5f;
    bool Flag = false;
    std::string Name = "default";
    std::vector<int> Cards;
    std::vector<Inner> Items;
    std::map<std::string, int> Table;
    std::optional<int> Maybe;
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Rate", Rate);
        v("Flag", Flag);
        v("Name", Name);
        v("Cards", Cards);
        v("Items", Items);
        v("Table", Table);
        v("Maybe", Maybe);
    }
};
}  // namespace

TEST(Json, RecordRoundTrip) {
    Record r;
    r.Count = 3;
    r.Name = "Zoë";
    r.Cards = {1, 2, 51};
    r.Items = {{7}, {8}};
    r.Table = {{"a", 1}};
    r.Maybe = 4;
    auto text = platform::WriteJson(r);
    auto back = platform::ReadJson<Record>(text);
    EXPECT_EQ(back.Count, 3);
    EXPECT_EQ(back.Name, "Zoë");
    EXPECT_EQ(back.Cards, (std::vector<int>{1, 2, 51}));
    ASSERT_EQ(back.Items.size(), 2u);
    EXPECT_EQ(back.Items[1].Id, 8);
    EXPECT_EQ(back.Table.at("a"), 1);
    EXPECT_EQ(back.Maybe, 4);
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto r = platform::ReadJson<Record>(R"({"Count": 9, "Unknown": [1, 2]})");
    EXPECT_EQ(r.Count, 9);
    EXPECT_EQ(r.Name, "default");
    EXPECT_FLOAT_EQ(r.Rate, 0.5f);
}

TEST(Json, MalformedTextAndWrongKindsThrow) {
    // In order: text cut short, no JSON at all, a list as the root, a string for a number and an
    // object for a list.
    for (const char* bad :
         {"{\"Count\": ", "not json", "[]", R"({"Count": "three"})", R"({"Cards": {"a": 1}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(platform::ReadJson<Record>(bad), platform::JsonError);
    }
}
