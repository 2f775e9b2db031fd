/*
 * Taps through the options screens and checks what the player sees against what is stored, posted,
 * logged and played. Most tests build an OptionsScene, set the stored state, show a screen, drain
 * the recorders and then act, since showing a screen can itself log events. The switches run from
 * a table, while the pickers, statistics, scores and developer panel have tests of their own. The
 * pickers share one rule that several tests lean on: a tap only marks a cell, and closing stores
 * the choice. The last test needs no scene and reads the templates as data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardtable/GameScoreTime.h"
#include "cardtable/ShareData.h"
#include "foundation/DeveloperMode.h"
#include "foundation/I18NManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ToggleGroupExtension.h"
#include "gamescene/options/OptionsFixture.h"
#include "gamescene/options/UIBackdrop.h"
#include "gamescene/options/UIDeveloper.h"
#include "gamescene/options/UILanguages.h"
#include "gamescene/options/UIScore.h"
#include "gamescene/options/UIStatistics.h"
#include "gamescene/options/UITheme.h"
#include "platform/device/StorePage.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using testsupport::OptionsScene;

namespace {

constexpr const char* kRows = "Panel/Content/Scroll/Viewport/Rows/";

// A missing row or part counts as hidden. The switch test asks for both On and Off and expects
// opposite answers, so a wrong row name still fails on one of them.
bool Shown(OptionsScene& s, const std::string& row, const char* part) {
    auto* o = s.In("UIOption", kRows + row + "/" + part);
    return o && o->activeSelf();
}

std::string TextOf(platform::SceneObject* o) {
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

// One tap on one row with everything it should cause. The message and event lists are compared
// whole and in order, so an extra entry fails as surely as a missing one.
struct SwitchCase {
    const char* name;
    std::function<void()> before;  // the stored settings before the tap
    const char* row;
    bool onAfter;                  // the on picture after the tap
    std::function<bool()> stored;  // the stored value after the tap
    std::vector<std::string> messages;
    std::vector<std::string> events;
    // Number of sounds played by the tap, compared exactly.
    int clicks;
    bool tipBox;
};

// The two directions of a switch are not mirror images, so both are listed where they differ.
// Turning sound off still clicks but turning it on gives 0 clicks; going from three cards to one
// logs a second event, Setting_card_3; and switching auto collection on posts
// Game_ShowAutoComplete=false while switching it off posts nothing. For DrawCount the On picture
// means three cards.
const SwitchCase kSwitches[] = {
    {"SoundOffClicks",
     [] {},
     "Sound",
     false,
     [] { return !SettingManager::Instance().IsPlaySound(); },
     {},
     {"Setting_SoundFalse"},
     1,
     false},
    {"SoundOnIsSilent",
     [] { SettingManager::Instance().SetSound(false); },
     "Sound",
     true,
     [] { return SettingManager::Instance().IsPlaySound(); },
     {},
     {"Setting_SoundTrue"},
     0,
     false},
    {"MusicOffPostsOnce",
     [] {},
     "Music",
     false,
     [] { return !SettingManager::Instance().IsMuiscOn(); },
     {"Game_BgMusic=false"},
     {"Setting_MusicFalse"},
     1,
     false},
    {"DrawOneToThree",
     [] {},
     "DrawCount",
     true,
     [] { return SettingManager::Instance().GetDifficulty() == 3; },
     {},
     {"Setting_Suit3"},
     1,
     true},
    {"DrawThreeToOne",
     [] { SettingManager::Instance().SetDifficulty(3); },
     "DrawCount",
     false,
     [] { return SettingManager::Instance().GetDifficulty() == 1; },
     {},
     {"Setting_Suit1", "Setting_card_3"},
     1,
     true},
    {"AutoCollectionOn",
     [] { SettingManager::Instance().SetIsAutoCollection(false); },
     "AutoCollection",
     true,
     [] { return SettingManager::Instance().IsAutoCollection(); },
     {"Game_ShowAutoComplete=false"},
     {"Setting_AutoCollectionTrue", "Setting_automatic"},
     1,
     false},
    {"AutoCollectionOff",
     [] { SettingManager::Instance().SetIsAutoCollection(true); },
     "AutoCollection",
     false,
     [] { return !SettingManager::Instance().IsAutoCollection(); },
     {},
     {"Setting_AutoCollectionFalse"},
     1,
     false},
    {"HintOff",
     [] { SettingManager::Instance().SetAutoHint(true); },
     "Hint",
     false,
     [] { return !SettingManager::Instance().IsAutoHint(); },
     {"UI_Setting_AutoHint_Changed"},
     {"Setting_HintFalse"},
     1,
     false},
    {"LeftHandOn",
     [] { SettingManager::Instance().SetLeftHand(false); },
     "LeftHand",
     true,
     [] { return SettingManager::Instance().IsLeftHand(); },
     {"UI_Setting_LeftHand_Changed"},
     {"Setting_LeftHand", "Setting_left"},
     1,
     false},
    {"FlopLiftOn",
     [] { SettingManager::Instance().SetIsFlopLift(false); },
     "FlopLift",
     true,
     [] { return SettingManager::Instance().IsFlopLift(); },
     {},
     {"Setting_IsFlopLiftTrue"},
     1,
     false},
};

class OptionSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

// Each switch tapped once: its picture, the stored value, the messages and events in order, the click.
TEST_P(OptionSwitchTest, TapDoesWhatTheSwitchSays) {
    const SwitchCase& c = GetParam();
    OptionsScene s;
    // Runs before the screen is shown, so the row opens in the state the tap is meant to flip.
    c.before();
    ASSERT_TRUE(s.Show("UIOption"));
    // Showing the options logs the current settings, so the recorders are emptied after Show and
    // before the tap. Emptied any earlier, those entries would be mixed into the lists compared
    // below.
    s.TakeMessages();
    s.TakeEvents();
    s.TakeSounds();
    s.Tap(s.In("UIOption", std::string(kRows) + c.row));
    EXPECT_EQ(Shown(s, c.row, "On"), c.onAfter);
    EXPECT_EQ(Shown(s, c.row, "Off"), !c.onAfter);
    EXPECT_TRUE(c.stored());
    EXPECT_EQ(s.TakeMessages(), c.messages);
    EXPECT_EQ(s.TakeEvents(), c.events);
    EXPECT_EQ(s.TakeSounds(), c.clicks);
    // Checks whether the box exists as a view at all, not whether it is active.
    EXPECT_EQ(QVSdk::UIManager::GetUIView("UIMessageBoxOK") != nullptr, c.tipBox);
}

INSTANTIATE_TEST_SUITE_P(Switches, OptionSwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionScreen, TwoShowsLogTwiceAndPostNoSettingMessage) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIOption"));
    // The first show logs five events, and the second leaves out Setting_SoundTrue and logs the
    // other four in the same order.
    const std::vector<std::string> once{"Setting_SoundTrue", "Setting_click", "Setting_HintFalse",
                                        "Setting_Suit1", "Setting_LeftHand"};
    EXPECT_EQ(s.TakeEvents(), once);
    s.scene.manager->Close<UIOption>();
    testsupport::StepFrames(30);
    ASSERT_TRUE(s.Show("UIOption"));
    const std::vector<std::string> again{"Setting_click", "Setting_HintFalse", "Setting_Suit1",
                                         "Setting_LeftHand"};
    EXPECT_EQ(s.TakeEvents(), again);
    // Nothing has taken the messages until now, so this covers both shows and the close between
    // them: filling in the switches must not act like a player's tap.
    EXPECT_TRUE(s.TakeMessages().empty());
    EXPECT_EQ(QVSdk::UIManager::GetUIView("UIMessageBoxOK"), nullptr);
}

TEST(OptionScreen, VersionPrivacyAndRules) {
    OptionsScene s;
    // The list of opened addresses outlives a test, and the check below wants exactly one entry.
    platform::StorePage::Reset();
    ASSERT_TRUE(s.Show("UIOption"));
    // The spaces around the version belong to the text and are compared as well.
    EXPECT_EQ(TextOf(s.In("UIOption", "Panel/Content/Version")), " v: 1.0.0  ");
    auto* option = QVSdk::UIManager::GetTView<UIOption>();
    option->PrivacyPolicyBtnClick();
    ASSERT_EQ(platform::StorePage::openedURLs().size(), 1u);
    EXPECT_EQ(platform::StorePage::openedURLs()[0],
              "https://www.tervalo.com/static/privacy_policy_solitaire.html");
    // No top bar: the rules pages show their play button.
    option->OnGuideBtnClick();
    EXPECT_EQ(option->uiGameRuleData.btnMode, 0);
}

// The quit handler, bound to no control: the event, then the yes/no box with its text.
TEST(OptionScreen, QuitAsksFirst) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIOption"));
    s.TakeEvents();
    QVSdk::UIManager::GetTView<UIOption>()->OnQuitGameClick();
    // The box needs frames to come up before it is looked for; the event is taken afterwards, so
    // it must appear exactly once over the whole wait.
    testsupport::StepFrames(30);
    EXPECT_EQ(s.TakeEvents(), std::vector<std::string>{"Setting_QuitGame"});
    auto* box = QVSdk::UIManager::GetUIView("UIMessageBoxYN");
    ASSERT_TRUE(box && box->IsActive());
    EXPECT_EQ(TextOf(box->gameObject().Find("Box/Content")), "Do you want to quit the game?");
}

TEST(OptionScreen, BackdropPreviewKeepsItsPictureWhenNoneLoads) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIOption"));
    auto* preview =
        s.In("UIOption", std::string(kRows) + "Backdrop/Preview")->GetComponent<platform::Image>();
    const auto before = preview->sprite();
    ASSERT_TRUE(before);
    // With an empty list there is no backdrop to find a picture for, and the update has to leave
    // the old sprite in place instead of clearing it.
    SettingManager::Instance().backdropList = {};
    QVSdk::UIManager::GetTView<UIOption>()->UpdateBackdropIcon();
    EXPECT_EQ(preview->sprite(), before);
}

TEST(OptionScreen, DeveloperButtonOnlyWithTheSwitch) {
    for (bool developer : {false, true}) {
        DeveloperMode::Set(developer);
        OptionsScene s;
        ASSERT_TRUE(s.Show("UIOption"));
        auto* row = s.In("UIOption", std::string(kRows) + "Developer");
        EXPECT_EQ(row->activeInHierarchy(), developer);
        // Called directly because the row cannot be tapped while it is hidden. The pass with the
        // switch off shows that the handler checks the switch itself and does not count on the row
        // being out of sight.
        QVSdk::UIManager::GetTView<UIOption>()->OnDeveloperClick();
        testsupport::StepFrames(30);
        auto* panel = QVSdk::UIManager::GetUIView(UIDeveloper::kViewName);
        EXPECT_EQ(panel && panel->IsActive(), developer);
        // The switch is global, so it is put back for the tests that follow.
        DeveloperMode::Set(false);
    }
}

TEST(OptionScreen, OrientationRowStoresAndPostsOnAChange) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIOption"));
    s.TakeMessages();
    s.TakeEvents();
    s.Tap(s.In("UIOption", std::string(kRows) + "Orientation/Choices/Auto"));
    EXPECT_EQ(SettingManager::Instance().GetScreenOrientation(), MyOrientation::Auto);
    // The number is the int payload of the message: Auto is sent as 2.
    EXPECT_EQ(s.TakeMessages(), std::vector<std::string>{"UI_Setting_Orientation_Changed=2"});
    EXPECT_EQ(s.TakeEvents(), std::vector<std::string>{"Setting_Orientation_AUTO"});
    EXPECT_TRUE(s.In("UIOption", std::string(kRows) + "Orientation/Choices/Auto/Mark")->activeSelf());
    // A second tap on the choice already marked is no change, so no message may go out.
    s.Tap(s.In("UIOption", std::string(kRows) + "Orientation/Choices/Auto"));
    EXPECT_TRUE(s.TakeMessages().empty());
}

// ---------------------------------------------------------------- language picker

TEST(LanguagePicker, CellsKeepTheirOrderAndColoursInAnyLanguage) {
    OptionsScene s;
    LocalizationManager::SetLanguage("Japanese");
    SettingManager::Instance().SetLanguage("Japanese");
    ASSERT_TRUE(s.Show("UILanguages"));
    auto* grid = s.In("UILanguages", "Panel/Grid");
    const auto& ids = I18NManager::Instance().GetSuportLanguages();
    // Cells are matched to languages by position, so the count is pinned first; 14 children in the
    // grid must line up with the language list index by index.
    ASSERT_EQ(grid->children().size(), 14u);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto& cell = *grid->children()[i];
        EXPECT_EQ(cell.name(), ids[i]);
        auto* title = cell.Find("Title")->GetComponent<platform::Text>();
        EXPECT_EQ(title->text(), I18NManager::Instance().GetSuportLanguageDesc(ids[i]));
        // Just the Japanese cell may be marked. Its title turns green (133, 185, 53) while the
        // others stay brown (119, 92, 68), and cell titles come from the language's own
        // description, not from the current language.
        const bool marked = ids[i] == "Japanese";
        EXPECT_EQ(cell.Find("Selected")->activeSelf(), marked);
        const platform::Color want = marked ? platform::Color{133 / 255.f, 185 / 255.f, 53 / 255.f, 1}
                                            : platform::Color{119 / 255.f, 92 / 255.f, 68 / 255.f, 1};
        EXPECT_EQ(title->color, want) << ids[i];
    }
    // Pinning both ends catches a reordered list, which the loop above would miss because it
    // compares the grid with that same list.
    EXPECT_EQ(ids.front(), "ChineseSimplified");
    EXPECT_EQ(ids.back(), "Dutch");
}

// Closed by its button, then by the back key (the screen manager's CloseTop).
TEST(LanguagePicker, MarkingAnotherAndClosingSwitchesOnce) {
    for (bool backKey : {false, true}) {
        OptionsScene s;
        SettingManager::Instance().SetLanguage("English");
        LocalizationManager::SetLanguage("English");
        ASSERT_TRUE(s.Show("UIOption"));
        int refreshes = 0;
        // The callback holds a reference to the local counter, so it is removed at the end of the
        // pass, before the counter goes away.
        const auto id = UILanguages::AddUpdateLanguages([&] { ++refreshes; });
        ASSERT_TRUE(s.Show("UILanguages"));
        s.TakeEvents();
        s.Tap(s.In("UILanguages", "Panel/Grid/German"));
        // The tap marks German but the setting still reads English; the switch happens on closing.
        EXPECT_EQ(SettingManager::Instance().GetLanguage(), "English");
        if (backKey)
            s.scene.manager->CloseTop();
        else
            s.Tap(s.In("UILanguages", "Panel/TopBar/CloseButton"));
        EXPECT_EQ(SettingManager::Instance().GetLanguage(), "German");
        EXPECT_EQ(s.TakeEvents(), std::vector<std::string>{"Setting_Language"});
        // One refresh, although the language, the stored setting and the open screens all change
        // on closing.
        EXPECT_EQ(refreshes, 1);
        // The options screen was open underneath the picker and must show the new language without
        // being opened again. The version line is checked too, because it has to come through the
        // refresh unchanged.
        EXPECT_EQ(TextOf(s.In("UIOption", "Panel/TopBar/Title")), "Einstellungen");
        EXPECT_EQ(TextOf(s.In("UIOption", "Panel/Content/Version")), " v: 1.0.0  ");
        UILanguages::RemoveUpdateLanguages(id);
    }
}

TEST(LanguagePicker, BackToTheStoredOneOrNoneStoredAppliesNothing) {
    for (const char* stored : {"English", ""}) {
        OptionsScene s;
        QVPlayerPrefs::SetString(PrefsKey::Setting_Language, stored);
        ASSERT_TRUE(s.Show("UILanguages"));
        auto* grid = s.In("UILanguages", "Panel/Grid");
        int marked = 0;
        // Adds up the active marks, one for each marked cell. A stored English gives 1, and the
        // pass without a stored language gives 0, so the picker does not mark a default.
        for (const auto& cell : grid->children()) marked += cell->Find("Selected")->activeSelf();
        EXPECT_EQ(marked, *stored ? 1 : 0);
        s.TakeEvents();
        if (*stored) {
            // Marking French and then English again ends where it began. Hiding compares the final
            // mark with the stored language, so the detour must leave neither a new value nor an
            // event.
            s.Tap(s.In("UILanguages", "Panel/Grid/French"));
            s.Tap(s.In("UILanguages", "Panel/Grid/English"));
        }
        QVSdk::UIManager::GetTView<UILanguages>()->Hide();
        EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_Language, "?"), stored);
        EXPECT_TRUE(s.TakeEvents().empty());
    }
}

TEST(LanguagePicker, AnEndedOptionsScreenIsNotCalled) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIOption"));
    ASSERT_TRUE(s.Show("UILanguages"));
    // Ends the options screen while the picker is still open; the frame that follows lets the
    // destruction take effect. The language change on Hide would otherwise reach a screen that no
    // longer exists, so the screen has to drop out of the update list when it ends.
    platform::World::Instance().Destroy(&QVSdk::UIManager::GetUIView("UIOption")->gameObject());
    testsupport::StepFrames(1);
    s.Tap(s.In("UILanguages", "Panel/Grid/Italian"));
    QVSdk::UIManager::GetTView<UILanguages>()->Hide();
    EXPECT_EQ(SettingManager::Instance().GetLanguage(), "Italian");
}

// ---------------------------------------------------------------- backdrop picker

TEST(BackdropPicker, ThreeMarksStoreTheLastOnce) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIBackdrop"));
    s.TakeEvents();
    for (const char* id : {"GameBg_2", "GameBg_4", "GameBg_1"})
        s.Tap(s.In("UIBackdrop", std::string("Panel/Grid/") + id));
    // Three taps have marked three cells and the setting is still unwritten.
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_Backdrop, ""), "");
    s.Tap(s.In("UIBackdrop", "Panel/TopBar/CloseButton"));
    EXPECT_EQ(SettingManager::Instance().GetBackdropId(), "GameBg_1");
    EXPECT_EQ(s.TakeMessages(), std::vector<std::string>{"UI_Backdrop_Changed"});
    // Each mark logs its own event at once, in tap order, while Setting_BackDrop is logged a
    // single time on closing. The same split holds for the message above: three marks, one
    // UI_Backdrop_Changed.
    const std::vector<std::string> events{"Setting_background_GameBg_2", "Setting_background_GameBg_4",
                                          "Setting_background_GameBg_1", "Setting_BackDrop"};
    EXPECT_EQ(s.TakeEvents(), events);
}

TEST(BackdropPicker, UnknownStoredIdMarksTheFirstAndStoresNothing) {
    OptionsScene s;
    // An id that no cell carries. The picker falls back to marking GameBg_0, but that is display
    // only: hiding must not write the fallback over the stored id or post a change.
    QVPlayerPrefs::SetString(PrefsKey::Setting_Backdrop, "GameBg_99");
    ASSERT_TRUE(s.Show("UIBackdrop"));
    EXPECT_TRUE(s.In("UIBackdrop", "Panel/Grid/GameBg_0/Selected")->activeSelf());
    EXPECT_FALSE(s.In("UIBackdrop", "Panel/Grid/GameBg_1/Selected")->activeSelf());
    QVSdk::UIManager::GetTView<UIBackdrop>()->Hide();
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::Setting_Backdrop, ""), "GameBg_99");
    EXPECT_TRUE(s.TakeMessages().empty());
}

// ---------------------------------------------------------------- theme

TEST(ThemeDialog, PreviewsFollowTheChangeMessagesOpenOrHidden) {
    OptionsScene s;
    // 40 is beyond the known front styles and falls back to the first picture. Ids count from zero
    // and pictures from one, so id 2 further down gives Card-Style-03.
    QVPlayerPrefs::SetInt(PrefsKey::Setting_CardFrontStyle, 40);
    ASSERT_TRUE(s.Show("UITheme"));
    auto* theme = QVSdk::UIManager::GetTView<UITheme>();
    EXPECT_EQ(theme->frontStyleImage->sprite()->name(), "Card-Style-01");
    EXPECT_EQ(theme->backStyleImage->sprite()->name(), "Card-Back-BG-01");
    // The dialog is hidden before the changes below, yet its images are still read, so it has to
    // keep listening while hidden.
    theme->Hide();
    testsupport::StepFrames(30);
    SettingManager::Instance().SetCardFrontStyleId(2);
    EventManager::Instance().PostMessage(MsgType::Game_CardFrontStyleChange);
    EXPECT_EQ(theme->frontStyleImage->sprite()->name(), "Card-Style-03");
    const auto backdrop = theme->backdropImage->sprite();
    SettingManager::Instance().SetBackdropId("GameBg_3");
    EventManager::Instance().PostMessage(MsgType::UI_Backdrop_Changed);
    // Setting the id alone does not redraw the preview; the posted message does, so the sprite is
    // compared with the one held before it.
    EXPECT_NE(theme->backdropImage->sprite(), backdrop);
    SettingManager::Instance().SetCardBackStyleId("Card-Back-BG-05");
    EventManager::Instance().PostMessage(MsgType::Game_CardBackStyleChange);
    EXPECT_EQ(theme->backStyleImage->sprite()->name(), "Card-Back-BG-01");
}

// ---------------------------------------------------------------- statistics and best scores

TEST(StatisticsScreen, ZerosAtFirstThenTimesAndReset) {
    OptionsScene s;
    ASSERT_TRUE(s.Show("UIStatistics"));
    // Selecting the first tab while the screen opens must be silent; a player's tap on a tab below
    // plays one sound.
    EXPECT_EQ(s.TakeSounds(), 0);
    for (const char* page : {"One", "Three"}) {
        const std::string p = std::string("Panel/Pages/") + page + "/";
        EXPECT_EQ(TextOf(s.In("UIStatistics", p + "Played/Value")), "0");
        EXPECT_EQ(TextOf(s.In("UIStatistics", p + "Rate/Value")), "0%");
        EXPECT_EQ(TextOf(s.In("UIStatistics", p + "Time/Value")), "00:00");
    }
    // This reference is used again after the reset, so the reset has to clear the same statistics
    // object rather than swap it for a new one.
    auto& stats = PlayerManager::Instance().GetDataStatistics();
    stats.Update(1, true, 80, 4000, 3725, true);
    stats.Update(3, true, 90, 3000, 125, true);
    // The pages are filled when the screen is shown, so results added while it is open appear
    // after closing and showing it again.
    s.scene.manager->Close<UIStatistics>();
    s.Show("UIStatistics");
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds. The hours part is left out when it is zero,
    // so 125 seconds reads 02:05 and no time at all reads 00:00.
    EXPECT_EQ(TextOf(s.In("UIStatistics", "Panel/Pages/One/Time/Value")), "01:02:05");
    EXPECT_EQ(TextOf(s.In("UIStatistics", "Panel/Pages/Three/Time/Value")), "02:05");
    s.Tap(s.In("UIStatistics", "Panel/Tabs/ThreeTab"));
    EXPECT_EQ(s.TakeSounds(), 1);
    s.TakeEvents();
    // Cancelled: the event went out all the same.
    s.Tap(s.In("UIStatistics", "Panel/ResetButton"));
    EXPECT_EQ(s.TakeEvents(), std::vector<std::string>{"Statistics_Reset"});
    // The box has to be up before its button can be tapped. The reset event was taken before this
    // wait, which shows that it goes out on the tap and not on the answer.
    testsupport::StepFrames(40);
    s.Tap(s.In("UIMessageBoxYN", "Box/CancelButton"));
    testsupport::StepFrames(120);
    // A closed box stays registered as a view, so it is checked for being inactive, not for being
    // gone.
    EXPECT_FALSE(QVSdk::UIManager::GetUIView("UIMessageBoxYN")->IsActive());
    EXPECT_FALSE(QVSdk::UIManager::GetUIView("UIMessageBoxYN")->gameObject().activeInHierarchy());
    EXPECT_EQ(stats.Get(1).gameWin, 1);
    // Confirmed: zeros on both pages, the draw-three page still shown.
    s.Tap(s.In("UIStatistics", "Panel/ResetButton"));
    EXPECT_EQ(s.TakeEvents(), std::vector<std::string>{"Statistics_Reset"});
    testsupport::StepFrames(40);
    s.Tap(s.In("UIMessageBoxYN", "Box/OkButton"));
    testsupport::StepFrames(40);
    EXPECT_EQ(stats.Get(1).gameWin, 0);
    EXPECT_EQ(TextOf(s.In("UIStatistics", "Panel/Pages/Three/Time/Value")), "00:00");
    // The reset refills both pages but must not jump back to the first tab.
    EXPECT_TRUE(s.In("UIStatistics", "Panel/Pages/Three")->activeSelf());
    EXPECT_FALSE(s.In("UIStatistics", "Panel/Pages/One")->activeSelf());
    s.scene.manager->Close<UIStatistics>();
    s.Show("UIStatistics");
    // The chosen page also survives closing and showing the screen again.
    EXPECT_TRUE(s.In("UIStatistics", "Panel/Pages/Three")->activeSelf());
}

// Reads one line as rank number, score, date and time. Rows are named by rank, starting at 1, and
// can be read on a page that is not the one being shown.
std::vector<std::string> Row(OptionsScene& s, const char* page, int rank) {
    const std::string p = std::string("Panel/Pages/") + page + "/Rows/" + std::to_string(rank) + "/";
    return {TextOf(s.In("UIScore", p + "Image (1)/Text")), TextOf(s.In("UIScore", p + "score")),
            TextOf(s.In("UIScore", p + "date")), TextOf(s.In("UIScore", p + "time"))};
}

TEST(ScoreScreen, EmptyRanksThenResultsAndTheDebugLines) {
    OptionsScene s;
    // The lists are static, so they are emptied first; the ranks below must start without results
    // from elsewhere.
    ShareData::allOneScoreTimeArr.reset();
    ShareData::allThreeScoreTimeArr.reset();
    ASSERT_TRUE(s.Show("UIScore"));
    EXPECT_EQ(s.TakeSounds(), 0);
    for (int rank = 1; rank <= 10; ++rank) {
        // An unused rank keeps its number and has empty texts in the other three cells, on both
        // pages and for all ten ranks.
        EXPECT_EQ(Row(s, "One", rank), (std::vector<std::string>{std::to_string(rank), "", "", ""}));
        EXPECT_EQ(Row(s, "Three", rank), (std::vector<std::string>{std::to_string(rank), "", "", ""}));
    }
    bool refreshLine = false, enableLine = false;
    for (const auto& line : s.log.lines) {
        // Just the end of a log line is compared, so whatever the log puts in front of the text
        // does not matter.
        refreshLine |= line.text.ends_with("[qvsdk] ====UIScore.Refresh===");
        enableLine |= line.text.ends_with("[qvsdk] ====UIScore.OnEnable===");
    }
    EXPECT_TRUE(refreshLine);
    EXPECT_TRUE(enableLine);
    // Won while hidden: the next show lists them.
    s.scene.manager->Close<UIScore>();
    // Set while the screen is closed, so the rows can show these results only if the next show
    // reads the list again.
    ShareData::allThreeScoreTimeArr = std::vector<ScroeTime>{
        {5200, "2026/12/29", "7:05", 3}, {4100, "2026/12/28", "21:40", 2}, {900, "2026/12/1", "9:3", 1}};
    s.Show("UIScore");
    EXPECT_EQ(Row(s, "Three", 1), (std::vector<std::string>{"1", "5200", "2026/12/29", "7:05"}));
    // Date and time are shown as stored: 9:3 is not padded to 09:03. With three results, rank 4
    // goes back to a number with empty cells.
    EXPECT_EQ(Row(s, "Three", 3), (std::vector<std::string>{"3", "900", "2026/12/1", "9:3"}));
    EXPECT_EQ(Row(s, "Three", 4), (std::vector<std::string>{"4", "", "", ""}));
    s.Tap(s.In("UIScore", "Panel/Tabs/ThreeTab"));
    s.scene.manager->Close<UIScore>();
    s.Show("UIScore");
    EXPECT_TRUE(s.In("UIScore", "Panel/Pages/Three")->activeSelf());
    // Emptied so that later tests do not find these scores.
    ShareData::allThreeScoreTimeArr.reset();
}

// ---------------------------------------------------------------- developer panel

TEST(DeveloperPanel, InfoLineAndTogglesAtIndexOne) {
    OptionsScene s;
    // With no game running the line says 无; the test on the real table covers the text for a deal
    // in play.
    EXPECT_EQ(UIDeveloper::PlayInfo(), "牌局信息: 无");
    ASSERT_TRUE(s.Show("UIDeveloper"));
    EXPECT_EQ(TextOf(s.In("UIDeveloper", "Panel/Info")), "牌局信息: 无");
    auto* panel = QVSdk::UIManager::GetTView<UIDeveloper>();
    // The three groups start on index 1 without anything having been tapped.
    for (auto* group : {panel->winToggle.get(), panel->moveCardToggle.get(), panel->playCardToggle.get()})
        EXPECT_EQ(group->GetToggleOnIndex(), 1);
    EXPECT_FALSE(s.In("UIDeveloper", "Panel/Groups/AutoPlay")->activeSelf());
    s.Tap(s.In("UIDeveloper", "Panel/Groups/MoveCard/Toggles/2"));
    // The index of the tapped toggle is what gets stored. The default of -1 is no toggle index, so
    // a value that was never written cannot pass, and the win setting staying at 1 shows that the
    // groups are stored separately.
    EXPECT_EQ(QVPlayerPrefs::GetInt(PrefsKey::Setting_DeveloperMoveCard, -1), 2);
    EXPECT_EQ(SettingManager::Instance().GetDeveloperWin(), 1);
}

}  // namespace

namespace {

// Collects sprite names and text keys from a template node and then from its children, depth
// first. Nodes without components, keys or children fall back to an empty array, which ends the
// recursion. Repeated names are kept, so they are simply checked again.
void Walk(const platform::Json& node, std::vector<std::string>& sprites, std::vector<std::string>& keys) {
    for (const auto& c : node.value("components", platform::Json::array())) {
        if (c.contains("sprite")) sprites.push_back(c["sprite"].get<std::string>());
        for (const auto& k : c.value("keys", platform::Json::array())) keys.push_back(k.get<std::string>());
    }
    for (const auto& child : node.value("children", platform::Json::array())) Walk(child, sprites, keys);
}

// Every picture the options templates name is drawn, and every text key has a text in every language.
TEST(OptionTemplates, PicturesAndTextsResolve) {
    LocalizationManager::Read("Localization");
    const auto& table = LocalizationManager::Dictionary();
    for (const char* name : {"UIOption", "UILanguages", "UILanguagesItem", "UIBackdrop",
                             "UIBackdropItemTobrin", "UITheme", "UIStatistics", "UIScore", "UIDeveloper"}) {
        const auto tree = platform::Template::Load(std::string("Prefabs/") + name);
        // A template that fails to load stops the test, since there is no tree to walk. Missing
        // pictures and keys use EXPECT instead, so one run lists them all with their template
        // name.
        ASSERT_TRUE(tree) << name;
        std::vector<std::string> sprites, keys;
        Walk(*tree, sprites, keys);
        for (const auto& sprite : sprites)
            EXPECT_TRUE(platform::Sprite::Load(sprite)) << name << ": " << sprite;
        for (const auto& key : keys)
            for (const std::string& language : I18NManager::Instance().GetSuportLanguages()) {
                // Languages come from the supported list and are looked up in the loaded table, so
                // a supported language without any table is caught before its keys are checked.
                auto lang = table.find(language);
                ASSERT_NE(lang, table.end()) << language;
                EXPECT_TRUE(lang->second.contains(key)) << name << ": " << key << " in " << language;
            }
    }
}

}  // namespace
