#pragma once
// The in-game dialogs over a real table and a real screen manager, on a phone-sized screen, tapped through
// the pointer routing. Messages the dialogs post, the analytics events and the interstitial requests are
// read back; the table's screens closing for the way home is recorded.
#include <random>
#include <string>
#include <vector>

#include "cardtable/GameLogic.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MsgType.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "gamescene/dialogs/UIPause.h"
#include "gamescene/options/UIOption.h"
#include "gamescene/scene/GameUIClose.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "profile/DogGameDataManager.h"
#include "services/GameAdHelper.h"
#include "services/MyGameAnalytics.h"
#include "support/CardTableDriver.h"

namespace testsupport {

class GameDialogScene {
public:
    explicit GameDialogScene(bool landscape = false)
        : table(landscape, landscape ? 1920 : 1080, landscape ? 1080 : 1920) {
        // The ad and analytics services as at launch: nothing an earlier test queued on their start-up.
        Tervalo::GameAdHelper::ResetForTests();
        platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                                   : platform::ScreenOrientation::Portrait);
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
        Tervalo::ShareData::SetGameTableSize(
            landscape ? Tervalo::MyOrientation::Landscape : Tervalo::MyOrientation::Portrait, 0, 0, 0, 0);
        Tervalo::LocalizationManager::SetLanguage("English");
        Tervalo::UIPause::RegisterTemplateTypes();
        // The pause's settings choice opens the real options screen over it.
        Tervalo::UIOption::RegisterTemplateTypes();
        // Past the first game: a home page shown on the way home stays up instead of dealing it.
        Tervalo::DogGameDataManager::Instance().SetIsShowPlayGameGuid(false);
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        scene.Begin();
        scene.manager->ChangeUIOrientation(landscape);
        for (std::string_view name : {Tervalo::MsgType::UI_Menu_Replay, Tervalo::MsgType::UI_Menu_NewGame,
                                      Tervalo::MsgType::UI_Top_RefreshPropertyAndFoodNumberSlider,
                                      Tervalo::MsgType::UI_Menu_GamingUseMagicEvent})
            Tervalo::EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(m.name()); }, true);
        Tervalo::GameUIClose::Provide([this] { ++closeGameUI; });
        StepFrames(1);
        Tervalo::MyGameAnalytics::ClearSent();
        interstitials0_ = Requests();
    }
    ~GameDialogScene() {
        Tervalo::GameUIClose::Provide(nullptr);
        platform::EventSystem::Reset();
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
    }

    // A shuffled deal of the type, laid out and in play.
    void Deal(Tervalo::GameType type, int drawMode = 1) {
        std::mt19937 rng(7);
        table.Logic().NewDeal(Tervalo::GameLogic::ShuffledOrder(rng), drawMode, type);
        for (int i = 0; i < 600 && table.Logic().GetGameState() != Tervalo::GameState::Playing; ++i)
            StepFrames(1);
        table.Settle();
        posted.clear();
        Tervalo::MyGameAnalytics::ClearSent();
        interstitials0_ = Requests();
    }
    static void SetFood(int food) {
        auto& f = Tervalo::DogGameDataManager::Instance().tobrinFoodDataController;
        f.ResetCurrCardGameDogFoodNumber();
        if (food > 0) f.AddCurrCardGameDogFoodNumber(food);
    }
    static int Food() {
        return Tervalo::DogGameDataManager::Instance()
            .tobrinFoodDataController.GetCurrCardGameDogFoodNumber();
    }

    template <class T, class... D>
    T* Open(D&&... data) {
        auto* view = dynamic_cast<T*>(scene.manager->Show<T>(std::forward<D>(data)...));
        StepFrames(30);  // the slide-in ends at 0.3 s
        return view;
    }
    template <class T>
    static platform::SceneObject* Find(const std::string& path) {
        auto* view = QVSdk::UIManager::GetUIView(T::kViewName);
        return view ? view->gameObject().Find(path) : nullptr;
    }
    template <class T>
    static bool Shown() {
        auto* view = QVSdk::UIManager::GetUIView(T::kViewName);
        return view && view->isActived;
    }
    // A press and release at the centre of the object on the screen, then time for a slide to end.
    void Tap(platform::SceneObject* object, int settleFrames = 30) {
        ASSERT_TRUE(object);
        const platform::Rect r =
            platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
        TapAt(r.center(), settleFrames);
    }
    void TapAt(platform::Vec2 point, int settleFrames = 30) {
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, point);
        StepFrames(1);
        input.PointerUp(-1, point);
        StepFrames(settleFrames);
    }
    std::vector<std::string> TakePosted() { return std::exchange(posted, {}); }
    // The dialogs' analytics events since the last call: the first-game events (they depend on the play
    // count) and those the scene controller logs for the deal it starts on the dialogs' messages left out.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        for (const auto& e : Tervalo::MyGameAnalytics::Sent()) {
            const bool dealStart =
                e.rfind("Level_", 0) == 0 || e == "Total_newgame" || e.find("_start") != e.npos;
            if (e.rfind("Game1_", 0) != 0 && !dealStart) out.push_back(e);
        }
        Tervalo::MyGameAnalytics::ClearSent();
        return out;
    }
    int TakeInterstitials() {
        const int now = Requests();
        return now - std::exchange(interstitials0_, now);
    }
    int ButtonSounds() const {
        int n = 0;
        for (const auto& line : log.lines) n += line.text == "SoundManager PlaySound:button_sound";
        return n;
    }
    bool ClockRunning() const { return table.controller->IsTimerRunning(); }

    // The table resets the world first; the screens' canvas joins it after.
    CardTableDriver table;
    struct Screens {
        Screens() {
            QVSdk::UIManager::RemoveAll();
            canvasObject = platform::World::Instance().CreateObject("Canvas");
            canvas = canvasObject->AddComponent<platform::Canvas>();
            platform::RectTransform::Of(*canvasObject);
            manager = QVSdk::UIManager::CreateUnder(*canvasObject);
        }
        ~Screens() {
            QVSdk::UIManager::RemoveAll();
            platform::Sprite::ClearCache();
        }
        void Begin() { StepFrames(1); }
        platform::SceneObject* canvasObject = nullptr;
        platform::Canvas* canvas = nullptr;
        QVSdk::UIManager* manager = nullptr;
    } scene;
    LogCapture log;
    SoundOnSettings sound;
    std::vector<std::string> posted;
    int closeGameUI = 0;

private:
    static int Requests() {
        const auto& r = Tervalo::GameAdHelper::Record();
        return r.interstitialsShown + r.interstitialsGated;
    }
    int interstitials0_ = 0;
};

}  // namespace testsupport
