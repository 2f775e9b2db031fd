/*
 * Runs the walk cycle as coroutines registered by name in routines_. Start begins IdleDog, which
 * starts DogRun after a look round; DogRun picks a target, moves a dog there and hands it to
 * DogAnimator, whose completion event calls RestartRun. That ends any DogRun and begins
 * RestartAction, which waits and starts DogRun again. The event is shared, so a finished action on
 * any dog drives this cycle.
 */
#include "petrooms/DogManager.h"

#include <cmath>
#include <random>

#include "foundation/GameRandom.h"
#include "foundation/QVLog.h"
#include "petrooms/DogAnimator.h"
#include "petrooms/RoomFloor.h"
#include "petrooms/RoomScripts.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"

namespace Tervalo {
namespace {

using platform::Vec3;

platform::Animator* AnimatorOf(platform::SceneObject& dog) {
    return dog.GetComponentInChildren<platform::Animator>();
}

// Lowers what the last round left on, so no old action or gait competes with the new walk. The
// action names must match the ones DogAnimator builds, Action1 to Action17.
void SetWalkFlags(platform::Animator& a, bool ready) {
    a.SetBool("readlyToWalk", ready);
    for (const char* flag : {"endWalk", "run", "walk"}) a.SetBool(flag, false);
    for (int i = 1; i <= DogAnimator::kActions; ++i) a.SetBool("Action" + std::to_string(i), false);
}

float Distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The first two limits are exclusive and the last inclusive: 0.6 already takes the second gait,
// 2.0 still walks. In each gait arriveAfter is shorter than moveTime, so the arrival steps begin
// while the move has 0.2 to 0.5 s left.
DogManager::Gait DogManager::GaitFor(float d) {
    if (d < 0.6f) return {"walk", 1.0f, 0.8f};
    if (d < 1.2f) return {"walk", 2.0f, 1.5f};
    if (d <= 2.0f) return {"walk", 2.5f, 2.0f};
    return {"run", 2.5f, 2.0f};
}

void DogManager::Start() {
    // Captures a handle instead of this, so a call that comes when the manager is gone does
    // nothing.
    completeListener_ = DogAnimator::_dogAniCompleteEvent.AddListener([self = handleAs<DogManager>()] {
        if (auto* manager = self.get()) manager->RestartRun();
    });
    if (auto* eye = platform::World::Instance().FindWithTag("3DCamera")) {
        if (auto* camera = eye->GetComponent<platform::Camera>())
            ModelCamera = camera->handleAs<platform::Camera>();
        const Vec3 at = RoomFloor::Position(*eye);
        // The look point lies beside the camera: a camera at x 1 gives x -1.5. With no tagged
        // object it stays at the origin.
        dogDefultLookPos_ = {at.x + kLookAside, at.y, at.z};
    }
    Begin("IdleDog", IdleDog());
}

void DogManager::OnDestroy() {
    // The event outlives every room; a room gone must not be called.
    DogAnimator::_dogAniCompleteEvent.RemoveListener(completeListener_);
}

void DogManager::Begin(const std::string& name, platform::Routine routine) {
    // Finished routines drop out of the names first.
    auto& runner = platform::World::Instance().routines();
    std::erase_if(routines_, [&](const auto& entry) { return !runner.IsRunning(entry.second); });
    const platform::RoutineId id = StartRoutine(std::move(routine));
    // A name may hold several routines at once; starting one does not stop the others.
    if (id) routines_.emplace(name, id);
}

void DogManager::StopNamed(const std::string& name) {
    const auto [from, to] = routines_.equal_range(name);
    for (auto it = from; it != to; ++it) StopRoutine(it->second);
    routines_.erase(from, to);
}

// Counts live routines only, because finished ones stay in the map until the next Begin.
int DogManager::Running(const std::string& name) const {
    auto& runner = platform::World::Instance().routines();
    int n = 0;
    const auto [from, to] = routines_.equal_range(name);
    for (auto it = from; it != to; ++it) n += runner.IsRunning(it->second);
    return n;
}

// The pending wait has to go as well, or RestartAction would start a new walk after the stop.
void DogManager::StopDogMove() {
    StopNamed("DogRun");
    StopNamed("RestartAction");
}

void DogManager::ReStartDogAni() {
    StopDogMove();
    Begin("DogRun", DogRun());
}

void DogManager::RestartRun() {
    QVSdk::QVLog::Debug("==1==RestartRun==");
    StopNamed("DogRun");
    Begin("RestartAction", RestartAction());
    QVSdk::QVLog::Debug("==2==RestartRun==");
}

// Starts the turn and returns at once; callers wait for it themselves.
void DogManager::TurnTo(platform::SceneObject& dog, Vec3 point, float seconds) {
    const float from = RoomFloor::Heading(dog);
    float turn = RoomFloor::HeadingTo(dog, point) - from;
    // The short way round.
    if (turn > 180) turn -= 360;
    // From heading 350 to 10 the difference is -340, which becomes 20, so the tween ends at 370
    // instead of swinging back through 180.
    if (turn < -180) turn += 360;
    auto target = dog.handle();
    platform::Tweens::To<float>([target] { return target ? RoomFloor::Heading(*target.get()) : 0.0f; },
                                [target](float v) {
                                    if (auto* d = target.get()) RoomFloor::SetHeading(*d, v);
                                },
                                from + turn, seconds)
        .SetLink(target);
}

platform::Routine DogManager::IdleDog() {
    co_await platform::WaitSeconds{1};
    for (size_t i = 0; i < dogArr.size(); ++i) {
        auto* dog = dogArr[i].get();
        if (!dog || !dog->activeInHierarchy()) continue;
        TurnTo(*dog, dogDefultLookPos_, 0.1f);
        // A dog without an animator is turned but costs no wait and starts no walk.
        if (!AnimatorOf(*dog)) continue;
        co_await platform::WaitSeconds{5};
        Begin("DogRun", DogRun());
    }
}

platform::Routine DogManager::RestartAction() {
    const double wait = std::uniform_real_distribution<double>(5.0, 15.0)(GameRandom::Get());
    co_await platform::WaitSeconds{wait};
    Begin("DogRun", DogRun());
}

platform::Routine DogManager::DogRun() {
    auto* area = rangeTr.get();
    if (!area) co_return;
    for (const auto& child : area->children()) platform::World::Instance().Destroy(child.get());
    auto& draw = GameRandom::Get();
    // Each axis is drawn by itself: an area at x 2, z 3 with draws 0.25 and -0.5 puts the target
    // at x 2.25, z 2.5.
    std::uniform_real_distribution<float> spread(-0.5f, 0.5f);
    const float x = spread(draw);
    const float z = spread(draw);
    auto* mark = area->AddChild("WalkTarget");
    const Vec3 origin = RoomFloor::Position(*area);
    RoomFloor::SetPosition(*mark, {origin.x + x, origin.y, origin.z + z});
    // Kept as a value, so this walk does not depend on the marker, which the next DogRun destroys.
    const Vec3 targetAt = RoomFloor::Position(*mark);

    for (size_t index = 0;; ++index) {
        // Prepare: the next active dog.
        while (index < dogArr.size() && !(dogArr[index] && dogArr[index]->activeInHierarchy())) ++index;
        if (index >= dogArr.size()) co_return;
        auto dogHandle = dogArr[index];
        platform::SceneObject* dog = dogHandle.get();
        // Taking the dog's own height keeps the move level and leaves height out of the distance
        // that picks the gait.
        const Vec3 target{targetAt.x, RoomFloor::Position(*dog).y, targetAt.z};
        platform::Animator* animator = AnimatorOf(*dog);
        auto animatorHandle =
            animator ? animator->handleAs<platform::Animator>() : platform::Handle<platform::Animator>{};
        if (animator) SetWalkFlags(*animator, true);
        co_await platform::WaitSeconds{0.5};
        // The dog can be destroyed during any wait, so the raw pointers are fetched again from
        // their handles after each one.
        dog = dogHandle.get();
        if (!dog) continue;
        TurnTo(*dog, target, 0.2f);
        co_await platform::WaitSeconds{0.2};
        dog = dogHandle.get();
        animator = animatorHandle.get();
        // A dog without an animator cannot be walked: it was only turned.
        if (!dog || !animator) continue;

        const Gait gait = GaitFor(Distance(RoomFloor::Position(*dog), target));
        animator->SetBool("walk", std::string(gait.flag) == "walk");
        animator->SetBool("run", std::string(gait.flag) == "run");
        platform::Tweens::To<Vec3>(
            [dogHandle] { return dogHandle ? RoomFloor::Position(*dogHandle.get()) : Vec3{}; },
            [dogHandle](Vec3 p) {
                if (auto* d = dogHandle.get()) RoomFloor::SetPosition(*d, p);
            },
            target, gait.moveTime)
            .SetLink(dogHandle);
        co_await platform::WaitSeconds{gait.arriveAfter};

        // Arrival.
        dog = dogHandle.get();
        animator = animatorHandle.get();
        if (!dog || !animator) continue;
        for (const char* flag : {"run", "walk", "readlyToWalk"}) animator->SetBool(flag, false);
        bool touched = false;
        // One zone with isTrigger set is enough; empty handles are skipped and an empty list
        // counts as untouched.
        for (auto& zone : lisTriggter) touched = touched || (zone && zone->isTrigger);
        if (touched) {
            // The stop must come before the start: in the other order the new walk would be
            // registered under the same name and stopped too.
            StopNamed("DogRun");
            Begin("DogRun", DogRun());
            continue;
        }
        const float heading = RoomFloor::Heading(*dog);
        // Headings strictly between 85 and 270 count as facing away: 180 is turned to the look
        // point, 300 is left alone. The 0.5 s wait outlasts the 0.2 s turn, so the action starts
        // after it.
        if (heading > 85 && heading < 270) {
            TurnTo(*dog, dogDefultLookPos_, 0.2f);
            co_await platform::WaitSeconds{0.5};
            dog = dogHandle.get();
            animator = animatorHandle.get();
            if (!dog || !animator) continue;
        }
        // Finish.
        animator->SetBool("run", false);
        animator->SetBool("walk", false);
        // StartAni arms the watch whose completion event leads back to RestartRun. A dog without a
        // DogAnimator raises no such event and so brings on no next walk.
        if (auto* actions = dog->GetComponent<DogAnimator>()) {
            iAction = GameRandom::Range(1, DogAnimator::kActions);
            actions->StartAni(iAction);
        }
        // Stays raised through the action; SetWalkFlags lowers it when the dog is next prepared to
        // walk.
        animator->SetBool("endWalk", true);
        StopNamed("DogRun");
    }
}

}  // namespace Tervalo
