#pragma once
// The game scene with both bars, through the real pointer routing, with the screens the bars open stood in
// by code-built templates, and helpers to find and tap the bars' parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/UIManager.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UIMenuButtons.h"
#include "gamescene/menu/UITop.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "services/MyGameAnalytics.h"
#include "support/GameSceneDriver.h"
#include "support/KnownDeal.h"
#include "support/LogCapture.h"

namespace testsupport {

// A screen that only tells it was shown.
class StandInScreen : public QVSdk::UIView {
public:
    std::string TypeName() const override { return "StandInScreen"; }
    QVSdk::UIMode GetUIMode() const override { return QVSdk::UIMode::None; }
};

// The screens the bars open that other parts of the game build.
inline const std::vector<std::string>& StandInNames() {
    static const std::vector<std::string> names{"UIPause", "UIQuit", "UIStartGameBox", "UIOption", "UIRetry"};
    return names;
}
inline void RegisterStandIns() {
    for (const std::string& name : StandInNames())
        QVSdk::ScreenTemplates::Register("Prefabs/" + name, [name](platform::SceneObject* parent) {
            auto* object = platform::World::Instance().CreateObject(name, parent);
            platform::RectTransform::Of(*object);
            object->AddComponent<StandInScreen>();
            return object;
        });
}

class MenuScene : public GameSceneDriver {
public:
    explicit MenuScene(int w = 1080, int h = 1920, bool leftHand = false)
        : GameSceneDriver(Prepare(w, h), h, leftHand) {
        Deal(known::kOrder, 1);
        for (auto* card : Tervalo::ShareData::cards) card->ResetCardDogFood();
        Tervalo::MyGameAnalytics::ClearSent();
        StepFrames(2);
    }
    ~MenuScene() {
        for (const std::string& name : StandInNames()) QVSdk::ScreenTemplates::Unregister("Prefabs/" + name);
    }
    static Tervalo::UIMenu* Menu() { return QVSdk::UIManager::GetTView<Tervalo::UIMenu>(); }
    static Tervalo::UITop* Top() { return QVSdk::UIManager::GetTView<Tervalo::UITop>(); }
    static Tervalo::UIMenuButtons* Buttons() { return Menu() ? Menu()->uiButtons.get() : nullptr; }
    static Tervalo::GamePropertyData& Props() {
        return Tervalo::DogGameDataManager::Instance().gamePropertyData;
    }
    static platform::SceneObject* MenuPart(const std::string& path) {
        return Menu() ? Menu()->gameObject().Find(path) : nullptr;
    }
    static platform::SceneObject* TopPart(const std::string& path) {
        return Top() ? Top()->gameObject().Find(path) : nullptr;
    }
    // A tap at the centre of a part of a screen (the screens' canvas draws over the camera's).
    static void TapOn(platform::SceneObject* part) {
        ASSERT_TRUE(part);
        Tap(platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*part), nullptr)
                .center());
    }
    static void TapButton(const char* name) { TapOn(MenuPart(std::string("Bar/Row/") + name)); }
    static bool Shown(const char* screen) {
        auto* view = QVSdk::UIManager::GetUIView(screen);
        return view && view->isActived;
    }
    static std::vector<std::string> Events() { return Tervalo::MyGameAnalytics::Sent(); }
    static std::string CountText(const char* button) {
        auto* o = MenuPart(std::string("Bar/Row/") + button + "/Number/Text");
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "";
    }

private:
    static int Prepare(int w, int /*h*/) {
        platform::HostLog::SetStderr(false);
        RegisterStandIns();
        return w;
    }
};

}  // namespace testsupport
