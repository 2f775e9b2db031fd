/*
 * Follows one prize from the star box to the card appearance panel, using the same preference
 * store throughout. The box's draw is narrowed by what the player already owns, and claiming it
 * leaves the badge and tab choice that the panel reads when it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameRandom.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "gamescene/cardskin/CardSkinFixture.h"
#include "gamescene/cardskin/UICardBackStyle.h"
#include "gamescene/cardskin/UICardBackStyleItem.h"
#include "petrooms/AnimEvents.h"
#include "platform/json/Json.h"
#include "platform/templates/Template.h"
#include "profile/RedManager.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

bool Shown(const platform::Handle<platform::SceneObject>& o) {
    return o.get() && o->activeInHierarchy();
}

// A star box that wins a back, tapped through the pointer, and then the card appearance panel: the back
// tab opens first, its badge lit, the won back owned and marked new.
TEST(StarBoxPrizeTest, AWonBackLightsItsBadgeAndThePanelOpensOnTheBacks) {
    testsupport::CardSkinScene s;
    AnimEvents::RegisterTemplateType();
    // A fixed seed makes the box's random draws the same on every run.
    GameRandom::Seed(48);
    // Box 5, with every back owned but the third.
    QVPlayerPrefs::SetInt(PrefsKey::GetStarCardCount, 4);
    std::vector<std::string> backs(11, "1");
    // Position 2 is Card-Back-BG-03, the only back left to win.
    backs[2] = "0";
    QVPlayerPrefs::SetString(PrefsKey::Card_Back_Style, platform::WriteJson(backs));
    auto* root = platform::Template::Instantiate(AnimEvents::kTemplate, s.scene.canvasObject);
    ASSERT_TRUE(root);
    auto* box = root->GetComponent<AnimEvents>();
    // The claim button is not there at once; the box gets 180 frames to bring it up.
    testsupport::StepFrames(60 * 3);
    ASSERT_TRUE(Shown(box->buttonGo));
    // Forgets earlier messages, so the one checked below comes from the claim.
    s.TakePosted();
    s.Tap(box->buttonGo.get());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(s.TakePosted(), std::vector<std::string>{"New_cardStyle"});
    EXPECT_TRUE(RedManager::ishavegetCardBack_red());

    UICardSkin* panel = s.Open();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel->red2));
    EXPECT_FALSE(Shown(panel->red1));
    EXPECT_FALSE(Shown(panel->red3));
    EXPECT_TRUE(Shown(panel->toggleGos[1]));
    EXPECT_FALSE(Shown(panel->toggleGos[0]));
    auto* picker = panel->scriptCardBackUI.get();
    ASSERT_TRUE(picker);
    // Without this flag the test would pass if the picker had no such item, since the loop would
    // check nothing.
    bool found = false;
    for (auto& [id, handle] : picker->itemDict) {
        auto* item = handle.get();
        if (!item || id != "Card-Back-BG-03") continue;
        found = true;
        EXPECT_TRUE(Shown(item->red));
        EXPECT_FALSE(Shown(item->lockButton));
    }
    EXPECT_TRUE(found);
}

}  // namespace
