#pragma once
// Polled input state of the current frame: pointer position, primary button edges, keys, touches.
#include "platform/math/Math.h"

namespace platform {

// Letters are here only for the keys something reads (V: a developer's test key).
enum class KeyCode { Escape, Back, Space, Return, V };

class Input {
public:
    // Screen pixels, origin lower left.
    static Vec2 mousePosition();
    // Button 0: the left mouse button or the first finger.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Escape on a keyboard and the Android back key both count as the back key.
    static bool GetKeyDown(KeyCode key);
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Off: only the first finger down is followed; others are ignored until it lifts.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    static int touchCount();

    // The input layer feeds these.
    static void BeginFrame();
    static void SetMousePosition(Vec2 p);
    static void SetButton(int button, bool down);
    static void PressKey(KeyCode key);
    static void SetTouchCount(int n);
    static void Reset();
};

}  // namespace platform
