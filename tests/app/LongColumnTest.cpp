// The longest column a deal can hold, six face-down cards under a King-to-Ace run, squeezed by the fan's
// height limit: every face-up card still shows its whole corner index, in both orientations.
#include <gtest/gtest.h>

#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "support/GameSceneDriver.h"
#include "support/ReferencePicture.h"
#include "tools/assetgen/AssetNames.h"

using testsupport::CardTableDriver;
using testsupport::GameSceneDriver;

namespace {

int Id(int suit, int rank) {
    return (suit - 1) * 13 + rank - 1;
}  // suits 1 clubs .. 4 diamonds
enum { Clubs = 1, Hearts, Spades, Diamonds };

struct Shot {
    const char* name;
    int width, height;
};

struct LongColumnTest : ::testing::TestWithParam<Shot> {};

TEST_P(LongColumnTest, EveryIndexOfTheRunShowsWhole) {
    platform::HostLog::SetStderr(false);
    const Shot shot = GetParam();
    auto renderer = platform::Renderer::CreateOffscreen(shot.width, shot.height);
    ASSERT_TRUE(renderer);
    GameSceneDriver game(shot.width, shot.height);

    // The run alternates colours through all four suits; the other cards lie face down in the stock.
    const int runSuits[] = {Clubs, Diamonds, Spades, Hearts};
    std::vector<int> column = {Id(Hearts, 13),   Id(Hearts, 12),   Id(Hearts, 11),
                               Id(Diamonds, 13), Id(Diamonds, 11), Id(Diamonds, 10)};
    std::vector<int> run;
    for (int rank = 13; rank >= 1; --rank) run.push_back(Id(runSuits[(13 - rank) % 4], rank));
    std::vector<bool> used(52, false);
    for (int id : column) used[static_cast<size_t>(id)] = true;
    for (int id : run) {
        ASSERT_FALSE(used[static_cast<size_t>(id)]);
        used[static_cast<size_t>(id)] = true;
        column.push_back(id);
    }
    std::vector<int> stock;
    for (int id = 0; id < 52; ++id)
        if (!used[static_cast<size_t>(id)]) stock.push_back(id);
    CardTableDriver::Arrange({{6, column, 6}, {14, stock, 0}});
    for (auto* card : Tervalo::ShareData::cards) card->ResetCardDogFood();
    testsupport::StepFrames(2);

    // Each covered face-up card shows the strip down to the next card's top edge; its index must fit in it.
    const auto cards = game.P(6)->GetAllCards();
    ASSERT_EQ(cards.size(), 19u);
    for (size_t i = 6; i + 1 < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::Rect face = GameSceneDriver::ScreenRect(cards[i]->Rect());
        const platform::Rect next = GameSceneDriver::ScreenRect(cards[i + 1]->Rect());
        const float strip = face.yMax() - next.yMax();
        const float index = face.h * assetgen::kIndexBottomPx / assetgen::kCardHeightPx;
        EXPECT_GE(strip, index) << "strip " << strip << " px, index " << index << " px of a " << face.h
                                << " px card";
    }
    // The column keeps within the screen.
    EXPECT_GE(GameSceneDriver::ScreenRect(cards.back()->Rect()).y, 0.0f);

    renderer->RenderFrame(true);
    testsupport::ExpectMatchesReference(
        renderer->ReadPixels(),
        std::filesystem::path(KLONDIKE_TEST_DATA) / "cardtable" / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Tables, LongColumnTest,
                         ::testing::Values(Shot{"PortraitLongColumn", 1080, 1920},
                                           Shot{"LandscapeLongColumn", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
