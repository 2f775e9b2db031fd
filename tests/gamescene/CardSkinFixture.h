/*
 * CardSkinScene puts the screen size, table size, language and input into a known state, then
 * starts the screen manager. A test calls Open, presses objects with Tap, and reads the effects
 * through TakeSounds and TakePosted, which each report what came in since their last call. Screen,
 * input and reference sizes are shared by the whole process, so the destructor puts them back for
 * the next test. PrefsOnDisk and BothOrientations also serve other tests of these screens.
 */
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
#include "gamescene/UICardSkin.h"
#include "platform/input/EventSystem.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"
#include "services/MyGameAnalytics.h"
#include "support/TempDir.h"

namespace testsupport {

// The store is opened in the constructor body, when dir already exists, and reset in the
// destructor body, before dir is destroyed.
struct PrefsOnDisk {
    PrefsOnDisk() { platform::PrefStore::Instance().Open(dir / "prefs.json"); }
    ~PrefsOnDisk() { platform::PrefStore::Instance().Reset(); }
    TempDir dir;
};

// Every shot of a picture table upright and sideways, for a parameterised picture test.
template <class Shot>
struct OrientedShot {
    // Not owned: it points into the caller's table.
    const Shot* shot;
    bool landscape;
};
// Takes the table by reference, so its length is deduced and the stored pointers stay good as long
// as the table lives. Three shots give six entries, each shot upright first and then sideways.
template <class Shot, size_t N>
std::vector<OrientedShot<Shot>> BothOrientations(const Shot (&shots)[N]) {
    std::vector<OrientedShot<Shot>> out;
    for (const Shot& s : shots)
        for (bool landscape : {false, true}) out.push_back({&s, landscape});
    return out;
}

class CardSkinScene {
public:
    explicit CardSkinScene(bool landscape = false) {
        const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
        platform::Screen::SetSize(w, h);
        platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                                   : platform::ScreenOrientation::Portrait);
        // These are static and would otherwise still hold the sizes of an earlier test when the
        // table size is set.
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
        Tervalo::ShareData::SetGameTableSize(
            landscape ? Tervalo::MyOrientation::Landscape : Tervalo::MyOrientation::Portrait, 0, 0, 0, 0);
        Tervalo::LocalizationManager::SetLanguage("English");
        Tervalo::UICardSkin::RegisterTemplateTypes();
        Tervalo::MyGameAnalytics::ClearSent();
        // Matches the screen size set above in both orientations and must be in place before the
        // layout is updated.
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        scene.Begin();
        scene.manager->ChangeUIOrientation(landscape);
        // Records each of these messages by name in order of arrival, so a test can check how
        // often one was posted as well as whether.
        for (const char* name :
             {"Game_CardBackStyleChange", "Game_CardFrontStyleChange", "New_Store_Red", "New_cardStyle"})
            Tervalo::EventManager::Instance().AddListener(
                name, [this](const auto& m) { posted.emplace_back(m.name()); }, true);
    }
    // This body runs before the members are destroyed, so input and screen are reset while the
    // scene still exists.
    ~CardSkinScene() {
        platform::EventSystem::Reset();
        platform::Screen::Reset();
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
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
    // A press and release at the centre of the object on the screen.
    void Tap(platform::SceneObject* object) {
        ASSERT_TRUE(object);
        // Measured once before the press, so the release lands on the same point even if the
        // object moves or hides in between.
        const platform::Rect r =
            platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, r.center());
        StepFrames(1);
        input.PointerUp(-1, r.center());
        StepFrames(1);
    }
    // Gives null both when the panel is not registered as a view and when the path is not found in
    // it.
    platform::SceneObject* Find(const std::string& path) const {
        auto* view = QVSdk::UIManager::GetUIView(Tervalo::UICardSkin::kViewName);
        return view ? view->gameObject().Find(path) : nullptr;
    }
    // The button sounds played since the last call.
    int TakeSounds() {
        // Sounds are counted by their log lines. Moving the mark to the end of the log makes a
        // second call without new sounds return 0.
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

    // Members are built in this order and destroyed in reverse: preferences and log are ready
    // before the scene is built and outlast it.
    PrefsOnDisk prefs;
    LogCapture log;
    ScreenScene scene;
    std::vector<std::string> posted;

private:
    size_t seenLines_ = 0;
};

}  // namespace testsupport
