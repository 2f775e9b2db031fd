/*
 * Checks where layout groups place and size the children of a 500 x 300 panel, and that an
 * on-screen label is drawn and redrawn only on change. The layout tests add children and a group,
 * set the group's fields, then call RebuildImmediate before reading any position. Positions are
 * read as upper-left corners measured from the panel's own upper-left corner, so y falls below
 * zero going down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gui.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/Frames.h"

using namespace platform;

namespace {

struct LayoutFixture : ::testing::Test {
    testsupport::WorldFixtureGuard guard;
    SceneObject* panel = nullptr;
    void SetUp() override {
        panel = World::Instance().CreateObject("Panel");
        auto& rt = RectTransform::Of(*panel);
        rt.SetPivot({0, 1});  // local origin at the upper-left corner
        rt.SetSizeDelta({500, 300});
    }
    std::vector<RectTransform*> Kids(int n, Vec2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            auto& rt = RectTransform::Of(*panel->AddChild("Kid" + std::to_string(i)));
            rt.SetSizeDelta(size);
            out.push_back(&rt);
        }
        return out;
    }
    // Upper-left corner of a child in the panel's space (y down from the top is negative).
    static Vec2 TopLeft(const RectTransform& rt) {
        // The rectangle is relative to the child's pivot, so adding the local position moves its
        // corner into the panel's space whatever the pivot is.
        const Rect r = rt.rect();
        const Vec3 p = rt.localPosition();
        return {p.x + r.x, p.y + r.yMax()};
    }
};

TEST_F(LayoutFixture, RowsAndColumnsUsePaddingSpacingAndAlignment) {
    struct Case {
        bool vertical;
        TextAnchor align;
        std::vector<Vec2> corners;
    };
    // For MiddleRight the row is 3 * 60 + 2 * 10 = 200 wide and ends at 500 - 20 = 480, so it
    // starts at 280. Its height has 300 - 5 - 15 = 280 of room, so the top is 5 + (280 - 40) / 2 =
    // 125 down. For UpperCenter, x is 10 + (470 - 60) / 2 = 215.
    const Case cases[] = {
        {false, TextAnchor::UpperLeft, {{10, -5}, {80, -5}, {150, -5}}},
        {false,
         TextAnchor::MiddleRight,
         {{500 - 20 - 60 * 3 - 20, -125}, {500 - 20 - 60 * 2 - 10, -125}, {500 - 20 - 60, -125}}},
        {true, TextAnchor::UpperCenter, {{215, -5}, {215, -5 - 50}, {215, -5 - 100}}},
    };
    for (const auto& c : cases) {
        while (panel->childCount()) World::Instance().DestroyImmediate(panel->child(0));
        auto kids = Kids(3, {60, 40});
        // Only direct children take part in the layout, so this one must not shift the expected
        // corners.
        kids[1]->gameObject().AddChild("Grandchild");
        LayoutGroup* g = c.vertical ? static_cast<LayoutGroup*>(panel->AddComponent<VerticalLayoutGroup>())
                                    : static_cast<LayoutGroup*>(panel->AddComponent<HorizontalLayoutGroup>());
        auto* hv = static_cast<HorizontalOrVerticalLayoutGroup*>(g);
        hv->spacing = 10;
        // Left, right, top, bottom. The four differ so that a mix-up between sides shows in the
        // corners.
        g->padding = {10, 20, 5, 15};
        g->childAlignment = c.align;
        LayoutGroup::RebuildImmediate(*panel);
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_NEAR(TopLeft(*kids[i]).x, c.corners[i].x, 1e-3) << i;
            EXPECT_NEAR(TopLeft(*kids[i]).y, c.corners[i].y, 1e-3) << i;
        }
        World::Instance().Destroy(g);
        // Destroy takes effect with the frame, so one is stepped to have the old group gone before
        // the next case adds its own.
        testsupport::StepFrames(1);
    }
}

TEST_F(LayoutFixture, ControlledChildrenShareTheRoomAndInactiveOnesAreSkipped) {
    auto kids = Kids(3, {60, 40});
    kids[1]->gameObject().SetActive(false);
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    g->spacing = 20;
    g->childControlWidth = g->childForceExpandWidth = true;
    g->childControlHeight = true;
    LayoutGroup::RebuildImmediate(*panel);
    // Two active children share 500 - 20 = 480, so each is 240 wide. The third child then starts
    // at 240 + 20 = 260, with no gap kept for the inactive one.
    EXPECT_EQ(kids[0]->size(), (Vec2{240, 300}));
    EXPECT_NEAR(TopLeft(*kids[2]).x, 260, 1e-3);
}

TEST_F(LayoutFixture, GridsFillRowsOrColumnsFromTheirStartCorner) {
    auto kids = Kids(5, {10, 10});
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    LayoutGroup::RebuildImmediate(*panel);
    // 500 wide: four columns of 100 with 10 between.
    EXPECT_EQ(TopLeft(*kids[3]), (Vec2{330, 0}));
    // The fifth child wraps to the second row, 50 + 5 = 55 down.
    EXPECT_EQ(TopLeft(*kids[4]), (Vec2{0, -55}));
    EXPECT_EQ(kids[4]->size(), (Vec2{100, 50}));
    // Four columns need 4 * 100 + 3 * 10 = 430 and two rows need 2 * 50 + 5 = 105.
    EXPECT_EQ(g->preferredSize(), (Vec2{430, 105}));
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutGroup::RebuildImmediate(*panel);
    // With two columns filled from the right, the first child takes the column at 100 + 10 = 110
    // and the second the one at 0. The fifth opens the third row, 2 * 55 = 110 down.
    EXPECT_EQ(TopLeft(*kids[0]), (Vec2{110, 0}));
    EXPECT_EQ(TopLeft(*kids[1]), (Vec2{0, 0}));
    EXPECT_EQ(TopLeft(*kids[4]), (Vec2{110, -110}));
}

TEST_F(LayoutFixture, AFitterSizesContentToItsGroup) {
    auto kids = Kids(4, {50, 200});
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    g->spacing = 10;
    g->padding = {0, 0, 20, 20};
    panel->AddComponent<ContentSizeFitter>()->verticalFit = true;
    LayoutGroup::RebuildImmediate(*panel);
    // The sum is 870, so the fitter has to grow the panel well past its initial height of 300.
    EXPECT_EQ(RectTransform::Of(*panel).size().y, 4 * 200 + 3 * 10 + 40);
}

TEST(ImmediateGuiTest, LabelsDrawEveryFrameAboveTheCanvases) {
    testsupport::WorldFixtureGuard guard;
    auto renderer = Renderer::CreateOffscreen(300, 200);
    renderer->clearColor = Color::Black();
    auto* label = World::Instance().CreateObject("Fps")->AddComponent<ImmediateLabel>();
    label->area = {10, 10, 200, 50};
    label->text = "FPS:60.00";
    label->fontSize = 30;
    label->color = {1, 0.92156863f, 0.015686275f, 1};
    ASSERT_TRUE(renderer->RenderFrame());
    SDL_Surface* s = renderer->ReadPixels();
    int lit = 0, litLow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            // The pitch is in bytes and a pixel takes four, so pitch / 4 is the row step in
            // pixels. The red channel alone is tested: the label's is full and the black
            // background's is 0.
            const uint32_t p = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
            if (((p >> 16) & 0xff) > 200) (y < 60 ? lit : litLow)++;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(lit, 50);  // near the top: origin upper left
    EXPECT_EQ(litLow, 0);
    EXPECT_FALSE(renderer->RenderFrame());  // the same label again: nothing to draw
    label->text = "FPS:59.00";
    EXPECT_TRUE(renderer->RenderFrame());
    World::Reset();
    renderer.reset();
    Screen::Reset();
}

}  // namespace
