/*
 * Draws options screens with fixed player data and compares them with stored pictures. A table row
 * names the picture, the screen, the language and a last step to run once the screen is up; the
 * test is run for the table in both orientations. Language and results are set before the screen
 * is shown, because the screens read them as they open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cardtable/GameScoreTime.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "gamescene/PhoneShot.h"
#include "gamescene/options/OptionsFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"

using namespace Tervalo;
using testsupport::OptionsScene;

namespace {

// A player with results in both modes and a few best scores.
void Played() {
    // The first argument picks the mode, 1 or 3, and the fifth is the time in seconds, so 3725 is
    // drawn as 01:02:05 and 125 as 02:05.
    auto& stats = PlayerManager::Instance().GetDataStatistics();
    stats.Update(1, true, 96, 5120, 3725, false);
    stats.Update(1, false, 40, 700, 300, false);
    stats.Update(3, true, 120, 4300, 125, true);
    ShareData::allOneScoreTimeArr = std::vector<ScroeTime>{{5120, "2026/12/29", "7:05", 4}};
    ShareData::allThreeScoreTimeArr =
        std::vector<ScroeTime>{{4300, "2026/12/28", "21:40", 2}, {3900, "2026/12/20", "9:12", 1}};
}

struct Shot {
    const char* name;
    const char* screen;
    const char* language;
    // Runs after the screen is shown and before the picture is taken, for example to switch to the
    // draw-three tab; most rows leave it empty.
    std::function<void(OptionsScene&)> act;
};

const Shot kShots[] = {
    {"Options", "UIOption", "English", [](OptionsScene&) {}},
    {"OptionsGerman", "UIOption", "German", [](OptionsScene&) {}},
    {"OptionsJapanese", "UIOption", "Japanese", [](OptionsScene&) {}},
    {"Languages", "UILanguages", "English", [](OptionsScene&) {}},
    {"Backdrops", "UIBackdrop", "English", [](OptionsScene&) {}},
    {"Theme", "UITheme", "English", [](OptionsScene&) {}},
    {"StatisticsOne", "UIStatistics", "English", [](OptionsScene&) {}},
    {"StatisticsThree", "UIStatistics", "English",
     [](OptionsScene& s) { s.Tap(s.In("UIStatistics", "Panel/Tabs/ThreeTab")); }},
    {"ScoresOne", "UIScore", "English", [](OptionsScene&) {}},
    {"ScoresThree", "UIScore", "English",
     [](OptionsScene& s) { s.Tap(s.In("UIScore", "Panel/Tabs/ThreeTab")); }},
    {"Developer", "UIDeveloper", "English", [](OptionsScene&) {}},
};

using Param = testsupport::OrientedShot<Shot>;

class OptionsImageTest : public ::testing::TestWithParam<Param> {};

// Each options screen drawn headless on a phone screen in both orientations matches its checked-in picture;
// KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
TEST_P(OptionsImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    auto renderer = testsupport::PhoneRenderer(p.landscape);
    ASSERT_TRUE(renderer);
    {
        OptionsScene s(p.landscape);
        s.AddBackdrop();
        LocalizationManager::Read("Localization");
        // The text tables and the stored setting are separate, so both get the language; the
        // picker marks its cell from the stored one.
        LocalizationManager::SetLanguage(p.shot->language);
        SettingManager::Instance().SetLanguage(p.shot->language);
        Played();
        ASSERT_TRUE(s.Show(p.shot->screen));
        p.shot->act(s);
        testsupport::ExpectPhoneShot(*renderer, "options", p.shot->name, p.landscape);
        // These lists are static and would otherwise carry their scores into later tests.
        ShareData::allOneScoreTimeArr.reset();
        ShareData::allThreeScoreTimeArr.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionsImageTest,
                         ::testing::ValuesIn(testsupport::BothOrientations(kShots)), [](const auto& info) {
                             // Picture name plus orientation keeps test names distinct, as in
                             // OptionsGermanLandscape.
                             return std::string(info.param.shot->name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
