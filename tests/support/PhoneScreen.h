#pragma once
// A phone-sized screen for a screen test under a real screen manager: the screen's size and orientation,
// the card-table size, English texts, the canvas's reference size and the real pointer routing, all put
// back at the end; taps go through that routing.
#include <gtest/gtest.h>

#include <memory>

#include "cardtable/ShareData.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MyOrientation.h"
#include "foundation/ScreenFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Sprite.h"

namespace testsupport {

struct PhoneScreen {
    PhoneScreen(ScreenScene& scene, bool landscape) {
        const int w = landscape ? 1920 : 1080, h = landscape ? 1080 : 1920;
        platform::Screen::SetSize(w, h);
        platform::Screen::SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                                   : platform::ScreenOrientation::Portrait);
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
        Tervalo::ShareData::SetGameTableSize(
            landscape ? Tervalo::MyOrientation::Landscape : Tervalo::MyOrientation::Portrait, 0, 0, 0, 0);
        Tervalo::LocalizationManager::SetLanguage("English");
        scene.canvas->referenceResolution =
            landscape ? platform::Vec2{1920, 1080} : platform::Vec2{1080, 1920};
        scene.canvas->UpdateLayout();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        scene.Begin();
        scene.manager->ChangeUIOrientation(landscape);
    }
    ~PhoneScreen() {
        platform::EventSystem::Reset();
        platform::Screen::Reset();
        Tervalo::ShareData::referenceScreenWidth = Tervalo::ShareData::referenceScreenHeight = 0;
    }

    // An offscreen picture of the screen's size with the table's green felt behind the screens, for the
    // reference pictures.
    static std::unique_ptr<platform::Renderer> PictureOnFelt(ScreenScene& scene, bool landscape) {
        auto renderer = platform::Renderer::CreateOffscreen(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
        auto* backdrop = scene.canvasObject->AddChild("Backdrop");
        backdrop->SetAsFirstSibling();
        platform::RectTransform::Of(*backdrop).FillParent();
        backdrop->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
        return renderer;
    }

    // A press and release at the centre of the object on the screen.
    static void Tap(platform::SceneObject* object) {
        ASSERT_TRUE(object);
        const platform::Rect r =
            platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(*object), nullptr);
        auto& input = platform::EventSystem::Instance();
        input.PointerDown(-1, r.center());
        StepFrames(1);
        input.PointerUp(-1, r.center());
        StepFrames(1);
    }
};

}  // namespace testsupport
