/*
 * Checks the maps screen with its pet, furniture and property pages, the new-item badges, the ways
 * out, a backpack cell and the pictures of the item table. Each test builds its own RoomScreens,
 * opens the map and works it mostly by taps, then reads page state, stored preferences, sounds and
 * posted messages. TakeSounds and TakePosted are called first to discard what opening the map
 * produced. The page behaviours are rows of one table, each with its own items and a check
 * function run by a single parameterized test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "petrooms/RoomScreensFixture.h"
#include "petrooms/UIBackpackItem.h"
#include "petrooms/UIMapsPage.h"
#include "petrooms/UIMapsPetItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Toggle.h"
#include "profile/RedManager.h"

using namespace Tervalo;
using pettest::RoomScreens;
using QVSdk::QVPlayerPrefs;

namespace {

// Which page is on: "pet", "furniture", "property", or "" when not exactly one.
std::string PageOn() {
    std::string on;
    int count = 0;
    for (const char* page : {"pet", "furniture", "property"}) {
        // "pet" and "property" share their first letter, so the second letter is compared as well
        // to tell them apart.
        std::string path = std::string("Panel/Pages/") + (page[0] == 'p' && page[1] == 'e' ? "PetPage"
                                                          : page[0] == 'f'                 ? "FurniturePage"
                                                                                           : "PropertyPage");
        if (RoomScreens::Shown(RoomScreens::Map(path))) {
            on = page;
            ++count;
        }
    }
    // Two pages on at once give an empty result too, so a page left visible after a tab change
    // fails the comparison.
    return count == 1 ? on : "";
}

TEST(MapsTest, TheFirstShowOpensThePetPageSilentlyAndLaterShowsKeepTheTab) {
    RoomScreens s;
    auto* map = s.Open<UIMaps>();
    ASSERT_TRUE(map);
    EXPECT_EQ(PageOn(), "pet");
    EXPECT_TRUE(s.TakeSounds().empty());
    // The first show clears this flag, and from then on the map keeps the tab that was last used,
    // as the second Open below confirms.
    EXPECT_FALSE(map->isStartGame);
    s.Tap(RoomScreens::Map("Panel/Tabs/PropertyTab"));
    EXPECT_EQ(PageOn(), "property");
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
    s.Tap(RoomScreens::Map("Panel/TopBar/CloseButton"));
    // Discards the sound of the close button, so the last check sees only what reopening plays.
    s.TakeSounds();
    s.Open<UIMaps>();
    EXPECT_EQ(PageOn(), "property");
    EXPECT_TRUE(s.TakeSounds().empty());
}

// The index uses the same numbers as the item kinds: 1 furniture, 2 pet, 3 property. A sound is
// expected only when the flag moves the map off the pet page, so 2 and 0 stay silent.
TEST(MapsTest, TheNewItemFlagOpensItsTabOnce) {
    struct Case {
        int index;  // "New_Maps_RedIndex"
        const char* page;
        bool sounds;
    };
    const Case cases[] = {
        {1, "furniture", true}, {3, "property", true}, {2, "pet", false}, {0, "pet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RoomScreens s;
        // This first show uses up the silent opening on the pet page, so the second show is
        // decided by the flag alone.
        ASSERT_TRUE(s.Open<UIMaps>());
        s.Tap(RoomScreens::Map("Panel/TopBar/CloseButton"));
        s.TakeSounds();
        QVPlayerPrefs::SetBool(PrefsKey::New_Maps_Red, true);
        QVPlayerPrefs::SetInt(PrefsKey::New_Maps_RedIndex, c.index);
        s.Open<UIMaps>();
        EXPECT_EQ(PageOn(), c.page);
        EXPECT_EQ(s.TakeSounds().size(), c.sounds ? 1u : 0u);
        // The fallback is true, so a false result proves that the flag was stored as used and not
        // merely missing.
        EXPECT_FALSE(QVPlayerPrefs::GetBool(PrefsKey::New_Maps_Red, true));
    }
}

TEST(MapsTest, EveryWayOutPostsTheCardStyleMessageOnce) {
    struct Case {
        const char* way;
        const char* opens;
    };
    const Case cases[] = {
        {"Panel/TopBar/CloseButton", ""},
        {"Mask", ""},
        {"Bottom/StartButton", ""},
        {"Bottom/RoomButton", UIRoomList::kViewName},
        {"Bottom/BackpackButton", UIEveryTask::kViewName},
        {"back key", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        RoomScreens s;
        auto* map = s.Open<UIMaps>();
        ASSERT_TRUE(map);
        // Opening the map may post messages of its own; they are dropped so that the list below
        // holds only what leaving it posts, and a doubled message would fail the comparison.
        s.TakePosted();
        const std::string way = c.way;
        if (way == "back key")
            s.scene.manager->CloseTop();
        else if (way == "Mask")
            QVSdk::UIButtonTools::Click(RoomScreens::Map(way));
        else
            s.Tap(RoomScreens::Map(way));
        EXPECT_FALSE(map->IsActive());
        EXPECT_EQ(s.TakePosted(), std::vector<std::string>{"New_cardStyle"});
        if (*c.opens) {
            EXPECT_TRUE(RoomScreens::ViewActive(c.opens));
        }
    }
    // The map button only sounds.
    RoomScreens s;
    // The map button is tested apart from the table because it must leave the map open.
    auto* map = s.Open<UIMaps>();
    s.TakeSounds();
    s.Tap(RoomScreens::Map("Bottom/MapButton"));
    EXPECT_TRUE(map->IsActive());
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
}

// The preference holds a comma-separated list of new ids, and a tab keeps its badge while any id
// of its kind remains. Two furniture ids and one pet id show this: after the sofa the furniture
// badge stays, after the lamp it goes, and the pet badge is untouched.
TEST(MapsTest, SelectingABadgedItemTakesItsIdAndLastlyTheTabBadgeAway) {
    RoomScreens s;
    QVPlayerPrefs::SetString(PrefsKey::MapNewGetItem, "item_sofa_1,item_lamp_1,item_pet_2");
    ASSERT_TRUE(s.Open<UIMaps>());
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/FurnitureTab/Red")));
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/PetTab/Red")));
    EXPECT_FALSE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/PropertyTab/Red")));
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::Map("Bottom/MapButton/Red")));
    s.Tap(RoomScreens::Map("Panel/Tabs/FurnitureTab"));
    auto* page = RoomScreens::Map("Panel/Pages/FurniturePage")->GetComponent<UIMapsFurnitureUI>();
    ASSERT_TRUE(page);
    // Finds a tile by id because the page decides the tile order; an unknown id gives null.
    const auto tileOf = [&](const std::string& id) -> UIMapsPetItem* {
        for (auto& t : page->curFurnitureItems)
            if (t && t->id == id) return t.get();
        return nullptr;
    };
    ASSERT_TRUE(tileOf("item_sofa_1"));
    EXPECT_TRUE(RoomScreens::Shown(tileOf("item_sofa_1")->red.get()));
    s.Tap(&tileOf("item_sofa_1")->gameObject());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapNewGetItem), "item_lamp_1,item_pet_2");
    EXPECT_FALSE(RoomScreens::Shown(tileOf("item_sofa_1")->red.get()));
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/FurnitureTab/Red")));
    s.Tap(&tileOf("item_lamp_1")->gameObject());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapNewGetItem), "item_pet_2");
    EXPECT_FALSE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/FurnitureTab/Red")));
    EXPECT_TRUE(RoomScreens::Shown(RoomScreens::Map("Panel/Tabs/PetTab/Red")));
    // Hidden, the map still follows a badge taken away elsewhere.
    s.Tap(RoomScreens::Map("Panel/TopBar/CloseButton"));
    RedManager::DeleMapNewUnlock("item_pet_2");
    // The map is closed now, so the badge's own switch is read, which a hidden parent does not
    // change. The removed id was the last one, so the badge on the map button goes as well.
    EXPECT_FALSE(RoomScreens::Map("Panel/Tabs/PetTab/Red")->activeSelf());
    EXPECT_FALSE(RoomScreens::Map("Bottom/MapButton/Red")->activeSelf());
}

// A page on an item table of the test's own, built through the map's show.
ItemData Item(const std::string& id, int kind, bool have, int level = 1,
              const std::string& picture = "Pet_Corgi") {
    // All items share one name key and one description key, so the cases tell them apart by id.
    // Only an owned item gets a date, which is why the page is expected to show no obtained text
    // for the others.
    ItemData d;
    d.sItemId = id;
    d.sName = "item_name_pet_1";
    d.sDescribe = "item_desc_pet_1";
    d.attributionType = kind;
    d.isHave = have;
    d.iLeveUnlock = level;
    d.sImage = picture;
    d.getTime = have ? "2026.1.5" : "";
    return d;
}

// The check runs once the page is open and its tab sound has been discarded. The page number must
// match the kind of the items the case is about, or be a kind without items, as in the empty case.
struct PageCase {
    const char* name;
    std::vector<ItemData> items;
    int page;  // 1 furniture, 2 pet, 3 property
    std::function<void(RoomScreens&, UIMapsPage&)> check;
};

// Any kind other than 1 or 2 means the property page. A missing object gives null, which the
// caller asserts on before using the page.
UIMapsPage* PageOf(int kind) {
    const char* path = kind == 1   ? "Panel/Pages/FurniturePage"
                       : kind == 2 ? "Panel/Pages/PetPage"
                                   : "Panel/Pages/PropertyPage";
    auto* o = RoomScreens::Map(path);
    return o ? o->GetComponent<UIMapsPage>() : nullptr;
}

std::vector<std::string> Ids(const UIMapsPage& page) {
    std::vector<std::string> out;
    // An empty tile slot is written as "?", so a hole in the list shows up as a mismatch instead
    // of a null access.
    for (auto& t : page.tiles) out.push_back(t ? t->id : "?");
    return out;
}

bool Interactable(const platform::Handle<platform::Button>& b) {
    return b && b->interactable;
}

std::string Text(const platform::Handle<platform::Text>& t) {
    // The placeholder keeps a missing text object distinct from one whose text is empty, which
    // several cases expect.
    return t ? t->text() : "<none>";
}

const PageCase kPageCases[] = {
    {"three pets, one owned",
     {Item("p1", 2, false), Item("p2", 2, true), Item("p3", 2, false)},
     2,
     [](RoomScreens& s, UIMapsPage& page) {
         // The owned pet moves to the front, the others keep their table order, and the first tile
         // is selected on opening.
         EXPECT_EQ(Ids(page), (std::vector<std::string>{"p2", "p1", "p3"}));
         EXPECT_EQ(page.currentSelectedId, "p2");
         EXPECT_TRUE(page.tiles[0]->selected);
         EXPECT_EQ(Text(page.progressText), "Collected 1 / 3");
         EXPECT_EQ(Text(page.getTimeText), "Obtained:\u00a02026.1.5");
         EXPECT_FALSE(Interactable(page.leftBtn));
         EXPECT_FALSE(Interactable(page.rightBtn)) << "the next pet is not owned";
         s.Tap(&page.tiles[2]->gameObject());
         EXPECT_EQ(page.index, 2);
         // An unowned pet's picture is drawn at half brightness.
         EXPECT_FLOAT_EQ(page.propImg->color.r, 0.5f);
         EXPECT_EQ(Text(page.getTimeText), "");
         // Ownership holds back only the right arrow here: the left one is on although its
         // neighbour p1 is not owned.
         EXPECT_TRUE(Interactable(page.leftBtn));
         EXPECT_FALSE(Interactable(page.rightBtn)) << "the last tile";
     }},
    {"property arrows and colour",
     {Item("a", 3, false), Item("b", 3, false), Item("c", 3, false)},
     3,
     [](RoomScreens& s, UIMapsPage& page) {
         // On the property page ownership plays no part: nothing is owned, yet the arrow works and
         // the picture keeps its full colour. Two steps lead from a over b to c, where the right
         // arrow switches off.
         EXPECT_TRUE(Interactable(page.rightBtn));
         EXPECT_FLOAT_EQ(page.propImg->color.r, 1.0f);
         s.Tap(&page.rightBtn->gameObject());
         EXPECT_EQ(page.index, 1);
         EXPECT_TRUE(Interactable(page.rightBtn));
         EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"turnPage_sound"});
         s.Tap(&page.rightBtn->gameObject());
         EXPECT_EQ(page.currentSelectedId, "c");
         EXPECT_FALSE(Interactable(page.rightBtn));
         EXPECT_TRUE(Interactable(page.leftBtn));
     }},
    {"unowned furniture by unlock level",
     {Item("f5", 1, false, 5), Item("f2", 1, false, 2), Item("f9", 1, true, 9)},
     1,
     [](RoomScreens& s, UIMapsPage& page) {
         // The tiles come in rising unlock level, 2, 5, 9, with the owned one last, so an unowned
         // item is selected first and its description is replaced by the level it needs.
         EXPECT_EQ(Ids(page), (std::vector<std::string>{"f2", "f5", "f9"}));
         EXPECT_EQ(Text(page.desText), "Unlocks at level 2");
         EXPECT_FLOAT_EQ(page.propImg->color.g, 0.5f);
         EXPECT_EQ(Text(page.getTimeText), "");
         EXPECT_EQ(Text(page.progressText), "Collected 1 / 3");
         EXPECT_TRUE(RoomScreens::Shown(page.tiles[0]->lockGo.get()));
         EXPECT_FALSE(RoomScreens::Shown(page.tiles[2]->lockGo.get()));
         s.Tap(&page.tiles[2]->gameObject());
         EXPECT_FLOAT_EQ(page.propImg->color.g, 1.0f);
     }},
    {"the selected tile again",
     {Item("p1", 2, true), Item("p2", 2, false)},
     2,
     [](RoomScreens& s, UIMapsPage& page) {
         // The badge is added after opening, when p1 is already selected. The tap must still clear
         // it, and the marker text shows that the description is not written again.
         QVPlayerPrefs::SetString(PrefsKey::MapNewGetItem, "p1");
         page.tiles[0]->SetRed(true);
         page.desText->SetText("kept");
         s.TakePosted();
         s.Tap(&page.tiles[0]->gameObject());
         EXPECT_FALSE(RoomScreens::Shown(page.tiles[0]->red.get()));
         EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapNewGetItem), "");
         EXPECT_EQ(Text(page.desText), "kept") << "no new selection";
         EXPECT_EQ(s.TakePosted(), (std::vector<std::string>{"NewGetItem", "New_Store_Red"}));
     }},
    {"an empty kind",
     {Item("p1", 2, true)},
     3,
     [](RoomScreens& s, UIMapsPage& page) {
         EXPECT_TRUE(page.tiles.empty());
         EXPECT_EQ(Text(page.progressText), "");
         // The handlers are called directly: with no tiles they still play their sound but must
         // not move the index away from 0.
         page.OnLeftBtnClick();
         page.OnRightBtnClick();
         EXPECT_EQ(s.TakeSounds(), (std::vector<std::string>{"turnPage_sound", "turnPage_sound"}));
         EXPECT_EQ(page.index, 0);
     }},
    {"a missing picture",
     {Item("p1", 2, true, 1, "No_Such_Picture"), Item("p2", 2, true)},
     2,
     [](RoomScreens&, UIMapsPage& page) {
         EXPECT_FALSE(RoomScreens::Shown(&page.tiles[0]->petImage->gameObject()));
         EXPECT_TRUE(RoomScreens::Shown(&page.tiles[1]->petImage->gameObject()));
         // The stored id is that of the item whose picture was found, not of p1 ahead of it.
         EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapGetItemID), "p2");
     }},
    {"tile -1",
     {Item("p1", 2, true), Item("-1", 2, true)},
     2,
     [](RoomScreens& s, UIMapsPage& page) {
         page.desTitleText->SetText("kept");
         s.Tap(&page.tiles[1]->gameObject());
         // The tile with id -1 takes the selection, but the details beside it stay as they were,
         // which the marker title proves.
         EXPECT_EQ(page.currentSelectedId, "-1");
         EXPECT_TRUE(page.tiles[1]->selected);
         EXPECT_EQ(Text(page.desTitleText), "kept");
     }},
    {"a name without its text",
     {Item("p1", 2, true)},
     2,
     [](RoomScreens& s, UIMapsPage& page) {
         page.tiles[0]->strName = "no_such_key";
         const size_t before = s.log.lines.size();
         // Called directly because p1 is already selected, and a tap on a selected tile does not
         // select it anew.
         page.UpdateItemSelected("p1");
         EXPECT_EQ(Text(page.desTitleText), "");
         int errors = 0;
         // Counts only lines logged since the call, so the missing key must be reported exactly
         // once. The title goes blank while the description is still filled in.
         for (size_t i = before; i < s.log.lines.size(); ++i)
             errors += s.log.lines[i].text.find("no_such_key") != std::string::npos;
         EXPECT_EQ(errors, 1);
         EXPECT_EQ(Text(page.desText), "A cheerful corgi who loves to play.");
     }},
};

class MapsPageTest : public ::testing::TestWithParam<size_t> {};

TEST_P(MapsPageTest, ActsAsItsKindAsks) {
    const PageCase& c = kPageCases[GetParam()];
    RoomScreens s;
    // The table has to be replaced before the map opens, since the pages build their tiles from
    // it.
    DataControlManager::Instance().curItemDatas = c.items;
    ASSERT_TRUE(s.Open<UIMaps>());
    const char* tab = c.page == 1   ? "Panel/Tabs/FurnitureTab"
                      : c.page == 2 ? "Panel/Tabs/PetTab"
                                    : "Panel/Tabs/PropertyTab";
    s.Tap(RoomScreens::Map(tab));
    auto* page = PageOf(c.page);
    ASSERT_TRUE(page);
    testsupport::StepFrames(1);
    // Drops the tab's own sound; the arrow case compares the whole list and expects a single
    // page-turn sound.
    s.TakeSounds();
    c.check(s, *page);
}

// The parameter is an index into the table, so a new row is picked up without further changes. Its
// name must differ from the others even after the replacement below.
INSTANTIATE_TEST_SUITE_P(Cases, MapsPageTest, ::testing::Range<size_t>(0, std::size(kPageCases)),
                         [](const auto& info) {
                             std::string name = kPageCases[info.param].name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "tile -1" becomes "tile__1". The cast matters because
                             // isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(BackpackItemTest, ATapReportsItsIdAndSoundsOnlyWithAListener) {
    RoomScreens s;
    UIBackpackItem::RegisterTemplateType();
    auto* cell = s.scene.canvasObject->AddChild("Cell");
    auto* item = cell->AddComponent<UIBackpackItem>();
    item->id = "item_food_1";
    // No callback is set yet, so the click must do nothing, not even play a sound.
    item->OnSelectedButtonClick();
    EXPECT_TRUE(s.TakeSounds().empty());
    std::vector<std::string> got;
    item->selectedCallback = [&](const std::string& id) { got.push_back(id); };
    item->OnSelectedButtonClick();
    EXPECT_EQ(got, std::vector<std::string>{"item_food_1"});
    EXPECT_EQ(s.TakeSounds(), std::vector<std::string>{"button_sound"});
    item->SetSelected(true);
    EXPECT_TRUE(item->GetSelected());
}

}  // namespace

namespace {

TEST(MapsPicturesTest, EveryItemOfTheShippedTableHasItsPicture) {
    RoomScreens s;
    const auto atlas = platform::SpriteAtlas::Load(UIMapsPetItem::kAtlas);
    ASSERT_TRUE(atlas);
    // Without this check an empty table would let the loop below pass without testing a single
    // picture.
    ASSERT_FALSE(DataControlManager::Instance().curItemDatas.empty());
    // A tile whose picture is missing just hides its image, so a wrong name in the table is easy
    // to overlook on screen; the failure text gives the item id and the picture name.
    for (const ItemData& item : DataControlManager::Instance().curItemDatas)
        EXPECT_TRUE(atlas->GetSprite(item.sImage)) << item.sItemId << " " << item.sImage;
}

}  // namespace
