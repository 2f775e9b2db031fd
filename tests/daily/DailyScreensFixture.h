/*
 * Builds a complete world for tests of the daily screens and takes it down again afterwards.
 * DailyScreens owns the preference file, the tables, the clock, the log and the scene; a test
 * writes results with Solve, shows the screen with Open, acts with Tap, then reads TakeCalls,
 * TakeSounds and Count. Host calls and two event messages go into one list, so a test can check
 * their order against each other. Much of what is set here is global state, so two fixtures must
 * not be alive at once.
 */
#pragma once
// The daily screens under a real screen manager on a phone-sized screen, on the settable clock, with a fresh
// preference store, a host that records what the screens ask of the game scene, and taps through the real
// pointer routing.
#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "cardtable/DailyDealRequest.h"
#include "cardtable/ShareData.h"
#include "cardtable/TablePlayState.h"
#include "daily/DailyScreenHost.h"
#include "daily/UIDaily.h"
#include "daily/UIDailyDayItem.h"
#include "daily/UIEveryTask.h"
#include "foundation/EventManager.h"
#include "foundation/GameDate.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/prefs/PrefStore.h"
#include "platform/res/Resources.h"
#include "platform/time/LocalClock.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "profile/DataDaily.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "services/MyGameAnalytics.h"
#include "support/TempDir.h"

namespace testsupport {

// Twelve hours from midnight on either side, so frames stepped during a test cannot carry the
// clock into another date.
inline Tervalo::GameDate Noon(std::chrono::year_month_day day) {
    using namespace std::chrono;
    return Tervalo::GameDate{local_days{day}} + 12h;
}

// What the screens asked of the game scene, in order ("open table", "clear result", "pop 0", ...).
class FakeDailyHost final : public Tervalo::DailyScreenHost {
public:
    FakeDailyHost() {
        // The provider captures this, so the host must stay at one address while it is registered;
        // the destructor takes the provider away before the object goes.
        Tervalo::DailyScreenHost::Provide([this]() -> Tervalo::DailyScreenHost& { return *this; });
    }
    ~FakeDailyHost() override { Tervalo::DailyScreenHost::Provide(nullptr); }
    void OpenGameUI() override { calls.push_back("open table"); }
    void ClearDailyResult() override { calls.push_back("clear result"); }
    void ShowPop(platform::SceneObject& frame, int type) override {
        // The frame is really switched on and off, so tests can check the pop-up's visibility as
        // well as the recorded call.
        frame.SetActive(true);
        calls.push_back("pop " + std::to_string(type));
    }
    void ClosePop(platform::SceneObject& frame) override {
        frame.SetActive(false);
        calls.push_back("pop closed");
    }
    void ShowCardStyleShop() override { calls.push_back("shop"); }

