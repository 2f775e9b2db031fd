/*
 * Plays the mission score panel frame by frame on a simulated phone screen and checks when the
 * medals land, when the panel hides and which button messages it posts. The fixture keeps a frame
 * counter that goes up after each stepped frame, and a listener stamps the two mission-button
 * messages with it. Expected times are sums of waits, each rounded up to whole frames by itself,
 * so they must be split the same way as the panel's own waits. A last test compares a drawn frame
 * with a stored picture in both orientations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/PhoneScreen.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using Request = MissonPanelGetScoreAnim::MissonPanelGetScoreAnimData;

namespace {

Request Missons(int n) {
    Request r;
    for (int i = 0; i < n; ++i) {
        MissonData m;
        m.Id = i + 1;
        m.completeMissonRewardLiveness = 10 + i;
        r.missonDatas.push_back(m);
    }
    return r;
}

class MissonScoreTest : public ::testing::Test {
protected:
    // scene has to be declared before phone, because members are built in declaration order and
    // phone's initialiser uses scene.
    explicit MissonScoreTest(bool landscape = false) : phone(scene, landscape) {
        // The callback runs inside a step, before the counter moves, so a message posted during
        // the 128th step is stored with 127.
        for (auto name :
             {MsgType::UIGameComplete_HideMissonPanelBtn, MsgType::UIGameComplete_ShowMissonPanelBtn})
            EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(std::string(m.name()), frame); }, true);
    }
    MissonPanelGetScoreAnim* Show(const Request& r) {
        return dynamic_cast<MissonPanelGetScoreAnim*>(scene.manager->Show<MissonPanelGetScoreAnim>(r));
    }
    void Step() {
        testsupport::StepFrames(1);
        ++frame;
    }

    testsupport::ScreenScene scene;
    testsupport::PhoneScreen phone;
    int frame = 0;
    std::vector<std::pair<std::string, int>> posted;
};

// Each routine wait and tween ends on a frame of its own (1/60 s), so the panel's timings come out as whole
// frames: a wait of t seconds set in frame k ends in frame k + ceil(60 t).
int F(double seconds) {
    // Taking off 1e-9 stops a product that lands a hair above a whole number from costing an extra
    // frame. F(0.136) is ceil(8.16) = 9.
    return static_cast<int>(std::ceil(seconds * 60 - 1e-9));
}
// Rounding wait by wait gives 21 + 14 + 31 = 66 frames, where F(1.075) would give 65. The second
// row has one more 14-frame wait and comes to 80, not the 78 of F(1.3).
const int kRow0 = F(0.34) + F(0.225) + F(0.51);             // 1.075 s
const int kRow1 = F(0.34) + F(0.225) + F(0.225) + F(0.51);  // 1.3 s

struct Case {
    int missons;
    std::vector<int> starts;  // the frame each medal's flight begins, by slot
    int hide;
    double hideSeconds;  // when the panel's timeline hides it, before rounding to frames
};

TEST_F(MissonScoreTest, MedalsFlyOneAfterAnotherAndThePanelHidesOnTime) {
    // gap is 9 frames and tail 53. One mission hides at 66 + 9 + 53 = 128, four or more at 66 + 27
    // + 53 = 146; the second row does not delay the hide, although its last medal starts at 98.
    const int gap = F(0.136), tail = F(0.68 + 0.2);
    const Case cases[] = {
        {1, {kRow0}, kRow0 + gap + tail, 2.091},
        {4, {kRow0, kRow0 + gap, kRow0 + 2 * gap, kRow0 + 3 * gap}, kRow0 + 3 * gap + tail, 2.363},
        {5, {kRow0, kRow0 + gap, kRow0 + 2 * gap, kRow0 + 3 * gap, kRow1}, kRow0 + 3 * gap + tail, 2.363},
        {8,
         {kRow0, kRow0 + gap, kRow0 + 2 * gap, kRow0 + 3 * gap, kRow1, kRow1 + gap, kRow1 + 2 * gap},
         kRow0 + 3 * gap + tail,
         2.363},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missons);
        // Cleared before Show, because Show posts the hide message at once, before a frame is
        // stepped.
        posted.clear();
        frame = 0;
        auto* v = Show(Missons(c.missons));
        ASSERT_TRUE(v);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].first, MsgType::UIGameComplete_HideMissonPanelBtn);
        const size_t slots = v->MedealIcons.size();
        std::vector<int> landed(slots, -1);
        std::vector<bool> was(slots, false);
        int arrivals = 0;
        int hidden = -1;
        // The latest hide expected is 146, so 200 only ends the loop for a panel that stays open;
        // hidden then keeps -1 and the check below fails.
        while (frame < 200 && hidden < 0) {
            Step();
            for (size_t i = 0; i < slots; ++i) {
                const bool shown = v->MedealIcons[i]->activeSelf();
                // Hiding the panel switches the icons off too, so an icon going off counts as a
                // landing only while the panel is still open.
                if (was[i] && !shown && v->gameObject().activeSelf()) {
                    landed[i] = frame;
                    ++arrivals;
                    auto* entry = v->MissonBtnSpine0->GetCurrent(0);
                    ASSERT_TRUE(entry);
                    EXPECT_EQ(entry->animation, MissonPanelGetScoreAnim::kArriveAnimation);
                    // One frame is about 0.0167 s, so a track time under 0.02 means the animation
                    // restarted no more than a frame ago.
                    EXPECT_LT(entry->trackTime, 0.02) << "restarted at each medal";
                }
                was[i] = shown;
            }
            if (!v->gameObject().activeSelf()) hidden = frame;
        }
        EXPECT_EQ(arrivals, std::min<int>(c.missons, static_cast<int>(slots)))
            << "extra missions get no medal";
        for (size_t i = 0; i < c.starts.size(); ++i)
            EXPECT_EQ(landed[i], c.starts[i] + F(MissonPanelGetScoreAnim::kMedealAnimDur)) << "slot " << i;
        EXPECT_EQ(hidden, c.hide);
        EXPECT_NEAR(hidden / 60.0, c.hideSeconds, 0.1);
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[1].first, MsgType::UIGameComplete_ShowMissonPanelBtn);
        EXPECT_EQ(posted[1].second + 1, hidden) << "the button is back just before the hide";
        EXPECT_FALSE(v->IsRunning());
    }
}

TEST_F(MissonScoreTest, FiveMissionsUseTheSecondRowWhichFadesInLater) {
    auto* v = Show(Missons(5));
    ASSERT_TRUE(v);
    while (frame < 40) Step();  // 0.67 s: the first row has begun, the second not yet
    EXPECT_TRUE(v->IsShowGroup1());
    EXPECT_GT(v->medalCanvansGroups[0]->alpha, 0.0f);
    EXPECT_FLOAT_EQ(v->medalCanvansGroups[1]->alpha, 0.0f);
    // The fifth icon is already on while its row is still at alpha 0: the group's alpha hides it,
    // not its active flag.
    EXPECT_TRUE(v->MedealIcons[4]->activeSelf());
    EXPECT_FALSE(v->MedealIcons[5]->activeSelf());
    while (frame < 60) Step();
    EXPECT_GT(v->medalCanvansGroups[1]->alpha, 0.0f);
}

TEST_F(MissonScoreTest, AHideMidRunResetsAndTheNextShowStartsAfresh) {
    auto* v = Show(Missons(4));
    ASSERT_TRUE(v);
    while (frame < 80) Step();  // medals in the air
    // Frame 80 lies after the starts at 66 and 75 and before those at 84 and 93, so the hide has
    // to cancel both begun and waiting flights.
    v->Hide();
    EXPECT_FALSE(v->IsRunning());
    for (auto& m : v->MedealIcons) EXPECT_FALSE(m->activeSelf());
    EXPECT_FLOAT_EQ(v->TargetCanvansGroups->alpha, 0.0f);
    testsupport::StepFrames(60);
    // A tween that outlived the hide would have moved the scale during these 60 frames.
    for (auto& m : v->MedealIcons) EXPECT_FLOAT_EQ(platform::RectTransform::Of(*m).localScale().x, 0.8f);

    posted.clear();
    frame = 0;
    ASSERT_EQ(Show(Missons(2)), v);
    while (frame < 50) Step();
    EXPECT_TRUE(v->MedealIcons[0]->activeSelf());
    EXPECT_TRUE(v->MedealIcons[1]->activeSelf());
    EXPECT_FALSE(v->MedealIcons[2]->activeSelf());
    while (frame < 200 && v->gameObject().activeSelf()) Step();
    // 66 + 18 + 53 = 137 frames, counted from the second Show.
    EXPECT_EQ(frame, kRow0 + 2 * F(0.136) + F(0.88));
}

TEST_F(MissonScoreTest, AShowWithoutARequestStartsNothing) {
    auto* v = dynamic_cast<MissonPanelGetScoreAnim*>(scene.manager->Show<MissonPanelGetScoreAnim>());
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->IsRunning());
    EXPECT_TRUE(posted.empty());
}

class MissonScoreImageTest : public MissonScoreTest, public ::testing::WithParamInterface<bool> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be
    // used here.
    MissonScoreImageTest() : MissonScoreTest(GetParam()) {}
};

TEST_P(MissonScoreImageTest, FiveMedalsBeforeTheyFly) {
    const bool landscape = GetParam();
    auto renderer = testsupport::PhoneScreen::PictureOnFelt(scene, landscape);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(Show(Missons(5)));
    while (frame < 63) Step();  // 1.05 s: both rows in, nothing flying yet
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" / "missonscore" /
            (std::string("FiveMedals-") + (landscape ? "Landscape" : "Portrait") + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Orientations, MissonScoreImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
