// klondike: the game in a window, or headless for tests and scripted runs.
#include <iostream>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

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
    platform::World::Instance().RegisterScene("Game", [] { platform::World::Instance().CreateObject("Main Camera"); });
    return host.Run("Game");
}
