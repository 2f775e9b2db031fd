/*
 * Taps through three screens in one running game and checks that the choices made there reach the
 * saved data. Two preferences are seeded first, an unlocked room and a newly gained item; the taps
 * then use the room and view the item, which must clear its badge. Objects are looked up again
 * before a tap, since a lookup succeeds only in an active view.
 */
#include <gtest/gtest.h>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIMapsPage.h"
#include "petrooms/UIMapsPetItem.h"
#include "petrooms/UIRoomList.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "profile/DataControlManager.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

// Taps the centre of the object's screen rectangle, then lets two frames pass so the reaction is
// done before the caller checks. A null object fails the test but leaves only this helper.
void TapObject(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    testsupport::GameSceneDriver::Tap(
        platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr)
            .center());
    testsupport::StepFrames(2);
}

// A missing or inactive view gives null, which TapObject reports as a failure.
platform::SceneObject* In(const char* view, const char* path) {
    auto* v = QVSdk::UIManager::GetUIView(view);
    return v && v->IsActive() ? v->gameObject().Find(path) : nullptr;
}

// The player's way from the card appearance panel through the room list to the map, by the pointer.
TEST(RoomScreensInGame, FromTheCardPanelARoomIsUsedAndABadgedFurnitureItemSeen) {
    testsupport::GameSceneDriver game;
    QVPlayerPrefs::SetString(PrefsKey::Lock_Room, "room2");
    QVPlayerPrefs::SetString(PrefsKey::MapNewGetItem, "item_sofa_1");
    QVSdk::UIManager::Instance()->Show<UICardSkin>();
    testsupport::StepFrames(2);

    TapObject(In(UICardSkin::kViewName, "Panel/Bottom/RoomButton"));
    TapObject(In(UIRoomList::kViewName, "Panel/Rooms/Room2/useBtn"));
    EXPECT_EQ(DataControlManager::Instance().GetCurrentScene(), 1);
    EXPECT_FALSE(QVSdk::UIManager::GetUIView(UIRoomList::kViewName)->IsActive());

    TapObject(In(UICardSkin::kViewName, "Panel/Bottom/MapButton"));
    TapObject(In(UIMaps::kViewName, "Panel/Tabs/FurnitureTab"));
    auto* page = QVSdk::UIManager::GetTView<UIMaps>()->furnitureUIGo.get();
    ASSERT_TRUE(page);
    UIMapsPetItem* sofa = nullptr;
    // Slots in the list can be empty, so the pointer is tested before its id is read.
    for (auto& tile : page->curFurnitureItems)
        if (tile && tile->id == "item_sofa_1") sofa = tile.get();
    ASSERT_TRUE(sofa);
    EXPECT_TRUE(sofa->red->activeInHierarchy());
    TapObject(&sofa->gameObject());
    EXPECT_FALSE(sofa->red->activeInHierarchy());
    EXPECT_EQ(QVPlayerPrefs::GetString(PrefsKey::MapNewGetItem), "");
    EXPECT_FALSE(In(UIMaps::kViewName, "Panel/Tabs/FurnitureTab/Red")->activeSelf());
    // Seeing the item does not unlock it: the picture stays at half strength and the text names
    // the level.
    EXPECT_FLOAT_EQ(page->propImg->color.r, 0.5f);
    EXPECT_EQ(page->desText->text(), "Unlocks at level 4");
}

}  // namespace
