/*
 * Checks the JSON helper in both directions: records go through their Fields template, and lists
 * travel inside an object under the key Items. Written text is compared character by character, so
 * key order and the lack of spaces count as part of the result.
 */
#include <gtest/gtest.h>

#include "foundation/QVJsonTools.h"

using QVSdk::QVJsonTools;

namespace {
struct Prize {
    int awardType = -1;
    int number = 0;
    std::string name;
    // One template serves writing and reading: the visitor gets a key together with a reference to
    // the member, so a reader assigns only what it finds.
    template <class V>
    void Fields(V& v) {
        v("awardType", awardType);
        v("number", number);
        v("name", name);
    }
    bool operator==(const Prize&) const = default;
};
}  // namespace

TEST(QVJsonToolsTest, RecordsUseFieldNamesAsKeys) {
    const Prize p{3, 50, "Zoë"};
    const std::string json = QVJsonTools::ToJson(p);
    EXPECT_EQ(json, R"({"awardType":3,"number":50,"name":"Zoë"})");
    EXPECT_EQ(QVJsonTools::FromJson<Prize>(json), p);
    // Missing keys keep their defaults, unknown keys are ignored.
    EXPECT_EQ(QVJsonTools::FromJson<Prize>(R"({"number":2,"extra":true})"), (Prize{-1, 2, ""}));
    // The first text breaks off after the colon, the second is well formed but holds a string
    // where an int belongs; both give the same exception type.
    EXPECT_THROW(QVJsonTools::FromJson<Prize>("{\"number\":"), platform::JsonError);
    EXPECT_THROW(QVJsonTools::FromJson<Prize>(R"({"number":"two"})"), platform::JsonError);
}

TEST(QVJsonToolsTest, ArraysTravelWrappedAsItems) {
    EXPECT_EQ(QVJsonTools::FixJson("[1,2]"), R"({"Items":[1,2]})");
    EXPECT_EQ(QVJsonTools::ArrayFromJson<int>(QVJsonTools::FixJson("[1,2]")), (std::vector<int>{1, 2}));
    EXPECT_EQ(QVJsonTools::ArrayToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(QVJsonTools::ArrayToJson(std::vector<int>{4, 5}), R"({"Items":[4,5]})");

    const std::vector<Prize> prizes = {{0, 1, "a"}, {3, 100, "b"}};
    const std::string compact = QVJsonTools::ArrayToJson(prizes);
    const std::string pretty = QVJsonTools::ArrayToJson(prizes, true);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    EXPECT_EQ(QVJsonTools::ArrayFromJson<Prize>(compact), prizes);
    EXPECT_EQ(QVJsonTools::ArrayFromJson<Prize>(pretty), prizes);
    // A bare array is not the wrapper: it is refused, not read as empty.
    EXPECT_THROW(QVJsonTools::ArrayFromJson<int>("[1,2]"), platform::JsonError);
    // An object without Items reads as an empty list.
    EXPECT_TRUE(QVJsonTools::ArrayFromJson<int>("{}").empty());
}
