// The hint display on the fixed clock: frame sizes around runs, the four displays' timings, hidden
// displays that still call back, and the ghost a first step leaves behind.
#include <gtest/gtest.h>

#include "cardtable/Hint.h"
#include "cardtable/HintCards.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/CardTableDriver.h"

using Tervalo::HintCards;
using testsupport::CardTableDriver;
using namespace testsupport::table;

namespace {

struct HintDisplayTest : ::testing::Test {
    CardTableDriver table;
    int calls = 0;
    void SetUp() override {
        CardTableDriver::Arrange({{0, {Clubs(9), Hearts(8), Spades(7), Hearts(6), Spades(5)}, 1},
                                  {1, {Diamonds(9)}},
                                  {14, {Clubs(2)}}});
    }
    HintCards* Make() { return HintCards::Create(table.controller->HintParent()); }
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
    // Frames until the callback has run, at most `limit`.
    int FramesUntilCalled(int limit = 400) {
        // Counts from 1 and gives -1 when the limit passes first. The counter is not cleared here,
        // so calls must be 0 on entry or the first frame is returned.
        for (int f = 1; f <= limit; ++f) {
            testsupport::StepFrames(1);
            if (calls > 0) return f;
        }
        return -1;
    }
};

struct FrameCase {
    int cards;
    float scale;
    float taller;  // than the template's frame
    float y;
};

TEST_F(HintDisplayTest, FrameReachesDownOverTheFannedRun) {
    // With n cards the frame grows by 20 + 46 * (n - 1) and its y is 1 - 23 * (n - 1): four cards
    // give 158 and -68, two give 66 and -22. Scale 1.54 gives the same numbers as 1 because the
    // pile's gap is scaled with it and the frame is measured inside an object that carries the
    // scale.
    const FrameCase cases[] = {{1, 1, 20, 1}, {4, 1, 158, -68}, {4, 1.54f, 158, -68}, {2, 2, 66, -22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards at scale " + std::to_string(c.scale));
        Tervalo::Card::scale = c.scale;
        P(0)->SetSpacingDirection(Tervalo::Stack::SpacingDirection::NONE);  // keep the gap as given
        Tervalo::Stack::defaultSpacing = 46 * c.scale;
        P(0)->ApplyDefaultSpacing();
        std::vector<Tervalo::Card*> run;
        // The last n cards of the pile's five: four cards start at index 1, which leaves out the
        // face-down one at the bottom.
        for (int i = 5 - c.cards; i < 5; ++i) run.push_back(P(0)->GetCard(i));
        HintCards* hint = Make();
        const float h = hint->hintTrans->sizeDelta().y;
        hint->Auto(run, nullptr);
        EXPECT_FLOAT_EQ(hint->hintTrans->sizeDelta().y, h + c.taller);
        EXPECT_FLOAT_EQ(hint->hintTrans->localPosition().y, c.y);
        EXPECT_FLOAT_EQ(hint->hintTrans->localPosition().z, 1);
        const auto& rect = platform::RectTransform::Of(hint->gameObject());
        EXPECT_FLOAT_EQ(rect.localScale().x, c.scale);
        EXPECT_FLOAT_EQ(rect.localPosition().x, run.front()->GetHintPosition().x);
        EXPECT_FLOAT_EQ(rect.localPosition().y, run.front()->GetHintPosition().y);
    }
}

struct TimingCase {
    const char* name;
    std::function<void(HintCards&, std::function<void()>)> start;
    int frames;  // 60 a second
};

TEST_F(HintDisplayTest, DisplaysCallBackOnTheirTimings) {
    // At 60 frames a second these are 3 s for a blinking frame, 1.3 s for a ghost flight and 0.7 s
    // for the brief frame.
    const TimingCase cases[] = {
        {"blinking frame on cards", [](HintCards& h, auto cb) { h.Auto({C(Spades(5))}, cb); }, 180},
        {"blinking frame on the stock", [](HintCards& h, auto cb) { h.Auto(P(14), cb); }, 180},
        {"ghost flight",
         [](HintCards& h, auto cb) {
             h.MoveCards({C(Hearts(6)), C(Spades(5))}, P(1), cb, true, 0);
         },
         78},
        {"brief frame on the stock", [](HintCards& h, auto cb) { h.MainStack(P(14), cb); }, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        HintCards* hint = Make();
        // The object is destroyed once the display ends, so the later check goes through this
        // handle instead of the hint pointer, which would dangle.
        const auto handle = hint->gameObject().handle();
        c.start(*hint, Count());
        EXPECT_EQ(FramesUntilCalled(), c.frames);
        testsupport::StepFrames(1);
        EXPECT_FALSE(handle.get()) << "the hint object is gone";
    }
}

TEST_F(HintDisplayTest, AHiddenDisplayStillCallsBack) {
    HintCards* hint = Make();
    hint->Auto({C(Spades(5))}, Count());
    testsupport::StepFrames(30);
    hint->Hide();
    EXPECT_FALSE(hint->hintTrans->gameObject().activeSelf());
    // The 30 frames before Hide and these 150 make up the usual 180: hiding does not shorten the
    // wait.
    EXPECT_EQ(FramesUntilCalled(), 150);
}

TEST_F(HintDisplayTest, GhostFlightCopiesTheRunAndLandsOnTheTarget) {
    HintCards* hint = Make();
    hint->MoveCards({C(Hearts(6)), C(Spades(5))}, P(1), Count(), false, -45);
    ASSERT_EQ(hint->ghosts.size(), 2u);
    EXPECT_EQ(hint->ghosts[1]->Id, Spades(5));
    EXPECT_TRUE(hint->ghosts[0]->isUp);
    const float s = Tervalo::Card::scale;
    // The ghosts hang under a scaled object, so one gap of the pile is divided by the scale to get
    // the local offset.
    EXPECT_FLOAT_EQ(hint->ghosts[1]->LocalPosition().y, -P(0)->GetSpacing() / s);
    const auto handle = hint->gameObject().handle();
    EXPECT_EQ(FramesUntilCalled(), 78);
    // Goes past the one frame after which the finished displays of the timing test are gone.
    testsupport::StepFrames(2);
    ASSERT_TRUE(handle.get()) << "a first step's ghost stays";
    const platform::Vec3 at = platform::RectTransform::Of(hint->gameObject()).localPosition();
    EXPECT_FLOAT_EQ(at.x, P(1)->GetHintCardPosition().x);
    EXPECT_FLOAT_EQ(at.y, P(1)->GetHintCardPosition().y - 45);
    auto* picture = hint->gameObject().GetComponentInChildren<platform::Image>();
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->color.a, 0.5f);
    table.controller->ClearHintGos();
    testsupport::StepFrames(1);
    EXPECT_FALSE(handle.get());
}

TEST_F(HintDisplayTest, PressOnTheTableHidesTheUsersGhost) {
    ASSERT_TRUE(Tervalo::ShareData::hint);
    // Set by hand because HintMove is called directly; the press then has something to clear.
    Tervalo::ShareData::hint->isRunning = true;
    table.controller->HintMove({C(Hearts(6)), C(Spades(5))}, P(1), nullptr, true, 0);
    HintCards* shown = table.controller->userHint;
    ASSERT_TRUE(shown);
    platform::PointerEventData press;
    table.controller->OnPointerDown(press);
    EXPECT_EQ(table.controller->userHint, nullptr);
    // The pointer is read in the same frame as the press; this test has stepped no frame in which
    // the object could be destroyed.
    EXPECT_TRUE(shown->hidden);
    EXPECT_FALSE(Tervalo::ShareData::hint->isRunning);
}

}  // namespace
