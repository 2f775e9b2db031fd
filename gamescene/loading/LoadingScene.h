#pragma once

namespace Tervalo {

// The scene the app opens on: the loading screen from "Prefabs/UILoadingScene", kept across the load of
// the scene "Game" that it starts.
class LoadingScene {
public:
    static constexpr const char* kName = "Loading";
    static void Build();
};

}  // namespace Tervalo
