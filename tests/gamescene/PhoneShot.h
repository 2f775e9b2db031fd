#pragma once
// A phone-sized offscreen drawing of the screens, compared with its reference picture
// tests/data/gamescene/<folder>/<shot>-Portrait.png or -Landscape.png.
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/ScreenFixture.h"
#include "platform/render/Renderer.h"
#include "support/ReferencePicture.h"

namespace testsupport {

inline std::unique_ptr<platform::Renderer> PhoneRenderer(bool landscape) {
    return platform::Renderer::CreateOffscreen(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
}

// Lets the screens settle, draws them and compares.
inline void ExpectPhoneShot(platform::Renderer& renderer, const char* folder, const std::string& shot,
                            bool landscape) {
    StepFrames(40);
    renderer.RenderFrame(true);
    const std::string name = shot + (landscape ? "-Landscape" : "-Portrait");
    ExpectMatchesReference(renderer.ReadPixels(), std::filesystem::path(KLONDIKE_TEST_DATA) / "gamescene" /
                                                      folder / (name + ".png"));
}

}  // namespace testsupport
