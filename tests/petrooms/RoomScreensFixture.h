/*
 * Builds a complete screen rig in one object: constructing RoomScreens readies the preferences,
 * scene, clock and pet door, and destroying it hands the clock and the pet door back. A test opens
 * a view, finds objects by path, taps them, and then reads the outcome from the host's guides, the
 * posted messages and the sounds in the log. Much of this state is process-wide, so the order in
 * which members are built and torn down matters.
 */
#pragma once
// The room list and the collection map under a real screen manager on a phone-sized screen, with a fresh
// preference store on disk, the pet door answered by a recorder, and taps through the real pointer routing.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "daily/UIEveryTask.h"
#include "foundation/EventManager.h"
#include "petrooms/PetSceneHost.h"
#include "petrooms/UDGuideConfig.h"
#include "petrooms/UIMaps.h"
#include "petrooms/UIRoomList.h"
#include "platform/prefs/PrefStore.h"
#include "platform/time/LocalClock.h"
#include "platform/ui/Text.h"
#include "profile/DataControlManager.h"
#include "services/MyGameAnalytics.h"
#include "support/PhoneScreen.h"
#include "support/TempDir.h"

namespace pettest {

class RecordingPetHost : public Tervalo::PetSceneHost {
public:
    bool IsGameUIOpen() override { return false; }
    void OpenGameUI() override {}
    void CloseGameUI() override {}
    bool CheckGuide_UseWindow() override { return guideDue; }
    void OpenGuidePage(const Tervalo::UDGuideConfig& cfg) override { guides.push_back(cfg); }
    // An index outside the filled levels, negative ones included, answers nullopt, so an empty
    // list means no level-up data at all.
    std::optional<Tervalo::LevelUpData> GetCurLevelUpDate(int index) override {
        if (index < 0 || index >= static_cast<int>(levels.size())) return std::nullopt;
        return levels[static_cast<size_t>(index)];
    }

    bool guideDue = false;
    std::vector<Tervalo::UDGuideConfig> guides;
    std::vector<Tervalo::LevelUpData> levels;
};

class RoomScreens {
public:
    explicit RoomScreens(bool landscape = false) : phone(scene, landscape) {
        Tervalo::UIRoomList::RegisterTemplateTypes();
        Tervalo::UIEveryTask::RegisterTemplateTypes();
        Tervalo::MyGameAnalytics::ClearSent();
        // Items got today carry this day.
        platform::LocalClock::Set(std::chrono::local_days{std::chrono::year{2026} / 3 / 20} +
                                  std::chrono::hours{10});
        // The provider captures this fixture and hands out its host by reference, so the
        // destructor has to clear it before host is gone.
        Tervalo::PetSceneHost::Provide([this]() -> Tervalo::PetSceneHost& { return host; });
        for (const char* name : {"ChooseScen", "NewGetItem", "New_Store_Red", "New_cardStyle"})
            Tervalo::EventManager::Instance().AddListener(
                name,
                [this](const Tervalo::EventManager::Message& m) {
                    std::string note(m.name());
                    // An int payload follows the name, so ChooseScen carrying 2 is noted as
                    // "ChooseScen 2"; without one the name stands alone.
                    if (const int* n = m.Data<int>()) note += " " + std::to_string(*n);
                    posted.push_back(note);
                },
                true);
    }
    ~RoomScreens() {
        Tervalo::PetSceneHost::Provide(nullptr);
        platform::LocalClock::UseSystem();
        Tervalo::MyGameAnalytics::ClearSent();
    }

    template <class T>
    T* Open() {
        // The cast yields null when the manager shows something other than a T.
        auto* view = dynamic_cast<T*>(scene.manager->Show<T>());
        testsupport::StepFrames(2);
        return view;
    }
    static platform::SceneObject* Find(const char* view, const std::string& path) {
        auto* v = QVSdk::UIManager::GetUIView(view);
        return v ? v->gameObject().Find(path) : nullptr;
    }
    static platform::SceneObject* List(const std::string& path) { return Find("UIRoomList", path); }
    static platform::SceneObject* Map(const std::string& path) { return Find("UIMaps", path); }
    static std::string TextOf(const platform::SceneObject* object) {
        // A missing object and a missing text component both give "<no text>", which keeps them
        // apart from a text that is empty.
        auto* t = object ? object->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    static bool Shown(const platform::SceneObject* object) { return object && object->activeInHierarchy(); }
    static bool ViewActive(const char* view) {
        auto* v = QVSdk::UIManager::GetUIView(view);
        return v && v->IsActive();
    }
    void Tap(platform::SceneObject* object) { testsupport::PhoneScreen::Tap(object); }
    // The button and page-turn sounds played since the last call, in order.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        // Starts where the last call stopped, so no log line is counted twice; 23 is the length of
        // the prefix, which leaves what follows the colon.
        for (size_t i = seenLines_; i < log.lines.size(); ++i)
            if (log.lines[i].text.rfind("SoundManager PlaySound:", 0) == 0)
                out.push_back(log.lines[i].text.substr(23));
        seenLines_ = log.lines.size();
        return out;
    }
    std::vector<std::string> TakePosted() {
        auto out = posted;
        posted.clear();
        return out;
    }

    struct Prefs {
        Prefs() { platform::PrefStore::Instance().Open(dir.path() / "prefs.json"); }
        // The body runs before dir is destroyed, so the store is reset while its directory is
        // still held.
        ~Prefs() { platform::PrefStore::Instance().Reset(); }
        testsupport::TempDir dir;
    };
    // Declared first, so the store is open before the other members are built and is reset after
    // they are destroyed.
    Prefs prefs;
    testsupport::LogCapture log;
    testsupport::SoundOnSettings sound;
    // Has to stay above phone, which is constructed from it.
    testsupport::ScreenScene scene;
    testsupport::PhoneScreen phone;
    RecordingPetHost host;
    std::vector<std::string> posted;

private:
    size_t seenLines_ = 0;
};

}  // namespace pettest
