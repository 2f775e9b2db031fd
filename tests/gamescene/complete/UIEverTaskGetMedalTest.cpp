/*
 * Sends the medal on its flight from the template's place to a requested end point and checks the
 * path, the landing and the close. The fixture shows the view through the UI manager with a
 * std::any payload, and the tests step 90 frames, the whole flight, or parts of it while reading
 * the medal's position. Landing moves the medal to the end, runs the callback once and closes the
 * view, all by the 90th frame. The same view object is shown again within a test, so each show
 * must start from a fresh state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "gamescene/complete/UIEverTaskGetMedal.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "support/PhoneScreen.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using Request = UIEverTaskGetMedal::UIEverTaskGetMedalData;

namespace {

constexpr int kFlightFrames = 90;  // 1.5 s

// Leaves z out, so it is the distance as seen on the screen plane.
double Distance(platform::Vec3 a, platform::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class MedalFlyInTest : public ::testing::Test {
protected:
    explicit MedalFlyInTest(bool landscape = false) : phone(scene, landscape) {}
    // Takes any payload so that a test can also pass one of the wrong type; the cast gives null if
    // another kind of view comes back.
    UIEverTaskGetMedal* Show(std::any data) {
        return dynamic_cast<UIEverTaskGetMedal*>(
            scene.manager->Show(UIEverTaskGetMedal::kViewName, std::move(data)));
    }
    static platform::Vec3 MedalAt(UIEverTaskGetMedal& v) {
        return platform::RectTransform::Of(*v.MedalTrans).position();
    }

    testsupport::ScreenScene scene;
    testsupport::PhoneScreen phone;
};

TEST_F(MedalFlyInTest, FliesThroughTheWaypointsToTheEndThenCallsBackOnceAndCloses) {
    int called = 0;
    const platform::Vec3 end{300, 1500, 0};
    auto* v = Show(Request{end, [&] { ++called; }});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetUIType(), QVSdk::UIType::PopUp);
    const platform::Vec3 start = v->startPos;
    EXPECT_LT(Distance(MedalAt(*v), start), 1.0);
    // Catmull-Rom through the points: the medal passes close to each waypoint on its way.
    std::vector<double> nearest(v->Points.size(), 1e9);
    // Steps frames 1 to 89 and keeps the smallest distance seen to each waypoint. Positions are
    // sampled once a frame, so the medal may pass a waypoint between two samples, which is why the
    // limit is 40 and not near zero.
    for (int f = 1; f < kFlightFrames; ++f) {
        testsupport::StepFrames(1);
        for (size_t i = 0; i < v->Points.size(); ++i)
            nearest[i] = std::min(
                nearest[i], Distance(MedalAt(*v), platform::RectTransform::Of(*v->Points[i]).position()));
    }
    for (double d : nearest) EXPECT_LT(d, 40.0);
    EXPECT_EQ(called, 0) << "still a frame before landing";
    EXPECT_TRUE(v->gameObject().activeSelf());
    testsupport::StepFrames(1);
    EXPECT_EQ(called, 1);
    EXPECT_LT(Distance(MedalAt(*v), end), 1.0);
    EXPECT_FALSE(v->gameObject().activeSelf());
    // Half a second more shows that nothing left over from the flight calls back a second time.
    testsupport::StepFrames(30);
    EXPECT_EQ(called, 1);

    // Every show starts again from the template's place.
    ASSERT_EQ(Show(Request{end, nullptr}), v);
    EXPECT_LT(Distance(MedalAt(*v), start), 1.0);
    testsupport::StepFrames(kFlightFrames);
    EXPECT_FALSE(v->gameObject().activeSelf()) << "no callback: it closes all the same";
}

TEST_F(MedalFlyInTest, WithoutARequestItClosesAtOnce) {
    // An int is not a Request, so the view has no end point to fly to and must close within Show
    // itself.
    auto* v = Show(42);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->gameObject().activeSelf());
    EXPECT_FALSE(v->IsFlying());
}

TEST_F(MedalFlyInTest, WithoutWaypointsTheMedalGoesStraightToTheEnd) {
    auto* v = Show(Request{{540, 1700, 0}, nullptr});
    ASSERT_TRUE(v);
    // The first show only serves to get the view, whose waypoints can then be emptied before the
    // show under test.
    v->Hide();
    v->Points.clear();
    const platform::Vec3 end{540, 1700, 0};
    ASSERT_EQ(Show(Request{end, nullptr}), v);
    const platform::Vec3 start = v->startPos;
    testsupport::StepFrames(kFlightFrames / 2);
    const platform::Vec3 at = MedalAt(*v);
    // On the line from the start to the end.
    const double cross = (end.x - start.x) * (at.y - start.y) - (end.y - start.y) * (at.x - start.x);
    // The cross product divided by the line's length is the medal's perpendicular distance from
    // the line, here under one unit.
    EXPECT_LT(std::abs(cross) / Distance(start, end), 1.0);
}

TEST_F(MedalFlyInTest, TheStartIsTakenAgainAfterAnOrientationChange) {
    auto* v = Show(Request{{0, 0, 0}, nullptr});
    ASSERT_TRUE(v);
    // One frame past the landing, so the view has closed before the layout changes.
    testsupport::StepFrames(kFlightFrames + 1);
    const platform::Vec3 portrait = v->startPos;
    // The screen size, the canvas resolution and the layout change before the manager is told, so
    // the next show reads the template's place from the finished landscape layout.
    platform::Screen::SetSize(1920, 1080);
    scene.canvas->referenceResolution = {1920, 1080};
    scene.canvas->UpdateLayout();
    scene.manager->ChangeUIOrientation(true);
    ASSERT_EQ(Show(Request{{0, 0, 0}, nullptr}), v);
    EXPECT_GT(Distance(v->startPos, portrait), 10.0) << "the template's place moved with the layout";
    EXPECT_LT(Distance(MedalAt(*v), v->startPos), 1.0);
}

class MedalFlyInImageTest : public MedalFlyInTest, public ::testing::WithParamInterface<bool> {
protected:
    MedalFlyInImageTest() : MedalFlyInTest(GetParam()) {}
};

TEST_P(MedalFlyInImageTest, TheMedalMidFlight) {
    const bool landscape = GetParam();
    auto renderer = testsupport::PhoneScreen::PictureOnFelt(scene, landscape);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(
        Show(Request{landscape ? platform::Vec3{1600, 900, 0} : platform::Vec3{800, 1700, 0}, nullptr}));
    // 45 of the 90 frames, 0.75 s into the flight.
    testsupport::StepFrames(kFlightFrames / 2);
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" / "missonscore" /
            (std::string("MedalMidFlight-") + (landscape ? "Landscape" : "Portrait") + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, MedalFlyInImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
