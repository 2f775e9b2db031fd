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
    bool lying = false;       // curled up on its cushion
    bool worried = false;     // raised inner brows
};

struct Pose {
    std::string name;
    std::vector<Frame> frames;
};

inline const std::vector<Pose>& Poses() {
    static const std::vector<Pose> poses = {
        // Sitting, wagging its tail: the figure's resting state on every screen.
        {"idle", {{-18, 0, 0, 0, false, false, false}, {18, 3, 0, 0, false, false, false}}},
        // Startled: ears up, mouth open, a small jump (the retry dialog and the lost-food warning).
        {"B_shock", {{0, 0, 1, 0.18, false, true, false}, {0, 0, 1, 0, false, true, false}}},
        // Cross: a stiff tail, the head shaking (the pause and quit dialogs).
        {"B_angry", {{0, -10, 0.4, 0, false, true, false}, {0, 10, 0.4, 0, false, true, false}}},
        // The home page's dog: asleep on its cushion, breathing; tapped, it wakes a moment three ways.
        {"idle_1",
         {{-6, -8, 0, 0, true, false, false, true, false},
          {-2, -6, 0, 0.03, true, false, false, true, false}}},
        {"reaction_1",
         {{-6, 0, 0.6, 0, false, false, false, true, false},
          {0, 8, 1, 0.05, false, false, false, true, false},
          {-6, 0, 0.6, 0, false, false, false, true, false}}},
        {"reaction_2",
         {{-24, 0, 0.3, 0, true, true, false, true, false},
          {24, 4, 0.3, 0.04, true, true, false, true, false},
          {-24, 0, 0.3, 0, true, true, false, true, false}}},
        {"reaction_3",
         {{-6, -4, 0.4, 0, false, false, true, true, false},
          {6, 4, 0.6, 0.05, false, true, true, true, false},
          {-6, -4, 0.4, 0, false, false, true, true, false}}},
        // Greeting the player: a wave with an open mouth.
        {"B_hello",
         {{-18, -4, 0.8, 0, false, true, true, false, false},
          {18, 4, 1, 0.05, false, true, true, false, false},
          {-18, -4, 0.8, 0, false, true, true, false, false}}},
        // Worried: head down and to the side, ears flat, brows up.
        {"B_worry",
         {{-4, -10, 0, 0, false, false, false, false, true},
          {4, -14, 0, 0, false, false, false, false, true}}},
    };
    return poses;
}

inline std::string FrameName(const Pose& pose, size_t frame) {
    std::string n = std::to_string(frame + 1);
    if (n.size() < 2) n = "0" + n;
    return "Dog-" + pose.name + "-" + n;
}

}  // namespace assetgen::dog
