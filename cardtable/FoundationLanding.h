#pragma once

namespace Tervalo {

class Stack;

// The burst a foundation shows when a card lands on it: a glow in the suit's colour that grows and fades.
// Silent; the move routine's combo plays the landing sounds.
class FoundationLanding {
public:
    static constexpr const char* kObjectName = "LandingEffect";
    static constexpr float kDuration = 0.35f;

    static void Play(Stack& foundation);
};

}  // namespace Tervalo
