// Every way out of a deal played by pointer to the home page and back into a deal, in both orientations,
// with what is on show checked after each step: a screen, or the table with its two bars. A step that
// leaves a bare table (no home page, no bars) is the dead end these scripts are here to catch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/UIManager.h"
#include "gamescene/complete/UIGameComplete.h"
#include "gamescene/complete/WinTable.h"
#include "gamescene/dialogs/UIPause.h"
#include "gamescene/dialogs/UIQuit.h"
#include "gamescene/dialogs/UIRetry.h"
#include "gamescene/home/UIContinueTheGame.h"
#include "gamescene/home/UIHomePage.h"
#include "gamescene/home/UIStartGameBox.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UIMenuButtons.h"
#include "gamescene/menu/UITop.h"
#include "gamescene/scene/GameManager.h"
#include "profile/DogGameDataManager.h"
#include "services/RateManager.h"
#include "support/Frames.h"
#include "support/GameSceneDriver.h"
#include "support/TablePosition.h"

using namespace Tervalo;
using testsupport::GameSceneDriver;
using testsupport::StepFrames;

namespace {

template <class T>
T* Shown() {
    auto* view = QVSdk::UIManager::GetTView<T>();
    return view && view->isActived ? view : nullptr;
}

// What a player sees after a step.
enum class Sight { Table, Home, OverTable, OverHome };

bool BarsUp() {
    return Shown<UIMenu>() && Shown<UITop>() && GameManager::Instance->isGameCard;
}

void Tap(platform::SceneObject* object) {
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->activeInHierarchy()) << object->name() << " is not on show";
    GameSceneDriver::Tap(GameSceneDriver::ScreenPoint(*object));
}
template <class T>
void TapIn(const platform::Handle<platform::SceneObject>& button) {
    ASSERT_TRUE(Shown<T>()) << T::kViewName << " is not on show";
    Tap(button.get());
}

void Wait(double seconds) {
    StepFrames(static_cast<int>(seconds * 60));
}

UIMenuButtons& MenuButtons() {
    return *QVSdk::UIManager::GetTView<UIMenu>()->uiButtons.get();
}

// After the curtain: a deal dealt and in play.
void PlayFromHome() {
    TapIn<UIHomePage>(QVSdk::UIManager::GetTView<UIHomePage>()->PlayBtn);
    // The curtain closes, the deal starts under it, the curtain opens.
    Wait(3);
    GameSceneDriver::WaitForPlay();
}

// A table where dropping the king of hearts on the empty column leaves no move, stock and waste empty.
void LayStuck() {
    QVSdk::QVPlayerPrefs::SetBool(PrefsKey::Setting_IsAutoCollection, false);
    testsupport::CardTableDriver::Arrange(testsupport::Position({{0, "AD | 5C"},
                                                                 {1, "AS | 9H"},
                                                                 {3, "2D | 7C"},
                                                                 {4, "3D | QH"},
                                                                 {5, "4D | 2S"},
                                                                 {6, "6D | 10H"},
                                                                 {7, "AC"},
                                                                 {11, "KH"}}),
                                          1);
    for (auto* card : ShareData::cards) card->ResetCardDogFood();
}

struct Step {
    const char* what;
    std::function<void()> act;
    Sight sight;
    const char* dialog = nullptr;  // the screen shown over the table or the home page
};
struct Script {
    const char* name;
    std::vector<Step> steps;
};

// A view's button, tapped once the view is on show.
template <class T>
std::function<void()> TapThen(platform::Handle<platform::SceneObject> T::*button, double seconds) {
    return [button, seconds] {
        TapIn<T>(QVSdk::UIManager::GetTView<T>()->*button);
        Wait(seconds);
    };
}

