/*
 * Turns SDL events and scripted pointer actions into calls on the handlers of UI objects, and
 * keeps Input's mouse, touch and key state in step. Both kinds wait in one queue until Process
 * plays them in order at the start of a world frame. A press creates an entry in pointers_, keyed
 * by pointer id; moves update it and may start a drag, and the release removes it. Each step looks
 * for the topmost graphic under the point. Entries keep handles to their objects, which are
 * resolved again between handler calls because a handler may destroy an object.
 */
#include "platform/input/EventSystem.h"

#include <SDL.h>

#include <cmath>
#include <memory>

#include "platform/host/Host.h"
#include "platform/input/ExecuteEvents.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiWalk.h"

namespace platform {
namespace {
std::unique_ptr<EventSystem>& Slot() {
    static std::unique_ptr<EventSystem> s;
    return s;
}
// The mouse shares the id space of pointers_ with the fingers, so it needs an id of its own.
constexpr int kMouse = -1;
}  // namespace

EventSystem& EventSystem::Instance() {
    if (!Slot()) Slot() = std::make_unique<EventSystem>();
    return *Slot();
}

void EventSystem::Reset() {
    Slot().reset();
    Input::Reset();
}

void EventSystem::Install(Host& host) {
    auto& es = Instance();
    // Looks the instance up at each event rather than capturing es, so the handler does not hold
    // on to an instance that Reset has destroyed.
    host.SetEventHandler([](const void* e) { Instance().Queue(*static_cast<const SDL_Event*>(e)); });
    es.AttachToWorld();
}

// May be called repeatedly: with a hook already in this world it does nothing, as a second hook
// would run Process twice a frame. For another world the hook is replaced.
void EventSystem::AttachToWorld() {
    World* w = &World::Instance();
    if (world_ == w && hook_) return;
    world_ = w;
    hook_ = w->AddHook(World::Stage::BeginFrame, [] { Instance().Process(); });
}

int EventSystem::pixelDragThreshold() const {
    if (threshold_ > 0) return threshold_;
    // A tenth of an inch, rounded up: 96 dpi gives 9.6, so 10 pixels. The lower bound of 1 keeps a
    // tiny or zero dpi from making every move a drag.
    return std::max(1, static_cast<int>(std::ceil(Screen::dpi() / 10.0f)));
}

void EventSystem::Queue(const SDL_Event& e) {
    // The event is copied because it has to outlast the caller's. A set pointer marks the entry as
    // an SDL event, and the other fields are then mere filler.
    queue_.push_back({std::make_unique<SDL_Event>(e), Scripted::Down, 0, {}});
}

void EventSystem::QueuePointer(Scripted what, int id, Vec2 pos) {
    queue_.push_back({nullptr, what, id, pos});
}

void EventSystem::Process() {
    Input::BeginFrame();
    // The queue is taken out whole before anything is played, so events queued by a handler wait
    // for the next call and do not disturb this loop. The clear gives the moved-from queue a known
    // state.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& q : events) {
        if (q.sdl) {
            Route(*q.sdl);
        } else if (q.what == Scripted::Down) {
            PointerDown(q.id, q.pos);
        } else if (q.what == Scripted::Move) {
            PointerMove(q.id, q.pos);
        } else {
            PointerUp(q.id, q.pos);
        }
    }
    // A press follows the pointer every frame; what an event started shows from the next frame on.
    if (!events.empty() || anyPointerDown()) FrameDemand::EveryFrame();
}

Vec2 EventSystem::ToScreen(uint32_t windowId, float x, float y) const {
    // Window points to drawing pixels (high-density displays draw more pixels than the window has points).
    float sx = 1, sy = 1;
    // With no window id, an unknown window or a window of no size the scale stays 1, which also
    // avoids dividing by zero.
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(Screen::width()) / static_cast<float>(ww);
            sy = static_cast<float>(Screen::height()) / static_cast<float>(wh);
        }
    }
    // SDL counts y down from the top, the UI up from the bottom. In a window of 400x800 points
    // drawn at 800x1600 pixels, the point (100, 200) becomes (200, 1600 - 400) = (200, 1200).
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

