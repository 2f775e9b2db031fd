/*
 * Gives the options tests one scene object: the constructor registers the options templates and
 * starts recording, Show opens a screen, and In finds objects inside it. Messages and analytics
 * events pile up until taken, so a test takes them once before the step it wants to check.
 */
#pragma once
// The options screens under a real screen manager on a phone-sized screen, tapped through the pointer
// routing, with the messages they post recorded (names and payload text).
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIManager.h"
#include "gamescene/cardskin/CardSkinFixture.h"
#include "gamescene/options/UIOption.h"

namespace testsupport {

class OptionsScene : public CardSkinScene {
public:
    explicit OptionsScene(bool landscape = false) : CardSkinScene(landscape) {
        Tervalo::UIOption::RegisterTemplateTypes();
        for (const char* name :
             {"Game_BgMusic", "UI_Setting_AutoHint_Changed", "UI_Setting_LeftHand_Changed",
              "Game_ShowAutoComplete", "UI_Backdrop_Changed", "UI_Setting_Orientation_Changed"})
            Tervalo::EventManager::Instance().AddListener(
                name,
                [this](const auto& m) {
                    // A bool payload gives Game_BgMusic=false, an int gives
                    // UI_Setting_Orientation_Changed=2, and a message carrying neither is stored
                    // as its bare name.
                    std::string payload;
                    if (auto* b = m.template Data<bool>()) payload = *b ? "=true" : "=false";
                    if (auto* i = m.template Data<int>()) payload = "=" + std::to_string(*i);
                    messages.push_back(std::string(m.name()) + payload);
                },
                true);
    }
    QVSdk::UIView* Show(const char* name) {
        QVSdk::UIView* view = scene.manager->Show(name);
        // Frames have to run before the screen is tapped or read.
        StepFrames(30);
        return view;
    }
    // Gives null when the view is not there, so checks on an absent object must handle null.
    platform::SceneObject* In(const char* view, const std::string& path) const {
        auto* v = QVSdk::UIManager::GetUIView(view);
        return v ? v->gameObject().Find(path) : nullptr;
    }
    std::vector<std::string> TakeMessages() {
        auto out = messages;
        messages.clear();
        return out;
    }
    // Empties the shared analytics list too, so the next call returns just what was sent in
    // between.
    std::vector<std::string> TakeEvents() {
        auto out = Tervalo::MyGameAnalytics::Sent();
        Tervalo::MyGameAnalytics::ClearSent();
        return out;
    }
    std::vector<std::string> messages;
};

}  // namespace testsupport
