/*
 * Checks two parts of the daily missions screen: the pool that lends out flying medal icons, and
 * the pop frames that list prizes as picture and amount. The pool tests build a small canvas,
 * launch icons through one helper and step frames, then compare the icons under the idle and
 * flying parents with the number of landing callbacks. The frame tests fill a hand-built frame and
 * turn each slot into a short string, so one table of cases serves both frame classes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "daily/MedalIconAnimGo_MissonPanel.h"
#include "daily/MedalIconAnimPanel_MissonPanel.h"
#include "daily/PopFrameSetNumberTxt.h"
#include "daily/PopFrameSetNumberTxt_ForTypeAndNumber.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"

using namespace Tervalo;

namespace {

// ---- the medal icons and their pool ----

class MedalPool : public ::testing::Test {
protected:
    MedalPool() {
        platform::Time::Reset();
        auto* canvas = platform::World::Instance().CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas);
        auto* idle = canvas->AddChild("Pool");
        idle->SetActive(false);
        auto* showing = canvas->AddChild("Showing");
        platform::RectTransform::Of(*idle);
        platform::RectTransform::Of(*showing);
        panel = canvas->AddComponent<MedalIconAnimPanel_MissonPanel>();
        // Both parents have to be assigned before InitPool, which puts its icons under PoolParent.
        panel->PoolParent = idle->handle();
        panel->ShowingAnimParent = showing->handle();
        panel->InitPool();
    }
    // Inactive children count too: the pool reports 5 while its icons are switched off. An icon
    // changes parent when it takes off and again when it lands.
    size_t Idle() const { return panel->PoolParent->childCount(); }
    size_t Flying() const { return panel->ShowingAnimParent->childCount(); }
    // Launches one icon from (0, 0) by way of (200, 150) to kEnd. The callback raises a counter on
    // the fixture, so landed sums the landings of all icons in a test.
    MedalIconAnimGo_MissonPanel* Fly() {
        auto* icon = panel->GetAnimGo();
        EXPECT_TRUE(icon);
        if (!icon) return nullptr;
        icon->SetStartPosition(0, 0, 0);
        icon->StartAnim({{200, 150, 0}}, kEnd, [this] { ++landed; });
        return icon;
    }
    static platform::Vec3 At(MedalIconAnimGo_MissonPanel* icon) {
        return platform::RectTransform::Of(icon->gameObject()).position();
    }
    static constexpr platform::Vec3 kEnd{-100, 400, 0};

    // Built before the constructor body runs, so the canvas is created with the guard already in
    // place.
    testsupport::WorldFixtureGuard world;
    MedalIconAnimPanel_MissonPanel* panel = nullptr;
    int landed = 0;
};

TEST_F(MedalPool, FiveIdleIconsFromTheTemplateWithTheirDigits) {
    EXPECT_EQ(Idle(), 5u);
    EXPECT_EQ(Flying(), 0u);
    auto* icon = panel->PoolParent->child(0)->GetComponent<MedalIconAnimGo_MissonPanel>();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->ArtNumbers);
    EXPECT_EQ(icon->poolParent.get(), panel->PoolParent.get());
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(icon->pathTweenDur, 0.8);
}

// The pool starts with five icons, so the sixth request has to make one, and that one joins the
// pool when it lands. The saved pointers are read after landing, which relies on icons being kept
// and not destroyed.
TEST_F(MedalPool, ASixthFlightMakesAnIconAndAllSixWaitIdleAfterLanding) {
    std::vector<MedalIconAnimGo_MissonPanel*> icons;
    for (int i = 0; i < 6; ++i) icons.push_back(Fly());
    EXPECT_EQ(Idle(), 0u);
    EXPECT_EQ(Flying(), 6u);
    // A flight of 0.8 s is 48 frames at 60 per second. The steps of 24, 23 and 1 stop half-way,
    // one frame before the end and at the landing.
    testsupport::StepFrames(24);
    for (auto* icon : icons) {
        EXPECT_TRUE(icon->IsFlying());
        EXPECT_GT(std::hypot(At(icon).x - kEnd.x, At(icon).y - kEnd.y), 10);
    }
    testsupport::StepFrames(23);
    EXPECT_EQ(landed, 0) << "a frame before 0.8 s";
    testsupport::StepFrames(1);
    EXPECT_EQ(landed, 6);
    EXPECT_EQ(Idle(), 6u);
    EXPECT_EQ(Flying(), 0u);
    for (auto* icon : icons) {
        EXPECT_FALSE(icon->gameObject().activeSelf());
        EXPECT_FALSE(icon->IsFlying());
        EXPECT_NEAR(At(icon).x, kEnd.x, 1e-3);
        EXPECT_NEAR(At(icon).y, kEnd.y, 1e-3);
    }
}

TEST_F(MedalPool, EndingAllFlightsLandsTheThreeInTheAirAtOnce) {
    for (int i = 0; i < 3; ++i) Fly();
    testsupport::StepFrames(10);
    panel->HidePanelCleanShowingAnimGO();
    EXPECT_EQ(landed, 3);
    EXPECT_EQ(Idle(), 5u);
    EXPECT_EQ(Flying(), 0u);
    // These 60 frames outlast the 38 the flights still had to go, so a tween left running would
    // show up as a second landing.
    testsupport::StepFrames(60);
    EXPECT_EQ(landed, 3) << "an ended flight never lands twice";
    panel->PoolParent->child(0)->GetComponent<MedalIconAnimGo_MissonPanel>()->HideGo();
    EXPECT_EQ(landed, 3) << "an idle icon has nothing to end";
}

// ---- the prize pop frames ----

std::shared_ptr<platform::Sprite> Named(const std::string& name, float size) {
    // The size matters: 50 for the template's sample against 120 for the prize pictures lets Slots
    // tell whether a fill also resized the icon.
    return std::make_shared<platform::Sprite>(name, nullptr, platform::Rect{0, 0, size, size},
                                              platform::Vec2{0.5f, 0.5f}, 1.0f);
}

// Icon and text are pushed in the same turn, so one index names one slot in both lists. A slot
// that a fill skipped would read as Sample with x99 and match no case.
template <class Frame>
Frame* MakeFrame(int slots) {
    auto* root = platform::World::Instance().CreateObject("Frame");
    platform::RectTransform::Of(*root);
    auto* frame = root->AddComponent<Frame>();
    for (int i = 0; i < slots; ++i) {
        auto* icon = root->AddChild("Icon" + std::to_string(i))->AddComponent<platform::Image>();
        icon->SetSprite(Named("Sample", 50));  // what the template shows before a fill
        frame->iconImgs.push_back(icon->template handleAs<platform::Image>());
        auto* text = root->AddChild("Text" + std::to_string(i))->AddComponent<platform::Text>();
        text->SetText("x99");
        frame->texts.push_back(text->template handleAs<platform::Text>());
    }
    // The order follows the AwardType values, since a prize's kind picks its picture: wand, hint,
    // undo, coin.
    for (auto* name : {"Wand", "Hint", "Undo", "Coin"}) frame->rewartTypeIcons.push_back(Named(name, 120));
    return frame;
}

// What each slot shows: "Coin x200", "- x200" (amount without a picture) or "" (hidden).
std::vector<std::string> Slots(const PopFrameSetNumberTxt& frame) {
    std::vector<std::string> out;
    for (size_t i = 0; i < frame.texts.size(); ++i) {
        auto* icon = frame.iconImgs[i].get();
        auto* text = frame.texts[i].get();
        // The text decides whether a slot counts as hidden. A picture still active beside a hidden
        // text gets its own marker, which matches no expected entry.
        if (!text->gameObject().activeSelf()) {
            out.push_back(icon->gameObject().activeSelf() ? "icon left showing" : "");
            continue;
        }
        std::string slot = icon->gameObject().activeSelf() ? icon->sprite()->name() : "-";
        if (icon->gameObject().activeSelf()) {
            const auto& rect = platform::RectTransform::Of(icon->gameObject());
            if (rect.sizeDelta().x != 120 || rect.localScale().x != 0.8f || rect.localScale().y != 0.8f)
                slot += " (not native size at 0.8)";
        }
        out.push_back(slot + " " + text->text());
    }
    return out;
}

struct FrameCase {
    const char* name;
    int slots;
    // The float beside each prize leaves no trace in the expected strings: 30, 50 and 20 in the
    // first case still give Hint x2 and Coin x200, in list order.
    std::vector<std::pair<DailyAwardStruct, float>> prizes;
    std::vector<std::string> shown;
};

const FrameCase kFrameCases[] = {
    {"ThreePrizesInTwoSlots",
     2,
     {{{AwardType::Hint, 2}, 30}, {{AwardType::Coin, 200}, 50}, {{AwardType::Magic, 1}, 20}},
     {"Hint x2", "Coin x200"}},
    {"EveryKindItsPicture",
     4,
     {{{AwardType::Magic, 1}, 1},
      {{AwardType::Hint, 2}, 1},
      {{AwardType::Undo, 3}, 1},
      {{AwardType::Coin, 4}, 1}},
     {"Wand x1", "Hint x2", "Undo x3", "Coin x4"}},
    {"FewerPrizesThanSlotsHideTheRest", 3, {{{AwardType::Coin, 200}, 100}}, {"Coin x200", "", ""}},
    {"NoPrizesHideEverySlot", 2, {}, {"", ""}},
    {"AKindWithoutAPictureShowsItsAmount",
     2,
     {{{AwardType::None, 5}, 1}, {{AwardType::Undo, 5}, 1}},
     {"- x5", "Undo x5"}},
};

class PopFrames : public ::testing::TestWithParam<FrameCase> {
protected:
    testsupport::WorldFixtureGuard world;
};

TEST_P(PopFrames, ChestRowFrame) {
    const FrameCase& c = GetParam();
    auto* frame = MakeFrame<PopFrameSetNumberTxt>(c.slots);
    MissonActivityBoxData row;
    row.boxRewardDatas = c.prizes;
    frame->SetTxts(row);
    EXPECT_EQ(Slots(*frame), c.shown);
}

// Expects the same strings as ChestRowFrame, though this class takes the bare prize list instead
// of a chest row.
TEST_P(PopFrames, WeightedListFrame) {
    const FrameCase& c = GetParam();
    auto* frame = MakeFrame<PopFrameSetNumberTxt_ForTypeAndNumber>(c.slots);
    frame->SetTxts(c.prizes);
    EXPECT_EQ(Slots(*frame), c.shown);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// binds the name of any new case.
INSTANTIATE_TEST_SUITE_P(Cases, PopFrames, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table gives each case a fresh frame and so can't see what an earlier fill left behind. Here
// the first list hides slot 1, and the second must switch its text and picture on again.
TEST(PopFramesRefill, ALongerListShowsTheSlotsAShortOneHid) {
    testsupport::WorldFixtureGuard world;
    auto* frame = MakeFrame<PopFrameSetNumberTxt_ForTypeAndNumber>(2);
    frame->SetTxts({{{AwardType::Coin, 10}, 1}});
    frame->SetTxts({{{AwardType::Hint, 1}, 1}, {{AwardType::Undo, 2}, 1}});
    EXPECT_EQ(Slots(*frame), (std::vector<std::string>{"Hint x1", "Undo x2"}));
}

}  // namespace
