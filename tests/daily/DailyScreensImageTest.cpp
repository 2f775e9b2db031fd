/*
 * Draws six states of the daily screens in both orientations and compares each with a stored
 * picture. Every test builds a new DailyScreens, fills the month with Month, lets one kPictures
 * entry bring its state up, then renders one frame off screen and reads the pixels back. The
 * entry's name also makes the file name and the test name, so renaming one means renaming its two
 * pictures.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "daily/DailyScreensFixture.h"
#include "daily/UIDaily.h"
#include "daily/UIEveryDailyChallengeStart.h"
#include "daily/UIEveryTask.h"
#include "daily/UIEveryTaskHelp.h"
#include "daily/UIEveryTaskUnLock.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using namespace std::chrono;
using testsupport::DailyScreens;
using testsupport::StepFrames;

namespace {

// Wednesday 20 March 2026: days 1-6 crowned, 7-9 half solved in draw one, the rest open up to today and
// faded after it.
void Month(DailyScreens& s) {
    for (int d = 1; d <= 6; ++d) {
        s.Solve(2026y / March / d, 1);
        s.Solve(2026y / March / d, 3);
    }
    for (int d = 7; d <= 9; ++d) s.Solve(2026y / March / d, 1);
}

struct Picture {
    const char* name;
    std::function<void(DailyScreens&)> show;
};

// Goes the player's way: open the screen, pick the day, press Play, then wait 30 frames for the
// dialog. The result can be null, so a caller that uses it must check.
UIEveryDailyChallengeStart* StartDialog(DailyScreens& s, int day) {
    s.Open();
    s.Tap(&s.Cell(day)->gameObject());
    s.Tap("Side/Bottom/Play");
    StepFrames(30);
    return QVSdk::UIManager::GetTView<UIEveryDailyChallengeStart>();
}

const Picture kPictures[] = {
    {"DailyScreen",
     [](DailyScreens& s) {
         s.Open();
         s.Tap("Medal/Medal2");
         StepFrames(30);
     }},
    {"DailyStartClosed", [](DailyScreens& s) { StartDialog(s, 12); }},
    {"DailyStartReady", [](DailyScreens& s) { StartDialog(s, 8); }},
    {"DailyStartOpen",
     [](DailyScreens& s) {
         // The claim is recorded before the dialog opens, because the box's look follows the
         // record: day 9 then shows an opened box, where day 8 shows one ready to open.
         s.Daily().SetTobrinGetRewards(2026, 3, 9, 1);
         auto* dialog = StartDialog(s, 9);
         if (dialog) dialog->BuffBtnOnClick(1);
         StepFrames(2);
     }},
    {"DailyHelp",
     [](DailyScreens& s) {
         s.Open();
         s.Tap("TopBar/Help");
         StepFrames(30);
     }},
    {"DailyUnlock",
     [](DailyScreens& s) {
         s.scene.manager->Show<UIEveryTaskUnLock>();
         StepFrames(30);
     }},
};

class DailyScreensImageTest : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(DailyScreensImageTest, MatchesItsReferencePicture) {
    const auto [landscape, index] = GetParam();
    const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    {
        DailyScreens s(testsupport::Noon(2026y / March / 20), landscape);
        Month(s);
        s.BuildUnseen();
        // Marks the help as already seen. Otherwise the show after the unseen one would open it
        // over the picture.
        QVSdk::QVPlayerPrefs::SetBool(PrefsKey::GameData_IsShowUIEveryTaskHelp, true);
        kPictures[index].show(s);
        renderer->RenderFrame(true);
        testsupport::ExpectMatchesReference(
            renderer->ReadPixels(),
            std::filesystem::path(KLONDIKE_TEST_DATA) / "daily" / "screens" /
                (std::string(kPictures[index].name) + "-" + (landscape ? "Landscape" : "Portrait") + ".png"));
    }
}

// Two orientations times six entries make twelve tests. The range's end is exclusive and has to
// grow with kPictures, or a new entry is never drawn.
INSTANTIATE_TEST_SUITE_P(Screens, DailyScreensImageTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 6)), [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so this
                             // joins with "_" where the file name uses "-".
                             return std::string(kPictures[std::get<1>(info.param)].name) +
                                    (std::get<0>(info.param) ? "_Landscape" : "_Portrait");
                         });

}  // namespace
