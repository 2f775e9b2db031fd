// A won daily draw-one deal raises three pop-ups over the game-complete screen: the reward box, the rate
// prompt and the mission-score flight. They come one at a time, in that order, each once the one before it
// has closed; before, the flight was drawn over the other two.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "daily/UIOpenBoxGetReward.h"
#include "foundation/LocalizationManager.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/MissonPanelGetScoreAnim.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/home/UIGameRate.h"
#include "gamescene/scene/GameManager.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonType.h"
#include "profile/SettingManager.h"
#include "services/RateManager.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"

using namespace Tervalo;

namespace {

bool Up(const char* name) {
    auto* view = QVSdk::UIManager::GetUIView(name);
    return view && view->isActived;
}

TEST(EndOfDealPopUps, OneAtATimeInTheOrderRaised) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        testsupport::GameSceneDriver game(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        LocalizationManager::SetLanguage("English");
        auto& pets = DogGameDataManager::Instance();
        pets.SetIsShowPlayGameGuid(false);
        SettingManager::Instance().SetSkipWinAnim(true);
        // The rate prompt is due from the second win on; the win completes "win two games".
        RateManager::Instance().hadRate = 0;
        while (pets.GetGameCompleteTime() < 1) pets.AddGameComplete();
        pets.missonDataController.SetMissonArchiveData(MissonType::GameCompleteTime, 1);
        pets.SetDailyIsGetReward_History(true);

        ShareData::gameLogic->SetGameState(GameState::Started);
        testsupport::LayOneMoveFromWon(1);
        ShareData::gameLogic->gType = GameType::Daily;
        GameManager::Instance->iChallenge = 1;
        testsupport::TapTheLastKing();
        ASSERT_TRUE(ShareData::gameLogic->isWin);

        const std::vector<const char*> popUps = {UIOpenBoxGetReward::kViewName, UIGameRate::kViewName,
                                                 MissonPanelGetScoreAnim::kViewName};
        std::vector<std::string> order;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            std::vector<std::string> up;
            for (const char* name : popUps)
                if (Up(name)) up.emplace_back(name);
            ASSERT_LE(up.size(), 1u) << "frame " << frame << ": " << up.front() << " and " << up.back();
            if (!up.empty() && (order.empty() || order.back() != up.front())) order.push_back(up.front());
            // The player answers the rate prompt a second after it shows.
            if (Up(UIGameRate::kViewName) && frame % 60 == 59)
                QVSdk::UIManager::GetTView<UIGameRate>()->CloseBtnClick();
            testsupport::StepFrames(1);
        }
        EXPECT_TRUE(Up(UIGameComplete::kViewName));
        EXPECT_EQ(order, (std::vector<std::string>(popUps.begin(), popUps.end())));
    }
}

}  // namespace