const std::vector<Script>& Scripts() {
    const Step startBox{"start box",
                        [] {
                            Tap(MenuButtons().startButton.get());
                            Wait(0.5);
                        },
                        Sight::OverTable, UIStartGameBox::kViewName};
    // The deal is unfinished: the continue question comes with the home page.
    const Step startBoxHome{"its Home", TapThen(&UIStartGameBox::homePageButton, 1), Sight::OverHome,
                            UIContinueTheGame::kViewName};
    const Step quit{"quit",
                    [] {
                        Tap(QVSdk::UIManager::GetTView<UITop>()->quitBtn.get());
                        Wait(0.5);
                    },
                    Sight::OverTable, UIQuit::kViewName};
    const Step quitHome{"its Home", TapThen(&UIQuit::homePageBtn, 2), Sight::Home};
    const Step backKey{"back key",
                       [] {
                           GameManager::Instance->OnEscapeKeyDown();
                           Wait(1);
                       },
                       Sight::Home};
    const Step play{"Play", PlayFromHome, Sight::Table};
    static const std::vector<Script> scripts = {
        {"StartBoxHomeThenNoThanks",
         {startBox,
          startBoxHome,
          {"No thanks", TapThen(&UIContinueTheGame::cancelBtn, 1), Sight::Home},
          play}},
        {"StartBoxHomeThenContinue",
         {startBox,
          startBoxHome,
          {"Continue",
           [] {
               TapThen(&UIContinueTheGame::okBtn, 2)();
               GameSceneDriver::WaitForPlay();
           },
           Sight::Table}}},
        // The back key closes the question, then leaves the home page up (the window goes to the back).
        {"StartBoxHomeThenBackKey", {startBox, startBoxHome, backKey, backKey, play}},
        {"Pause",
         {{"pause",
           [] {
               Tap(MenuButtons().pauseButton.get());
               Wait(0.5);
           },
           Sight::OverTable, UIPause::kViewName},
          {"its Home", TapThen(&UIPause::homePageBtn, 2), Sight::Home},
          play}},
        {"Quit", {quit, quitHome, play}},
        {"GameComplete",
         {{"the last king",
           [] {
               testsupport::LayOneMoveFromWon(1);
               testsupport::TapTheLastKing();
               for (int i = 0; i < 60 * 30 && !Shown<UIGameComplete>(); ++i) StepFrames(1);
               Wait(2);
           },
           Sight::OverTable, UIGameComplete::kViewName},
          {"its Home", TapThen(&UIGameComplete::homeBtn, 2), Sight::Home},
          play}},
        {"Retry",
         {{"stuck",
           [] {
               LayStuck();
               GameSceneDriver::DropOn(GameSceneDriver::C(testsupport::table::Hearts(13)),
                                       GameSceneDriver::P(2));
               GameSceneDriver::Settle();
               Wait(1);
           },
           Sight::OverTable, UIRetry::kViewName},
          {"its close", TapThen(&UIRetry::closeBtn, 1), Sight::Table},
          quit,
          quitHome,
          play}},
    };
    return scripts;
}

struct Param {
    const Script* script;
    bool landscape;
};

class WaysHome : public ::testing::TestWithParam<Param> {};

TEST_P(WaysHome, EachStepShowsAScreenOrTheTableWithItsBars) {
    const Param p = GetParam();
    GameSceneDriver game(p.landscape ? 1920 : 1080, p.landscape ? 1080 : 1920);
    LocalizationManager::SetLanguage("English");
    auto& pet = DogGameDataManager::Instance();
    pet.SetIsShowPlayGameGuid(false);
    pet.SetIsShowUIEveryTaskUnLock();  // the one-time daily notice seen
    pet.tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
    RateManager::Instance().hadRate = 1;
    // As a run starts: the home page first, its Play into a deal.
    pet.SetIsShowUIContinueTheGame(false);
    pet.SetIsContinueClassicGame(false);
    GameManager::Instance->CloseTableView();
    QVSdk::UIManager::Instance()->Show<UIHomePage>();
    Wait(1);
    ASSERT_TRUE(Shown<UIHomePage>());
    PlayFromHome();
    ASSERT_TRUE(BarsUp());
    for (const Step& step : p.script->steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const bool overHome = step.sight == Sight::Home || step.sight == Sight::OverHome;
        EXPECT_EQ(Shown<UIHomePage>() != nullptr, overHome) << "the home page";
        EXPECT_EQ(BarsUp(), !overHome) << "the table's bars";
        if (step.dialog) {
            auto* dialog = QVSdk::UIManager::GetUIView(step.dialog);
            EXPECT_TRUE(dialog && dialog->isActived) << step.dialog;
        }
        if (HasFailure()) return;
    }
}

std::vector<Param> AllScripts() {
    std::vector<Param> out;
    for (const Script& s : Scripts())
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Deal, WaysHome, ::testing::ValuesIn(AllScripts()), [](const auto& info) {
    return std::string(info.param.script->name) + (info.param.landscape ? "Landscape" : "Portrait");
});

}  // namespace
