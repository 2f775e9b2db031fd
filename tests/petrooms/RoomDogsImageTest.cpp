#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GameRandom.h"
#include "petrooms/DogManager.h"
#include "petrooms/PetRoom.h"
#include "petrooms/RoomScreensFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "profile/DataControlManager.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using pettest::RoomScreens;

namespace {

// What the player put in each room.
const std::vector<std::vector<std::string>> kPlaced = {
    {"item_bed_1", "item_carpet_1", "item_lamp_1"},
    {"item_sofa_1", "item_painting_1", "item_carpet_2"},
    {"item_bed_1", "item_table_1", "item_window_1"},
    {"item_carpet_1", "item_sofa_1", "item_lamp_1", "item_painting_1"},
    {},
};

class RoomDogsImageTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Each room drawn headless with its puppy halfway through a walk, upright and sideways, matches its
// checked-in picture; KLONDIKE_UPDATE_REFERENCES=1 rewrites them (look at them before checking in).
TEST_P(RoomDogsImageTest, MatchesItsReferencePicture) {
    const auto [room, landscape] = GetParam();
    RoomScreens s(landscape);
    auto renderer = testsupport::PhoneScreen::PictureOnFelt(s.scene, landscape);
    ASSERT_TRUE(renderer);
    platform::Time::Reset();
    GameRandom::Seed(11 + static_cast<uint64_t>(room));
    DataControlManager::Instance().SetCurSceneObjs(kPlaced[static_cast<size_t>(room)], room);
    auto* built = PetRoom::Build(s.scene.canvasObject, room);
    ASSERT_TRUE(built);
    platform::RectTransform::Of(*built).SetLocalScale({1.45f, 1.45f, 1});
    testsupport::StepFrames(72);  // the look round
    built->GetComponent<DogManager>()->ReStartDogAni();
    testsupport::StepFrames(72);  // ready, turned, and some way along
    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "petrooms" / "screens" /
            ("Room" + std::to_string(room + 1) + (landscape ? "-Landscape" : "-Portrait") + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDogsImageTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()), [](const auto& info) {
                             return "Room" + std::to_string(std::get<0>(info.param) + 1) +
                                    (std::get<1>(info.param) ? "Landscape" : "Portrait");
                         });

}  // namespace
