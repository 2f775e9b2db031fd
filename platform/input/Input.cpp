/*
 * Keeps one frame's input in a single static state that the setters fill and the Get methods read.
 * BeginFrame has to run before a frame's events are fed in, because it wipes the edges and key
 * presses those events set.
 */
#include "platform/input/Input.h"

namespace platform {
namespace {
struct State {
    Vec2 mouse;
    bool held[3] = {};
    bool down[3] = {};
    bool up[3] = {};
    // Sized by the last enumerator, so a KeyCode added after V needs this bound moved.
    bool keys[static_cast<int>(KeyCode::V) + 1] = {};  // one per KeyCode
    bool multiTouch = true;
    int touches = 0;
};
State& S() {
    static State s;
    return s;
}
bool Valid(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

Vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButtonDown(int b) {
    return Valid(b) && S().down[b];
}
bool Input::GetMouseButton(int b) {
    return Valid(b) && S().held[b];
}
bool Input::GetMouseButtonUp(int b) {
    return Valid(b) && S().up[b];
}
bool Input::GetKeyDown(KeyCode k) {
    if (k == KeyCode::Escape || k == KeyCode::Back) return S().keys[0] || S().keys[1];
    return S().keys[static_cast<int>(k)];
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool on) {
    S().multiTouch = on;
}
int Input::touchCount() {
    return S().touches;
}

void Input::BeginFrame() {
    auto& s = S();
    // Only the edges end with the frame; held lasts until SetButton releases it.
    for (int i = 0; i < 3; ++i) s.down[i] = s.up[i] = false;
    for (bool& k : s.keys) k = false;
}
void Input::SetMousePosition(Vec2 p) {
    S().mouse = p;
}
void Input::SetButton(int b, bool d) {
    if (!Valid(b)) return;
    auto& s = S();
    // An edge needs a change of state, so a repeated press adds none. A press and release within
    // one frame leave down and up both true and held false.
    if (d && !s.held[b]) s.down[b] = true;
    if (!d && s.held[b]) s.up[b] = true;
    s.held[b] = d;
}
void Input::PressKey(KeyCode k) {
    S().keys[static_cast<int>(k)] = true;
}
void Input::SetTouchCount(int n) {
    S().touches = n;
}
void Input::Reset() {
    const bool multi = true;
    S() = State{};
    S().multiTouch = multi;
}

}  // namespace platform