void EventSystem::Route(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as mouse events; those are dropped here and below, or
            // one finger would act as two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(kMouse, ToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                             static_cast<float>(e.button.y)));
            } else {
                PointerUp(kMouse, ToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                           static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMove(kMouse, ToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                         static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The wheel scrolls at the last position Input was told of. The flip undoes the
            // reversed sign that SDL reports for a flipped wheel direction.
            Scroll(Input::mousePosition(),
                   Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = static_cast<int>(e.tfinger.fingerId);
            // Finger positions are fractions of the window, so they scale straight to pixels
            // without ToScreen: (0.25, 0.25) on 800x1600 gives (200, 1200).
            const Vec2 pos{e.tfinger.x * static_cast<float>(Screen::width()),
                           (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
            if (e.type == SDL_FINGERDOWN) {
                if (!Input::multiTouchEnabled() && primaryFinger_ != -1000) break;
                // The first finger down also acts as the mouse; -1000 stands for no such finger.
                // It must be set before PointerDown, which compares the id with it to press the
                // mouse button.
                if (primaryFinger_ == -1000) primaryFinger_ = id;
                Input::SetTouchCount(Input::touchCount() + 1);
                PointerDown(id, pos);
            } else if (e.type == SDL_FINGERMOTION) {
                if (pointers_.count(id)) PointerMove(id, pos);
            } else {
                // A finger without an entry was refused at its press or already ended by
                // ReleaseAll; counting its release would spoil the touch count.
                if (!pointers_.count(id)) break;
                Input::SetTouchCount(std::max(0, Input::touchCount() - 1));
                PointerUp(id, pos);
                // Cleared after PointerUp, since Release still needs it to let go of the mouse
                // button. Fingers still held are not promoted; the next new press takes the role.
                if (id == primaryFinger_) primaryFinger_ = -1000;
            }
            break;
        }
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding a key reports one press.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE) Input::PressKey(KeyCode::Escape);
            if (e.key.keysym.sym == SDLK_AC_BACK) Input::PressKey(KeyCode::Back);
            if (e.key.keysym.sym == SDLK_SPACE) Input::PressKey(KeyCode::Space);
            if (e.key.keysym.sym == SDLK_RETURN) Input::PressKey(KeyCode::Return);
            if (e.key.keysym.sym == SDLK_v) Input::PressKey(KeyCode::V);
            break;
        case SDL_WINDOWEVENT:
            if (auto* r = Renderer::Current()) r->Invalidate();
            // A window that loses the focus never hears of the release: end every press where it is.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                ReleaseAll();
            break;
        default:
            break;
    }
}

// Finds the frontmost object whose raycast target graphic holds the point, or null. The first
// canvas with a hit ends the search, but within a canvas the whole walk runs and the last hit
// wins.
SceneObject* EventSystem::RaycastTop(Vec2 screen) {
    auto roots = Canvas::Roots();
    // Canvases drawn last are on top.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* canvas = *it;
        // Rectangles must be current before they are tested, as the layout may have changed since
        // the last drawing.
        canvas->UpdateLayout();
        const Camera* cam = canvas->camera();
        SceneObject* top = nullptr;
        WalkCanvas(*canvas, [&](SceneObject& o, const UiState& s) {
            if (!s.blocksRaycasts) return;
            if (s.clip && !s.clip->Contains(screen)) return;
            for (auto& c : o.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->enabled() || !g->raycastTarget) continue;
                Vec2 local;
                if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(g->rectTransform(), screen, cam,
                                                                              local))
                    continue;
                // Being inside the rectangle is not enough: the graphic itself may still refuse
                // the point.
                if (!g->rectTransform().ContainsLocal(local) || !g->RaycastLocal(local)) continue;
                top = &o;  // later in drawing order is in front
                break;
            }
        });
        if (top) return top;
    }
    return nullptr;
}

// Ends all presses without a click. Objects still get their pointer up, and a running drag its
// drop and drag end.
void EventSystem::ReleaseAll() {
    while (!pointers_.empty()) {
        // Starts from begin() each time because Release erases the entry and runs handlers that
        // may change the map. Passing the stored position means Release makes no extra move.
        const auto it = pointers_.begin();
        Release(it->first, it->second.data.position, false);
    }
    // Comes after the loop, since Release checks this id to lift the mouse button.
    primaryFinger_ = -1000;
    Input::SetTouchCount(0);
}

// Copies what the handles resolve to now into the raw pointers that handlers read. Call it after
// handlers have run and before the next ones see the data.
void EventSystem::Refresh(Pointer& p) {
    p.data.pointerPress = p.press.get();
    p.data.rawPointerPress = p.rawPress.get();
    p.data.pointerDrag = p.drag.get();
}

