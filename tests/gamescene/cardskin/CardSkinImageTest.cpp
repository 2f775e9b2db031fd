/*
 * Drives the card appearance panel into a named state, draws it without a window and compares the
 * result with a stored picture. A shot row holds two steps: one writes preferences before the
 * panel opens, the other taps through the open panel. The parameterised test runs every row
 * upright and sideways, so the nine rows give eighteen pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cardtable/GameSaveHelper.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/PhoneShot.h"
#include "gamescene/cardskin/CardSkinFixture.h"
#include "gamescene/cardskin/UICardFrontStyle.h"
#include "gamescene/cardskin/UICardFrontStyleItem.h"
#include "gamescene/cardskin/UICardWinAni.h"
#include "gamescene/cardskin/UICardWinAniItem.h"
#include "petrooms/UDGuideConfig.h"
#include "petrooms/UIGuidePage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;
using testsupport::CardSkinScene;

namespace {

// A player with some of everything won and every badge waiting.
void BadgeFixture() {
    // Backs are counted from zero but named from one: 3 is Card-Back-BG-04 and 7 is
    // Card-Back-BG-08, the one badged below.
    GameSaveHelper::SetCardBackHave(3, true);
    GameSaveHelper::SetCardBackHave(7, true);
    GameSaveHelper::SetCardWinAniHave(2, true);
    // Adds eighteen different cards (0, 3, 6 up to 51), so a front style shows as partly
    // collected.
    for (int n = 0; n < 52; n += 3) GameSaveHelper::AddCardFrontStyleHaveCount(n);
    QVPlayerPrefs::SetInt(PrefsKey::CardFront_red, 1);
    QVPlayerPrefs::SetString(PrefsKey::CardBack_red, "Card-Back-BG-08");
    QVPlayerPrefs::SetInt(PrefsKey::CardWinAni_red, 2);
}

struct Shot {
    const char* name;
    // Runs after the scene has opened its fresh preference store and before the panel opens;
    // writes made earlier would go to another store.
    std::function<void()> prepare;
    std::function<void(CardSkinScene&)> act;
};

// The test parameters keep pointers into this table, so it must outlive the test registration.
const Shot kShots[] = {
    {"Fronts", [] {}, [](CardSkinScene&) {}},
    {"Backs", [] {}, [](CardSkinScene& s) { s.Tap(s.Find("Panel/Tabs/BackTab")); }},
    {"WinAnis", [] {}, [](CardSkinScene& s) { s.Tap(s.Find("Panel/Tabs/WinAniTab")); }},
    {"FrontsBadges", BadgeFixture, [](CardSkinScene&) {}},
    {"BacksBadges", BadgeFixture, [](CardSkinScene& s) { s.Tap(s.Find("Panel/Tabs/BackTab")); }},
    {"WinAnisBadges", BadgeFixture, [](CardSkinScene& s) { s.Tap(s.Find("Panel/Tabs/WinAniTab")); }},
    {"Preview", BadgeFixture,
     [](CardSkinScene& s) { s.Tap(s.Find("Panel/Pages/FrontPage/Grid/1/PreviewButton")); }},
    {"LockMessage", [] {}, [](CardSkinScene& s) { s.Tap(s.Find("Panel/Pages/FrontPage/Grid/3/Lock")); }},
    {"Guide", [] {},
     [](CardSkinScene& s) {
         // The scene registers only the panel's own templates, so this shot registers the guide's
         // before showing it.
         UIGuidePage::RegisterTemplateTypes();
         UDGuideConfig cfg;
         cfg.targetObj = s.Find("Panel/Tabs/BackTab")->handle();
         cfg.diameter = 180;
         cfg.withHeigh = {360, 150};
         s.scene.manager->Show<UIGuidePage>(cfg);
     }},
};

using Param = testsupport::OrientedShot<Shot>;

class CardSkinImageTest : public ::testing::TestWithParam<Param> {};

// Each page of the card appearance screens drawn headless on a phone screen in both orientations matches
// its checked-in picture; KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
TEST_P(CardSkinImageTest, MatchesItsReferencePicture) {
    const Param p = GetParam();
    auto renderer = testsupport::PhoneRenderer(p.landscape);
    ASSERT_TRUE(renderer);
    {
        // The inner block destroys the scene while the renderer still exists.
        CardSkinScene s(p.landscape);
        s.AddBackdrop();
        p.shot->prepare();
        ASSERT_TRUE(s.Open());
        p.shot->act(s);
        testsupport::ExpectPhoneShot(*renderer, "cardskin", p.shot->name, p.landscape);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CardSkinImageTest,
                         ::testing::ValuesIn(testsupport::BothOrientations(kShots)), [](const auto& info) {
                             // Yields names such as BacksBadgesLandscape; GoogleTest needs them
                             // unique and free of spaces.
                             return std::string(info.param.shot->name) +
                                    (info.param.landscape ? "Landscape" : "Portrait");
                         });

}  // namespace
