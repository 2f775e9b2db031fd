/*
 * Holds the room's small helpers: a zone that notices dogs, a watcher that signals the end of the
 * shower animation, and tests for which side of an object a point lies on. The zone compares flat
 * boxes in the picture, while the side tests work in floor units through RoomFloor. The zone and
 * the watcher are driven by the frame callbacks, and the watcher does nothing until StartAni is
 * called.
 */
#include "petrooms/RoomScripts.h"

#include <algorithm>

#include "foundation/QVLog.h"
#include "petrooms/RoomFloor.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {
namespace {

struct Box {
    float left, bottom, right, top;
};

// The upright box around all the corners, so a turned object gets a larger box than its own
// outline.
Box Footprint(platform::SceneObject& object) {
    const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

// The comparisons are strict: boxes that only share an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

void TriggterDog::Start() {
    isTrigger = false;
    inside_ = false;
}

void TriggterDog::LateUpdate() {
    const Box zone = Footprint(gameObject());
    bool any = false;
    // The zone's own object is left out, or it would always overlap itself if it carried the tag.
    for (auto* dog : platform::World::Instance().FindAllWithTag("Dog"))
        any = any || (dog != &gameObject() && Overlap(zone, Footprint(*dog)));
    // Entering and staying set it, leaving clears it; with nobody coming or going it keeps what it has.
    if (any)
        isTrigger = true;
    else if (inside_)
        isTrigger = false;
    // Remembers this frame for the next, so that the flag is cleared once, on the frame the last
    // dog leaves. A value set from outside while the zone stays empty is left alone.
    inside_ = any;
}

void FoodEvent::StartAni() {
    isStartAni = true;
    if (auto* a = _animator.get()) a->SetBool("shower", true);
}

void FoodEvent::SoapComplete() {
    // The signal is static, so its listeners hear every FoodEvent in the scene.
    soapAniCompleteEvent.Invoke();
}

bool FoodEvent::PlayWasOver(const platform::Animator& animator) {
    // A normalized time of 1 is one full pass of the animation.
    return animator.normalizedTime() >= 1;
}

void FoodEvent::Update() {
    auto* a = _animator.get();
    if (!a || !isStartAni || !PlayWasOver(*a)) return;
    a->SetBool("shower", false);
    // Cleared before the signal, so a listener that calls StartAni again keeps its new start.
    isStartAni = false;
    SoapComplete();
    QVSdk::QVLog::Debug("===SoapComplete==");
}

// For an object at the origin with heading 0, the point (3, 0, 2) gives 2 here and 3 in
// GetIsRightValue; with heading 90 it gives 3 and -2. Forward has no height part, so the point's
// height does not count.
float JudgeIsForwardRightBaseSomeOneTransfrom::GetIsForwardValue(platform::SceneObject& transform,
                                                                 platform::Vec3 point) {
    const platform::Vec3 f = RoomFloor::Forward(transform), p = RoomFloor::Position(transform);
    return f.x * (point.x - p.x) + f.y * (point.y - p.y) + f.z * (point.z - p.z);
}

bool JudgeIsForwardRightBaseSomeOneTransfrom::IsForward(platform::SceneObject& transform,
                                                        platform::Vec3 point) {
    // A point exactly beside the object, or at its own position, counts as ahead.
    return GetIsForwardValue(transform, point) >= 0;
}

float JudgeIsForwardRightBaseSomeOneTransfrom::GetIsRightValue(platform::SceneObject& transform,
                                                               platform::Vec3 point) {
    const platform::Vec3 f = RoomFloor::Forward(transform), p = RoomFloor::Position(transform);
    // The right-hand direction is the forward one turned 90 degrees clockwise, (f.z, -f.x), and a
    // negative result means left.
    return f.z * (point.x - p.x) - f.x * (point.z - p.z);
}

bool JudgeIsForwardRightBaseSomeOneTransfrom::IsRight(platform::SceneObject& transform,
                                                      platform::Vec3 point) {
    return GetIsRightValue(transform, point) >= 0;
}

}  // namespace Tervalo