void EventSystem::PointerDown(int id, Vec2 pos) {
    if (id == kMouse) {
        Input::SetMousePosition(pos);
        Input::SetButton(0, true);
    } else if (id == primaryFinger_) {
        Input::SetMousePosition(pos);
        Input::SetButton(0, true);
    }
    // A press without the release of the one before (lost on the way): end that one first.
    if (auto old = pointers_.find(id); old != pointers_.end()) Release(id, old->second.data.position, false);
    Pointer& p = pointers_[id];
    p = Pointer{};
    auto& d = p.data;
    d.pointerId = id;
    d.position = d.pressPosition = pos;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    SceneObject* target = RaycastTop(pos);
    d.pointerCurrentRaycast = d.pointerPressRaycast = {target, pos};
    d.pointerEnter = target;
    d.rawPointerPress = target;
    p.rawPress = target ? target->handle() : Handle<SceneObject>{};
    // The drag handler is fixed at the press, so a drag survives the pointer leaving its object.
    SceneObject* drag = events::GetEventHandler<IDragHandler>(target);
    p.drag = drag ? drag->handle() : Handle<SceneObject>{};
    d.pointerDrag = drag;
    // The press belongs to the nearest object from the target upward that handles pointer down;
    // failing that, to the nearest one that handles clicks. Release compares its click handler
    // with this object, so a hit on a button's label can still click the button.
    SceneObject* press = events::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!press) press = events::GetEventHandler<IPointerClickHandler>(target);
    p.press = press ? press->handle() : Handle<SceneObject>{};
    // pointerPress is filled in only now, so OnPointerDown runs before it names the pressed
    // object.
    Refresh(p);
    if (SceneObject* dr = p.drag.get())
        events::Execute<IInitializePotentialDragHandler>(
            dr, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(int id, Vec2 pos) {
    if (id == kMouse || id == primaryFinger_) Input::SetMousePosition(pos);
    auto it = pointers_.find(id);
    // Without a press there is nothing to drag; a hovering mouse has only its position recorded.
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    auto& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    SceneObject* target = RaycastTop(pos);
    d.pointerCurrentRaycast = {target, pos};
    d.pointerEnter = target;
    Refresh(p);
    SceneObject* drag = p.drag.get();
    if (!drag) return;
    if (!d.dragging) {
        const float t = static_cast<float>(pixelDragThreshold());
        const Vec2 moved = pos - d.pressPosition;
        // Distance is measured from the press, so slow small moves add up. Squares save the root:
        // with a threshold of 10, a move of (6, 8) gives 100, which is not below 100, and the drag
        // starts.
        if (moved.x * moved.x + moved.y * moved.y < t * t) return;
        events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after OnBeginDrag, whose handlers therefore still see dragging as false.
        d.dragging = true;
        // A drag is no click; a press taken by another object than the drag's is released now.
        d.eligibleForClick = false;
        SceneObject* press = p.press.get();
        if (press && press != drag) {
            events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Forgetting the press keeps Release from sending a second pointer up. When press and
            // drag are the same object, it stays and gets its pointer up at the release.
            p.press = {};
            p.rawPress = {};
        }
        Refresh(p);
    }
    // Resolved afresh, as the handlers above may have destroyed the object. The move that starts a
    // drag also sends its first OnDrag.
    if (SceneObject* dr = p.drag.get())
        events::Execute<IDragHandler>(dr, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Scroll(Vec2 pos, Vec2 delta) {
    // A scroll has no press, so its data lives for this call alone and no entry is made.
    PointerEventData d;
    d.pointerId = kMouse;
    d.position = pos;
    d.scrollDelta = delta;
    SceneObject* target = RaycastTop(pos);
    d.pointerCurrentRaycast = {target, pos};
    d.pointerEnter = target;
    events::ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::PointerUp(int id, Vec2 pos) {
    Release(id, pos, true);
}

void EventSystem::Release(int id, Vec2 pos, bool allowClick) {
    // Done before the lookup, so the button goes up even when no press is recorded for this id.
    if (id == kMouse || id == primaryFinger_) {
        Input::SetMousePosition(pos);
        Input::SetButton(0, false);
    }
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // A release at a new place first counts as a move, so the drag gets its final position. That
    // move can itself pass the threshold, start a drag and so rule out the click.
    if (it->second.data.position != pos) PointerMove(id, pos);
    // The move ran handlers that may have changed the map, so the old iterator is not reused.
    it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The entry leaves the map before the release handlers run, so a handler that triggers another
    // release of this id finds nothing to end twice.
    Pointer p = std::move(it->second);
    pointers_.erase(it);
    auto& d = p.data;
    Refresh(p);
    SceneObject* target = RaycastTop(pos);
    d.pointerCurrentRaycast = {target, pos};
    d.pointerEnter = target;
    // Release, then click, then drop, then drag end: handlers of the release still see the drag.
    if (SceneObject* press = p.press.get())
        events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    Refresh(p);
    SceneObject* clickHandler = events::GetEventHandler<IPointerClickHandler>(target);
    // A click needs the release over the same click handler that took the press: pressing one
    // button and letting go over another clicks neither. A started drag has already cleared
    // eligibleForClick.
    if (allowClick && d.eligibleForClick && clickHandler && clickHandler == p.press.get()) {
        d.clickCount = 1;
        events::Execute<IPointerClickHandler>(clickHandler,
                                              [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    Refresh(p);
    if (d.dragging) {
        // The drop goes to the object under the pointer or the nearest ancestor handling it, the
        // drag end to the object being dragged. Both see dragging still true.
        events::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(d); });
        Refresh(p);
        if (SceneObject* drag = p.drag.get())
            events::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
}

}  // namespace platform
