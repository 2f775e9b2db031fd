#pragma once
// A game scene with the screen manager and its three layer roots under a canvas, for the screen tests.
#include <functional>
#include <string>
#include <vector>

#include "foundation/PlayerSettings.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace testsupport {

struct ScreenScene {
    ScreenScene() {
        QVSdk::UIManager::RemoveAll();
        auto& world = platform::World::Instance();
        canvasObject = world.CreateObject("Canvas");
        canvasObject->SetTag("GameRoot");
        canvas = canvasObject->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvasObject);
        manager = QVSdk::UIManager::CreateUnder(*canvasObject);
        managerObject = &manager->gameObject();
    }
    ~ScreenScene() {
        QVSdk::UIManager::RemoveAll();
        // Sprites cached past the end of the program would outlive the texture registry.
        platform::Sprite::ClearCache();
    }
    // Lets the manager's Start run, so it becomes the current instance.
    void Begin() { StepFrames(1); }

    WorldFixtureGuard world;
    platform::SceneObject* canvasObject = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::SceneObject* managerObject = nullptr;
    QVSdk::UIManager* manager = nullptr;
};

// Sound on, music off, for the length of a test; what the screens played and what their callbacks did is
// read back from the log in order.
class SoundOnSettings : public Tervalo::PlayerSettings {
public:
    SoundOnSettings()
        : previous_(
              Tervalo::PlayerSettings::Provide([this]() -> Tervalo::PlayerSettings& { return *this; })) {}
    // The game's own settings model comes back for the tests after this one.
    ~SoundOnSettings() override { Tervalo::PlayerSettings::Provide(std::move(previous_)); }
    bool IsPlaySound() override { return true; }
    bool IsMuiscOn() override { return false; }
    std::string GetLanguage() override { return {}; }
    void SetLanguage(const std::string&) override {}

private:
    Tervalo::PlayerSettings::Provider previous_;
};

// A callback that notes "callback <name>" in the log.
inline std::function<void()> NoteCallback(const std::string& name) {
    return [name] { platform::HostLog::Log("callback " + name); };
}

// The sounds played, the noted callbacks and the links opened, in the order they happened.
inline std::vector<std::string> ScreenEvents(const LogCapture& log) {
    std::vector<std::string> out;
    for (auto& line : log.lines) {
        const std::string& t = line.text;
        if (t.rfind("SoundManager PlaySound:", 0) == 0) out.push_back(t.substr(23));
        if (t.rfind("callback ", 0) == 0 || t.rfind("open url: ", 0) == 0) out.push_back(t);
    }
    return out;
}

// Registers a code-built template for the length of a test.
struct TemplateGuard {
    TemplateGuard(std::string path, QVSdk::ScreenTemplates::Builder builder) : path(std::move(path)) {
        QVSdk::ScreenTemplates::Register(this->path, std::move(builder));
    }
    ~TemplateGuard() { QVSdk::ScreenTemplates::Unregister(path); }
    TemplateGuard(const TemplateGuard&) = delete;
    TemplateGuard& operator=(const TemplateGuard&) = delete;
    std::string path;
};

}  // namespace testsupport
