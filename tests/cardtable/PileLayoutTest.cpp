/*
 * Compares pile positions with fixed numbers for portrait and landscape, for both hands and for a
 * taller screen. Building a CardTableDriver lays the table out once; after the stored hand setting
 * changes, the controller's Layout must run again before the piles are read. Piles 0 to 6 are the
 * columns, 7 to 10 the foundations, 11 to 13 the waste slots and 14 the stock. Positions are
 * measured from the middle of the screen, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;
using Tervalo::Stack;

namespace {

struct Spot {
    int pile;
    float x, y;
    Stack::Type type;
};

void ExpectSpots(const std::vector<Spot>& spots) {
    for (const auto& s : spots) {
        SCOPED_TRACE("pile " + std::to_string(s.pile));
        EXPECT_FLOAT_EQ(P(s.pile)->LocalPosition().x, s.x);
        EXPECT_FLOAT_EQ(P(s.pile)->LocalPosition().y, s.y);
        EXPECT_EQ(P(s.pile)->GetStackType(), s.type);
    }
}

// Slot 11, the newest waste card, is drawn over slot 12 and slot 12 over slot 13.
void ExpectWasteDrawOrder() {
    EXPECT_GT(P(11)->gameObject().siblingIndex(), P(12)->gameObject().siblingIndex());
    EXPECT_GT(P(12)->gameObject().siblingIndex(), P(13)->gameObject().siblingIndex());
}

using T = Stack::Type;
}  // namespace

TEST(PileLayoutTest, PortraitRightAndLeftHanded) {
    CardTableDriver table;
    // A 1080-wide table: cards 154 x 197, no gap, columns 154 apart.
    EXPECT_EQ(Tervalo::Card::width, 154);
    EXPECT_EQ(Tervalo::Card::height, 197);
    EXPECT_FLOAT_EQ(Tervalo::Card::scale, 1.54f);
    // Seven cards of 154 fill 1078 of the 1080 units, so no whole unit is left for a gap.
    EXPECT_EQ(CardTableDriver::Rules().SetUpHorizontalSpacing(false, 7, 8), 0);
    // Columns sit at multiples of 154: -3 * 154 = -462 for the first, 0 for the fourth. The waste
    // slots step by 51, a third of a card, so the cards in them overlap.
    ExpectSpots({{14, 462, 672, T::Main},
                 {7, -462, 672, T::Foundation},
                 {10, 0, 672, T::Foundation},
                 {11, 308, 672, T::Discard},
                 {12, 257, 672, T::Discard},
                 {13, 206, 672, T::Discard},
                 {0, -462, 425, T::Tableau},
                 {6, 462, 425, T::Tableau}});
    ExpectWasteDrawOrder();
    EXPECT_EQ(P(3)->LayoutSize(), (platform::Vec2{154, 197}));
    EXPECT_EQ(P(3)->BgImageScale(), (platform::Vec3{1.54f, 1.54f, 1}));
    EXPECT_EQ(C(30)->Rect().localScale(), (platform::Vec3{1.54f, 1.54f, 1}));

    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_LeftHand_1, true);
    table.controller->Layout(false);
    // Stock and foundations change sides, the columns stay. The waste moves over but keeps its
    // direction: slot 11 is still the rightmost, so the newest card covers its neighbours from the
    // same side.
    ExpectSpots({{14, -462, 672, T::Main},
                 {7, 462, 672, T::Foundation},
                 {10, 0, 672, T::Foundation},
                 {11, -206, 672, T::Discard},
                 {12, -257, 672, T::Discard},
                 {13, -308, 672, T::Discard},
                 {0, -462, 425, T::Tableau},
                 {6, 462, 425, T::Tableau}});
    ExpectWasteDrawOrder();
}

TEST(PileLayoutTest, LandscapeRightAndLeftHanded) {
    CardTableDriver table(true);
    EXPECT_EQ(Tervalo::Card::width, 147);
    EXPECT_EQ(Tervalo::Card::height, 188);
    // Here the foundations form a column with steps of 188 + 20 = 208, and the tableau steps by
    // (426 + 606) / 6 = 172, a card of 147 and a gap of 25.
    ExpectSpots({{14, 727, 33, T::Main},
                 {11, 727, 251, T::Discard},
                 {12, 678, 251, T::Discard},
                 {13, 629, 251, T::Discard},
                 {7, -827, 416, T::Foundation},
                 {8, -827, 208, T::Foundation},
                 {10, -827, -208, T::Foundation},
                 {0, -606, 416, T::Tableau},
                 {6, 426, 416, T::Tableau}});
    ExpectWasteDrawOrder();
    EXPECT_FLOAT_EQ(Stack::defaultFaceDownSpacing, 10);

    QVSdk::QVPlayerPrefs::SetBool(Tervalo::PrefsKey::Setting_LeftHand_1, true);
    table.controller->Layout(true);
    // The tableau shifts right by 180 to make room for the stock, with column 0 still leftmost.
    ExpectSpots({{14, -727, 33, T::Main},
                 {11, -629, 251, T::Discard},
                 {13, -727, 251, T::Discard},
                 {7, 827, 416, T::Foundation},
                 {0, -426, 416, T::Tableau},
                 {6, 606, 416, T::Tableau}});
    ExpectWasteDrawOrder();
}

TEST(PileLayoutTest, ATallScreenPutsThePortraitRowsThreeMarginsLower) {
    float belowTop1920 = 0;
    {
        // Kept in its own scope so that this table is gone before the tall one is built.
        CardTableDriver table;
        belowTop1920 = 1920 / 2 - P(0)->LocalPosition().y;
    }
    CardTableDriver tall(false, 1080, 2400);
    EXPECT_EQ(Tervalo::ShareData::GetReferenceScreenHeight(), 2400);
    // The first row lies 960 - 425 = 535 below the top at 1920, and must lie 580 below it at 2400,
    // so y becomes 620.
    EXPECT_FLOAT_EQ(2400 / 2 - P(0)->LocalPosition().y - belowTop1920, 45);
    // The stock row is 425 - 672 = -247 from the first row, so 288 below the top becomes 333.
    EXPECT_FLOAT_EQ(2400 / 2 - P(14)->LocalPosition().y - (belowTop1920 + (425 - 672)), 45);
}
