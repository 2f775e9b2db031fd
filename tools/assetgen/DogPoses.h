#pragma once
#include <string>
#include <vector>

// The pet dog's poses: each is a few frames of one seated, full-body dog, drawn by DogArt.cpp into the
// atlas "SpriteAtlas/Dog" as "Dog-<pose>-<nn>" (nn from 01). A screen that needs a new pose adds a row here
// and a clip under assets/Anim/Dog/ (see docs/assets.md).
namespace assetgen::dog {

// What one frame changes on the seated dog; angles in degrees, lifts in head radii.
struct Frame {
    double tail = 0;          // tail swing, positive to the right
    double headTilt = 0;      // head roll
    double earLift = 0;       // 0 floppy, 1 ears pricked up
    double bodyLift = 0;      // the whole dog raised (a hop)
    bool eyesClosed = false;  // happy closed eyes
    bool mouthOpen = false;   // open mouth with its tongue
    bool pawUp = false;       // the right front paw raised (a wave)
};

struct Pose {
    std::string name;
    std::vector<Frame> frames;
};

inline const std::vector<Pose>& Poses() {
    static const std::vector<Pose> poses = {
        // Sitting, wagging its tail: the figure's resting state on every screen.
        {"idle", {{-18, 0, 0, 0, false, false, false}, {18, 3, 0, 0, false, false, false}}},
        // A happy hop with the paw raised: the missions screen cheers its player on.
        {"S_win_all_body",
         {{-20, 0, 1, 0, false, true, false},
          {22, -5, 1, 0.35, true, true, true},
          {-22, 5, 1, 0.5, true, true, true},
          {20, 0, 1, 0.15, false, true, false}}},
        // The win screen: a jump for joy with the paw up, then a contented sway with closed eyes.
        {"B_win",
         {{-24, 0, 1, 0.2, false, true, false},
          {24, -6, 1, 0.6, true, true, true},
          {-24, 6, 1, 0.4, true, true, true},
          {24, 0, 1, 0, false, true, false}}},
        {"B_enjoy",
         {{-10, 8, 0.4, 0, true, false, false},
          {10, -8, 0.4, 0, true, true, false},
          {-10, 8, 0.4, 0, true, false, false}}},
        // Startled: ears up, mouth open, a small jump (the retry dialog and the lost-food warning).
        {"B_shock", {{0, 0, 1, 0.18, false, true, false}, {0, 0, 1, 0, false, true, false}}},
        // Cross: a stiff tail, the head shaking (the pause and quit dialogs).
        {"B_angry", {{0, -10, 0.4, 0, false, true, false}, {0, 10, 0.4, 0, false, true, false}}},
    };
    return poses;
}

inline std::string FrameName(const Pose& pose, size_t frame) {
    std::string n = std::to_string(frame + 1);
    if (n.size() < 2) n = "0" + n;
    return "Dog-" + pose.name + "-" + n;
}

}  // namespace assetgen::dog
