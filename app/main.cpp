// klondike: the game in a window, or headless for tests and scripted runs.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "foundation/DeveloperMode.h"
#include "foundation/GameRandom.h"
#include "foundation/QVTools.h"
#include "gamescene/loading/LoadingScene.h"
#include "gamescene/scene/DesktopShortcuts.h"
#include "gamescene/scene/GameScene.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/host/Host.h"
#include "platform/input/EventSystem.h"
#include "platform/log/HostLog.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"

namespace {

using Tervalo::DesktopShortcuts;

// The desktop keys, until the in-game menu offers these commands.
void OnKey(const SDL_KeyboardEvent& key) {
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    switch (key.keysym.sym) {
        case SDLK_n:
            DesktopShortcuts::Press(DesktopShortcuts::Command::NewDeal);
            break;
        case SDLK_u:
            DesktopShortcuts::Press(DesktopShortcuts::Command::Undo);
            break;
        case SDLK_z:
            if (ctrl) DesktopShortcuts::Press(DesktopShortcuts::Command::Undo);
            break;
        case SDLK_h:
            DesktopShortcuts::Press(DesktopShortcuts::Command::Hint);
            break;
        case SDLK_d:
            DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleDrawMode);
            break;
        case SDLK_o:
            DesktopShortcuts::Press(DesktopShortcuts::Command::ToggleOrientation);
            break;
        case SDLK_ESCAPE:
            DesktopShortcuts::Press(DesktopShortcuts::Command::Back);
            break;
        default:
            break;
    }
}

// What an assets folder must hold for the game to show a table.
std::vector<std::string> RequiredResources() {
    return {Tervalo::GameScene::kTemplate, "Prefabs/Card", "Prefabs/Stack", "level", "Localization/Texts"};
}

}  // namespace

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
    platform::HostLog::SetVerbose(options->verbose);
    Tervalo::DeveloperMode::Set(options->developer);
    if (options->seed) Tervalo::GameRandom::Seed(*options->seed);
    // The name the player knows from the home page and the loading screen.
    options->windowTitle = "Solitaire";
    platform::Host host(*options);
    host.SetRequiredResources(RequiredResources());
    if (!host.Init()) return 1;
    auto renderer = platform::Renderer::Install(host);
    if (!renderer) return 1;
    platform::EventSystem::Install(host);
    host.SetEventHandler([](const void* e) {
        const auto& event = *static_cast<const SDL_Event*>(e);
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) OnKey(event.key);
        platform::EventSystem::Instance().Queue(event);
    });
    QVSdk::QVTools::SetScreenInput(
        [] { return platform::Screen::dpi(); },
        [](int px) { platform::EventSystem::Instance().SetPixelDragThreshold(px); });
    platform::Screen::SetTurnWindow([&host] { host.TurnWindow(); });
    // The back key with nothing to close sends the app to the background: the window is minimised.
    QVSdk::QVTools::SetMoveToBack([&host] {
        platform::HostLog::Log("app sent to the background");
        if (host.window()) SDL_MinimizeWindow(host.window());
    });
    platform::World::Instance().RegisterScene(Tervalo::LoadingScene::kName,
                                              [] { Tervalo::LoadingScene::Build(); });
    Tervalo::TableDoors::Install();
    platform::World::Instance().RegisterScene(Tervalo::GameScene::kName, [] { Tervalo::GameScene::Build(); });
    const int rc = host.Run(Tervalo::LoadingScene::kName);
    // Objects go while the services they unregister from are still there.
    platform::World::Reset();
    return rc;
}
