#pragma once
// The card appearance panel under a real screen manager (sounds on: the settings model's default), on a
// phone-sized screen, with a fresh preference store, tapped through the real pointer routing.
#include <string>
#include <vector>

#include "cardtable/ShareData.h"
#include "foundation/EventManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "gamescene/cardskin/UICardSkin.h"
#include "platform/input/EventSystem.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "services/MyGameAnalytics.h"
#include "support/PhoneScreen.h"
#include "support/TempDir.h"

namespace testsupport {

struct PrefsOnDisk {
    PrefsOnDisk() { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    ~PrefsOnDisk() { platform::PrefStore::Instance().Reset(); }
    TempDir dir;
};

// Every shot of a picture table upright and sideways, for a parameterised picture test.
template <class Shot>
struct OrientedShot {
    const Shot* shot;
    bool landscape;
};
template <class Shot, size_t N>
std::vector<OrientedShot<Shot>> BothOrientations(const Shot (&shots)[N]) {
    std::vector<OrientedShot<Shot>> out;
    for (const Shot& s : shots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}

class CardSkinScene {
public:
    explicit CardSkinScene(bool landscape = false) : phone(scene, landscape) {
        Tervalo::UICardSkin::RegisterTemplateTypes();
        Tervalo::MyGameAnalytics::ClearSent();
        for (const char* name :
             {"Game_CardBackStyleChange", "Game_CardFrontStyleChange", "New_Store_Red", "New_cardStyle"})
            Tervalo::EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(m.name()); }, true);
    }

    // The table's first backdrop behind the screens, as a player sees them over the table.
    void AddBackdrop() {
        auto* backdrop = scene.canvasObject->AddChild("Backdrop");
        backdrop->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
    }

    Tervalo::UICardSkin* Open() {
        auto* view = dynamic_cast<Tervalo::UICardSkin*>(scene.manager->Show<Tervalo::UICardSkin>());
        StepFrames(2);
        return view;
    }
    void Tap(platform::SceneObject* object) { PhoneScreen::Tap(object); }
    platform::SceneObject* Find(const std::string& path) const {
        auto* view = QVSdk::UIManager::GetUIView(Tervalo::UICardSkin::kViewName);
        return view ? view->gameObject().Find(path) : nullptr;
    }
    // The button sounds played since the last call.
    int TakeSounds() {
        int n = 0;
        for (size_t i = seenLines_; i < log.lines.size(); ++i)
            n += log.lines[i].text == "SoundManager PlaySound:button_sound";
        seenLines_ = log.lines.size();
        return n;
    }
    std::vector<std::string> TakePosted() {
        auto out = posted;
        posted.clear();
        return out;
    }

    PrefsOnDisk prefs;
    LogCapture log;
    ScreenScene scene;
    PhoneScreen phone;
    std::vector<std::string> posted;

private:
    size_t seenLines_ = 0;
};

}  // namespace testsupport
