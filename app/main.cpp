// klondike: the game in a window, or headless for tests and scripted runs.
#include <iostream>
#include <string>
#include <vector>

#include "foundation/QVTools.h"
#include "platform/host/Host.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = platform::ParseHostOptions(args, error);
    if (!options) {
        std::cerr << "klondike: " << error << "\n" << platform::HostUsage();
        return 2;
    }
    if (options->help) {
        std::cout << platform::HostUsage();
        return 0;
    }
    platform::Host host(*options);
    if (!host.Init()) return 1;
    auto renderer = platform::Renderer::Install(host);
    if (!renderer) return 1;
    platform::EventSystem::Install(host);
    QVSdk::QVTools::SetScreenInput(
        [] { return platform::Screen::dpi(); },
        [](int px) { platform::EventSystem::Instance().SetPixelDragThreshold(px); });
    platform::World::Instance().RegisterScene("Game", [] {
        auto* camera = platform::World::Instance().CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<platform::Camera>();
    });
    return host.Run("Game");
}
