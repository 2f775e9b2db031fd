#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/LocalizationManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "services/CMPResetPanel.h"
#include "services/CMPResetUIPanel.h"
#include "services/ConsentFixture.h"
#include "services/sim/UISimulatedConsentForm.h"
#include "support/ReferencePicture.h"

using namespace Tervalo;
using QVSdk::QVPlayerPrefs;

namespace {

struct Shot {
    const char* language;
    bool landscape;
    bool panel;  // the re-ask panel with its toggle on, else the consent form
};

// The consent form and the re-ask panel as the player sees them over the table's felt, drawn headless on a
// phone-shaped screen and compared with the checked-in pictures (KLONDIKE_UPDATE_REFERENCES=1 redraws them;
// look before checking in).
class ConsentPictures : public servicestest::ConsentTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(ConsentPictures, MatchTheirReferences) {
    const Shot s = GetParam();
    const int w = s.landscape ? 960 : 540, h = s.landscape ? 540 : 960;
    auto renderer = platform::Renderer::CreateOffscreen(w, h);
    ASSERT_TRUE(renderer);
    LocalizationManager::SetLanguage(s.language);
    auto* felt = platform::World::Instance().CreateObject("Felt");
    felt->AddComponent<platform::Canvas>()->referenceResolution = {static_cast<float>(w),
                                                                   static_cast<float>(h)};
    auto* bg = felt->AddChild("Bg");
    platform::RectTransform::Of(*bg).FillParent();
    bg->AddComponent<platform::Image>()->SetSprite(platform::Sprite::Load("Texture/Bg/GameBg_0"));
    if (s.panel) {
        QVPlayerPrefs::SetString(CMPMgr::FIRST_INSTALL_DAY, "2024-03-05 00:00:00");
        StoredConsent(SimConsentService::Obtained, "0000");
    }
    Sim(R"({"consent": {"geography": "EEA", "delivery": "nextFrame", "latency": 0}})");
    CMPWrap::Init();
    Step(4);
    if (s.panel) {
        CMPResetPanel* panel = CMPResetPanel::inst();
        ASSERT_TRUE(panel);
        for (auto& layout : panel->cMPResetUIPanels)
            if (layout->gameObject().activeSelf()) layout->toggleDontShow->SetIsOn(true);
    } else {
        ASSERT_TRUE(UISimulatedConsentForm::IsOpen());
    }
    Step(3);
    renderer->RenderFrame(true);
    const std::string name = std::string(s.panel ? "ReAskPanel" : "ConsentForm") + "-" + s.language +
                             (s.landscape ? "-Landscape" : "-Portrait");
    testsupport::ExpectMatchesReference(renderer->ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) /
                                                                    "services" / "consent" / (name + ".png"));
}

std::vector<Shot> AllShots() {
    std::vector<Shot> out;
    for (const char* language : {"English", "Russian", "Japanese"})
        for (bool panel : {false, true})
            for (bool landscape : {false, true}) out.push_back({language, landscape, panel});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentPictures, ::testing::ValuesIn(AllShots()), [](const auto& info) {
    return std::string(info.param.panel ? "Panel" : "Form") + info.param.language +
           (info.param.landscape ? "Landscape" : "Portrait");
});

}  // namespace
