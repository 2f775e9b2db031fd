/*
 * Draws the room list and the three map pages from one fixed player profile and compares the
 * pixels with stored pictures. Each row of the shot table pairs a name with a function that brings
 * its screen up, and the test parameter combines a row index with an orientation, which makes
 * eight tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "petrooms/RoomScreensFixture.h"
#include "petrooms/UIMapsPage.h"
#include "petrooms/UIMapsPetItem.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using pettest::RoomScreens;
using QVSdk::QVPlayerPrefs;

namespace {

// A player at the third room with a few things got, the second room in use and badges waiting.
void Player() {
    // These writes go to the store that RoomScreens opens, so a fixture must be alive before this
    // is called.
    QVPlayerPrefs::SetString(PrefsKey::Lock_Room, "room3");
    QVPlayerPrefs::SetInt(PrefsKey::CurrentScene, 1);
    QVPlayerPrefs::SetString(PrefsKey::RoomNewGetItem, "room3");
    QVPlayerPrefs::SetString(PrefsKey::MapNewGetItem, "item_sofa_1,item_food_2");
    QVPlayerPrefs::SetString(PrefsKey::StoreNewGetItem, "item_lamp_1");
    auto& items = DataControlManager::Instance();
    for (const char* id : {"item_sofa_1", "item_painting_1", "item_food_2"}) items.SetObjGetToHave(id);
    items.SetCurSceneObjs({"item_bed_1", "item_carpet_1"}, 0);
    items.SetCurSceneObjs({"item_sofa_1", "item_painting_1", "item_carpet_1"}, 1);
}

struct Shot {
    const char* name;
    std::function<void(RoomScreens&)> show;
};

void OpenMapOn(RoomScreens& s, const char* tab, int tile) {
    s.Open<UIMaps>();
    s.Tap(RoomScreens::Map(std::string("Panel/Tabs/") + tab));
    // Any tab name other than PetTab and FurnitureTab ends up at the property page.
    const char* page = std::string(tab) == "PetTab"         ? "Panel/Pages/PetPage"
                       : std::string(tab) == "FurnitureTab" ? "Panel/Pages/FurniturePage"
                                                            : "Panel/Pages/PropertyPage";
    auto* p = RoomScreens::Map(page)->GetComponent<UIMapsPage>();
    // Without a page component, or with a tile number at or past the count, no tile is tapped and
    // the page stays as the tab left it.
    if (p && tile < static_cast<int>(p->tiles.size()))
        s.Tap(&p->tiles[static_cast<size_t>(tile)]->gameObject());
}

const Shot kShots[] = {
    {"RoomList", [](RoomScreens& s) { s.Open<UIRoomList>(); }},
    {"MapPets", [](RoomScreens& s) { OpenMapOn(s, "PetTab", 1); }},
    {"MapFurniture", [](RoomScreens& s) { OpenMapOn(s, "FurnitureTab", 4); }},
    {"MapProperty", [](RoomScreens& s) { OpenMapOn(s, "PropertyTab", 0); }},
};

// The pair holds an index into kShots and then whether the screen is landscape.
class RoomScreensImageTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {};

// The room list and each page of the map drawn headless on a phone screen in both orientations match
// their checked-in pictures; KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
TEST_P(RoomScreensImageTest, MatchesItsReferencePicture) {
    const auto [index, landscape] = GetParam();
    const Shot& shot = kShots[index];
    RoomScreens s(landscape);
    auto renderer = testsupport::PhoneScreen::PictureOnFelt(s.scene, landscape);
    ASSERT_TRUE(renderer);
    // The profile must be stored before the screen opens, so that the screen is built from it.
    Player();
    shot.show(s);
    // A fixed number of frames brings every run to the same moment before the picture is taken.
    testsupport::StepFrames(40);
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "petrooms" / "screens" /
            (std::string(shot.name) + (landscape ? "-Landscape" : "-Portrait") + ".png"));
}

// The range follows the size of kShots, so a new row gets its two tests without a change here.
INSTANTIATE_TEST_SUITE_P(Screens, RoomScreensImageTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kShots)),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // Test names cannot hold a hyphen, so MapPets gives MapPetsLandscape
                             // here but MapPets-Landscape.png on disk.
                             return std::string(kShots[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "Landscape" : "Portrait");
                         });

}  // namespace