    std::vector<std::string> calls;
};

// The game's tables, with the daily reward box's replaced by one row (two hints) so its draws are known.
struct DailyTables {
    DailyTables() {
        // The cache is emptied before the roots change, here and in the destructor, so that a
        // table loaded under the old roots isn't handed out under the new ones.
        platform::Resources::ClearCache();
        platform::Resources::SetRoots(
            {std::string(KLONDIKE_TEST_DATA) + "/daily", KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    ~DailyTables() {
        platform::Resources::ClearCache();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
};

struct ClockAt {
    explicit ClockAt(Tervalo::GameDate moment) { platform::LocalClock::Set(moment); }
    ~ClockAt() { platform::LocalClock::UseSystem(); }
};

class DailyScreens {
public:
    // By the time this body runs the members are already built in their declared order:
    // preferences, tables and clock come before the scene, which may read them. They go in
    // reverse, so the scene is destroyed while the host, log and preferences still exist.
    explicit DailyScreens(Tervalo::GameDate now, bool landscape = false) : clock(now) {
        const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
        platform::Screen::SetSize(w, h);
        platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                                   : platform::ScreenOrientation::Portrait);
        // These sizes are static and would carry over from an earlier test, so they are zeroed
        // before the table size is set and once more in the destructor.
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
        Tervalo::ShareData::SetGameTableSize(
            landscape ? Tervalo::MyOrientation::Landscape : Tervalo::MyOrientation::Portrait, 0, 0, 0, 0);
        Tervalo::LocalizationManager::SetLanguage("English");
        Tervalo::UIEveryTask::RegisterTemplateTypes();
        Tervalo::MyGameAnalytics::ClearSent();
        // The draw mode in play. Tests of the state label and the medal tips count on it being
        // draw one.
        Tervalo::TablePlayState::Current().iChallenge = 1;
        platform::Time::Reset();
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        scene.Begin();
        scene.manager->ChangeUIOrientation(landscape);
        // A player with some props, so a grant shows as a change.
        SetCount(Tervalo::AwardType::Magic, 2);
        SetCount(Tervalo::AwardType::Hint, 10);
        SetCount(Tervalo::AwardType::Undo, 10);
        SetCount(Tervalo::AwardType::Coin, 100);
        Tervalo::EventManager::Instance().AddListener(
            "UI_Menu_DailyGame",
            [this](const Tervalo::EventManager::Message& m) {
                // The request is null when the message carries no deal data, which is recorded as
                // "daily none". Otherwise an entry reads like "daily 03/06/2026 draw 3".
                const auto* request = m.Data<Tervalo::DailyDealRequest>();
                host.calls.push_back(request ? "daily " + Tervalo::GameDates::ToText(request->date) +
                                                   " draw " + std::to_string(request->drawCount)
                                             : std::string("daily none"));
            },
            true);
        Tervalo::EventManager::Instance().AddListener(
            "New_Store_Red", [this](const auto&) { host.calls.push_back("New_Store_Red"); }, true);
    }
    ~DailyScreens() {
        platform::EventSystem::Reset();
        platform::Screen::Reset();
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
        Tervalo::MyGameAnalytics::ClearSent();
    }

    // The loading phase's unseen show, as the game does at start-up.
    void BuildUnseen() {
        // The first show counts as the loading one and doesn't open the help. After this call, the
        // next Open behaves as a player's first visit.
        if (auto* v = scene.manager->Show<Tervalo::UIEveryTask>(); v && v->isActived) v->Hide();
        StepFrames(1);
    }
    // Gives null if the view is missing or of another type. The two frames let the screen settle
    // before a test looks at it or taps.
    Tervalo::UIEveryTask* Open(std::any data = {}) {
        auto* view =
            dynamic_cast<Tervalo::UIEveryTask*>(scene.manager->Show(Tervalo::UIEveryTask::kViewName, data));
        StepFrames(2);
        return view;
    }
    Tervalo::UIEveryTask* Screen() const { return QVSdk::UIManager::GetTView<Tervalo::UIEveryTask>(); }
    Tervalo::UIDaily* Calendar() const {
        auto* s = Screen();
        return s ? s->UIDaily_script.get() : nullptr;
    }
    // The cell showing that day of the drawn month.
    Tervalo::UIDailyDayItem* Cell(int day) const {
        // Only cells with an active layout count, so a blank cell is never returned whatever its
        // day holds. The screen must have been built already, since Calendar() is used without a
        // check.
        for (auto& c : Calendar()->dayItemList)
            if (auto* cell = c.get(); cell && cell->uiLayout->activeSelf() && cell->day == day) return cell;
        return nullptr;
    }
    platform::SceneObject* Find(const std::string& path) const {
        auto* v = Screen();
        return v ? v->gameObject().Find(path) : nullptr;
    }
    // A press and release at the centre of the object on the screen.
    void Tap(platform::SceneObject* object) {
        // A null object fails the test but leaves only this function, so the caller's next lines
        // still run.
        ASSERT_TRUE(object);
        const platform::Rect r =
            platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
        auto& input = platform::EventSystem::Instance();
        // Press and release use the same pointer and the same point, worked out before the press,
        // with a frame between them for the screen to react.
        input.PointerDown(-1, r.center());
        StepFrames(1);
        input.PointerUp(-1, r.center());
        StepFrames(1);
    }
    void Tap(const std::string& path) { Tap(Find(path)); }
    void Solve(std::chrono::year_month_day day, int drawMode, int score = 500) {
        // The calendar types convert explicitly, month and day only to unsigned, hence the double
        // casts. drawMode is 1 or 3, and a day needs both to be fully solved.
        Daily().SetTodayScore(static_cast<int>(day.year()),
                              static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())), score, drawMode);
    }
    int TakeSounds() {
        int n = 0;
        // Starts where the last call stopped, so each call reports just the new button sounds. A
        // test calls it once to drop earlier ones, then again after the tap it cares about.
        for (size_t i = seenLines_; i < log.lines.size(); ++i)
            n += log.lines[i].text == "SoundManager PlaySound:button_sound";
        seenLines_ = log.lines.size();
        return n;
    }
    std::vector<std::string> TakeCalls() {
        auto out = host.calls;
        host.calls.clear();
        return out;
    }
    static std::string TextOf(const platform::SceneObject* object) {
        auto* t = object ? object->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }

    // The player's daily record and prop counts, as the screens read them.
    static Tervalo::DataDaily& Daily() { return Tervalo::PlayerManager::Instance().daily; }
    static int32_t Count(Tervalo::AwardType kind) {
        return Tervalo::DogGameDataManager::Instance().PrizeCount(kind);
    }
    static void SetCount(Tervalo::AwardType kind, int32_t n) {
        // Prizes can only be added here, so the difference is granted: going from 12 hints to 10
        // adds -2.
        Tervalo::DogGameDataManager::Instance().AddPrize(kind, n - Count(kind));
    }
    // Wins over both draw modes.
    static void SetTotalWins(int wins) {
        auto& stats = Tervalo::PlayerManager::Instance().statistics.statisticsDict;
        // The dictionary is keyed by draw count. All the wins go under 1 and 3 is zeroed, so the
        // sum is exactly the number asked for.
        stats[1].gameWin = wins;
        stats[3].gameWin = 0;
    }

    // A data folder of its own, so what the screens flush can be read back.
    struct Prefs {
        Prefs() { platform::PrefStore::Instance().Open(dir.path() / "prefs.json"); }
        ~Prefs() { platform::PrefStore::Instance().Reset(); }
        TempDir dir;
    } prefs;
    DailyTables tables;
    ClockAt clock;
    SoundOnSettings sound;
    LogCapture log;
    FakeDailyHost host;
    ScreenScene scene;

private:
    size_t seenLines_ = 0;
};

}  // namespace testsupport
