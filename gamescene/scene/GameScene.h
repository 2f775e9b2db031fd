#pragma once

namespace Tervalo {

// The scene "Game": the camera, the game canvas with the card table from "Prefabs/GameScene", the table
// controller, the wand animation, the deal catalogue's database and the scene controller.
class GameScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr const char* kTemplate = "Prefabs/GameScene";
    // Builds the scene's objects; the scene controller sets the table up at its start.
    static void Build();
};

}  // namespace Tervalo
