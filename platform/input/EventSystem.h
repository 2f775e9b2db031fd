#pragma once
// Pointer routing: SDL mouse and touch events, queued by the host and handled at the start of each frame,
// become press, release, click, drag begin, drag and drag end events for the topmost raycast target under
// the pointer (front to back, honouring masks and canvas groups). A release comes before the drag end.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/PointerEventData.h"
#include "platform/scene/Handle.h"

union SDL_Event;

namespace platform {

class Host;
class SceneObject;

class EventSystem {
public:
    static EventSystem& Instance();
    // Fresh state for tests, after World::Reset (which drops the old hook); attach again afterwards.
    static void Reset();
    // Feeds the host's events into the queue and routes them at the start of every frame.
    static void Install(Host& host);
    // Adds the start-of-frame hook to the current world (once per world).
    void AttachToWorld();

    // Distance in pixels a press must travel to become a drag; ceil(dpi / 10) until set.
    int pixelDragThreshold() const;
    void SetPixelDragThreshold(int px) { threshold_ = px; }

    // SDL events in window coordinates; routed at the next Process.
    void Queue(const SDL_Event& e);
    // Routes every queued event now (the frame hook calls it).
    void Process();

    // The topmost raycast target at a screen point, or nullptr.
    static SceneObject* RaycastTop(Vec2 screen);
    // Whether a press is held or a drag under way for any pointer.
    bool anyPointerDown() const { return !pointers_.empty(); }

    // Ends every press and drag at its last position (the window lost the focus).
    void ReleaseAll();

    // Scripted pointers in screen pixels (origin lower left), routed at once, as the events would be.
    void PointerDown(int id, Vec2 pos);
    void PointerMove(int id, Vec2 pos);
    void PointerUp(int id, Vec2 pos);
    // A mouse wheel turned by delta notches (y up) with the pointer at pos: to the scroll handler under it.
    void Scroll(Vec2 pos, Vec2 delta);
    // The same, queued like the host's events: routed at the next frame's start, so that frame's polled
    // state (Input::GetMouseButtonDown) sees them.
    enum class Scripted { Down, Move, Up };
    void QueuePointer(Scripted what, int id, Vec2 pos);

private:
    struct Pointer {
        PointerEventData data;
        Handle<SceneObject> press, rawPress, drag;
    };
    void Refresh(Pointer& p);
    // A release that may not click: the press was cut short rather than released by the player.
    void Release(int id, Vec2 pos, bool allowClick);
    void Route(const SDL_Event& e);
    Vec2 ToScreen(uint32_t windowId, float x, float y) const;
    std::map<int, Pointer> pointers_;
    struct Queued {
        std::unique_ptr<SDL_Event> sdl;  // or a scripted pointer
        Scripted what = Scripted::Down;
        int id = 0;
        Vec2 pos;
    };
    std::vector<Queued> queue_;
    int threshold_ = 0;
    int primaryFinger_ = -1000;
    void* world_ = nullptr;
    uint64_t hook_ = 0;
};

}  // namespace platform
