// The whole table stays inside the window whatever its shape, and the pointer still lands where it looks.
#include <gtest/gtest.h>

#include <string>

#include "platform/log/HostLog.h"
#include "support/GameSceneDriver.h"

using testsupport::GameSceneDriver;

namespace {

// The game is built at the start size and then resized to w by h. Rows where both sizes agree test
// the layout a window starts with.
struct Shape {
    const char* name;
    int startW, startH;  // the window at start
    int setting;         // 0 portrait, 1 landscape, 2 follow the device
    int w, h;            // the window afterwards
};

// Allows half a pixel over each edge, so float rounding does not fail a rectangle that touches the
// border: in a window 540 wide, x may run from -0.5 to 540.5.
bool Inside(const platform::Rect& r, int w, int h) {
    constexpr float slack = 0.5f;
    return r.x >= -slack && r.y >= -slack && r.xMax() <= w + slack && r.yMax() <= h + slack;
}

std::string Describe(const platform::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

class WindowShapesTest : public ::testing::TestWithParam<Shape> {};

// Resizes after the game is built, then lets frames pass and the cards settle before measuring;
// positions read earlier could still be on their way.
TEST_P(WindowShapesTest, EveryPileIsInsideTheWindowAndItsTopCardTakesTheClick) {
    platform::HostLog::SetStderr(false);
    const Shape& c = GetParam();
    GameSceneDriver game(c.startW, c.startH, false, 1, c.setting);
    platform::Screen::SetSize(c.w, c.h);
    testsupport::StepFrames(6);
    game.Settle();

    // All 15 piles are checked, the stock being number 14. Every card is measured, not only the
    // top one, since a long fan could leave the window at its far end.
    for (int p = 0; p < 15; ++p) {
        SCOPED_TRACE("pile " + std::to_string(p));
        const Tervalo::Stack* pile = game.P(p);
        const platform::Rect pr = GameSceneDriver::ScreenRect(pile->Rect());
        EXPECT_TRUE(Inside(pr, c.w, c.h)) << Describe(pr);
        for (int i = 0; i < pile->GetSize(); ++i) {
            const platform::Rect cr = GameSceneDriver::ScreenRect(pile->GetCard(i)->Rect());
            EXPECT_TRUE(Inside(cr, c.w, c.h)) << "card " << i << " at " << Describe(cr);
        }
        const Tervalo::Card* top = pile->GetTopCard();
        // An empty pile has no card to click, but its own rectangle has been checked by now.
        if (!top) continue;
        const platform::Vec2 at = GameSceneDriver::ScreenRect(top->Rect()).center();
        const Tervalo::Card* hit = nullptr;
        // The ray may hit a child of the card, so the search climbs the parents to the first
        // object with a Card. It stays null if there is none, which fails the comparison below.
        for (auto* o = platform::EventSystem::RaycastTop(at); o && !hit; o = o->parent())
            hit = o->GetComponent<Tervalo::Card>();
        EXPECT_EQ(hit, top) << "a click at " << at.x << "," << at.y;
    }

    // A real click on the stock draws.
    const int stock = game.P(14)->GetSize();
    // Tests the pointer through the whole input path: one tap must take exactly one card off the
    // stock.
    game.Tap(game.PilePoint(game.P(14)));
    game.Settle();
    EXPECT_EQ(game.P(14)->GetSize(), stock - 1);
}

const Shape kShapes[] = {
    {"TallToShortUpright", 540, 960, 0, 540, 700},
    {"TallToWideUpright", 540, 960, 0, 700, 900},
    {"TallToSquare", 540, 960, 0, 1000, 1000},
    {"TallToFlatStrip", 540, 960, 0, 1920, 600},
    {"TallToNarrowStrip", 540, 960, 0, 600, 1920},
    {"StartsShortUpright", 540, 700, 0, 540, 700},
    {"StartsSquare", 1000, 1000, 0, 1000, 1000},
    {"StartsNarrowStrip", 600, 1920, 0, 600, 1920},
    {"LandscapeStartsFlatStrip", 1920, 600, 1, 1920, 600},
    {"LandscapeNarrowed", 960, 540, 1, 700, 540},
    {"LandscapeToSquare", 960, 540, 1, 1000, 1000},
    {"LandscapeToNarrowStrip", 960, 540, 1, 600, 1920},
    {"FollowingTheDeviceToFlatStrip", 540, 960, 2, 1920, 600},
    {"FollowingTheDeviceToSquare", 960, 540, 2, 1000, 1000},
};

// The row's name becomes part of the test's name, so gtest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
