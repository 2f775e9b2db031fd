/*
 * Follows a room's dog through its cycle on a clock of 60 frames a second: look round, pause, walk
 * to a target, arrive, act and pause again. Room builds a complete room, and WalkFrom puts its dog
 * at a known offset from a new target, so that expected times can be counted in frames. Figure
 * holds a dog with its animator alone, for the timing of actions. Further tests cover which
 * furniture and dogs are shown, directions on the floor and the shower's completion event. The
 * events are static, so a listener must be removed before what it captures goes away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/GameRandom.h"
#include "petrooms/DogAnimator.h"
#include "petrooms/DogManager.h"
#include "petrooms/PetRoom.h"
#include "petrooms/RoomFloor.h"
#include "petrooms/RoomScripts.h"
#include "petrooms/SceneObj.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Tervalo;
using platform::Vec3;
using testsupport::StepFrames;

namespace {

constexpr int kPerSecond = 60;

// Rounds to the nearest frame instead of cutting off, so a product that lands just under a whole
// number does not lose a frame: 0.7 s is 42 frames.
int Frames(double seconds) {
    return static_cast<int>(std::lround(seconds * kPerSecond));
}

// A room of its own on the fixed clock, the one random engine seeded.
struct Room {
    explicit Room(int index = 0, bool withDog = true) {
        platform::PrefStore::Instance().Open(dir.path() / "prefs.json");
        platform::Time::Reset();
        // The fixed seed comes before the room is built, so random choices made while building
        // repeat from run to run as well.
        GameRandom::Seed(7);
        root = PetRoom::Build(nullptr, index);
        manager = root ? root->GetComponent<DogManager>() : nullptr;
        dog = root ? root->Find("Dogs/Dog1") : nullptr;
        // The dog is switched off, not removed, so the dog and animator pointers stay set.
        if (dog && !withDog) dog->SetActive(false);
        animator = dog ? dog->GetComponent<platform::Animator>() : nullptr;
    }
    // Runs before the members are destroyed, so the preferences let go of their file while the
    // temporary directory still exists.
    ~Room() { platform::PrefStore::Instance().Reset(); }
    // A target that is being destroyed can still be among the children next to its successor, so
    // it is skipped. Null means there is no live target.
    platform::SceneObject* Target() const {
        auto* area = root->Find("Range");
        for (const auto& child : area->children())
            if (!child->isDestroying()) return child.get();
        return nullptr;
    }
    bool Flag(const char* name) const { return animator->GetBool(name); }

    // Declared first and so destroyed last, after the log capture and the temporary directory.
    testsupport::WorldFixtureGuard world;
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    platform::SceneObject* root = nullptr;
    DogManager* manager = nullptr;
    platform::SceneObject* dog = nullptr;
    platform::Animator* animator = nullptr;
};

// Waits out the look round (1 s and its 0.1 s turn), then starts a walk and puts the dog at `offset` from
// the new target, before the walk's turn.
void WalkFrom(Room& r, Vec3 offset) {
    StepFrames(Frames(1.2));
    r.manager->ReStartDogAni();
    auto* target = r.Target();
    ASSERT_TRUE(target);
    const Vec3 at = RoomFloor::Position(*target);
    // Only x and z follow the target; the dog keeps its own height. This happens before the walk
    // has measured its way, so the offset decides the gait and the times.
    RoomFloor::SetPosition(*r.dog, {at.x + offset.x, RoomFloor::Position(*r.dog).y, at.z + offset.z});
}

TEST(RoomDogsTest, TheDistanceChoosesTheGaitTheMoveTimeAndTheArrival) {
    struct Case {
        float distance;
        const char* gait;
        float move, arrive;
    };
    // Up to 2.0 floor units the dog walks, and at 2.5 it runs. The arrival comes before the end of
    // the move: at 0.5 units the gait stops after 0.8 s, while the move lasts 1 s.
    const Case cases[] = {
        {0.5f, "walk", 1, 0.8f}, {1.5f, "walk", 2.5f, 2}, {2.0f, "walk", 2.5f, 2}, {2.5f, "run", 2.5f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Room r;
        ASSERT_TRUE(r.manager && r.animator);
        WalkFrom(r, {-c.distance, 0, 0});
        // Read after WalkFrom, because starting the walk is what makes this target.
        const Vec3 target = RoomFloor::Position(*r.Target());
        StepFrames(Frames(0.7) + 1);  // the dog readies (0.5 s) and turns (0.2 s)
        EXPECT_TRUE(r.Flag(c.gait));
        EXPECT_FALSE(r.Flag(std::string(c.gait) == "walk" ? "run" : "walk"));
        // The dog stands on the -x side of its target, so it has to face +x, which is heading 90.
        EXPECT_NEAR(RoomFloor::Heading(*r.dog), 90, 0.5);
        // Checks two frames before the arrival and again on it, so a gait that stops early fails
        // as well as one that stops late. For 0.8 s that is 46 frames and then 2 more.
        StepFrames(Frames(c.arrive) - 2);
        EXPECT_TRUE(r.Flag(c.gait)) << "not yet arrived";
        StepFrames(2);
        EXPECT_FALSE(r.Flag(c.gait));
        // Lets the rest of the move play out, 0.2 s or 0.5 s and one frame, since the dog reaches
        // the target's exact place only at the end of the move.
        StepFrames(Frames(c.move - c.arrive) + 1);
        const Vec3 at = RoomFloor::Position(*r.dog);
        EXPECT_NEAR(at.x, target.x, 1e-3);
        EXPECT_NEAR(at.z, target.z, 1e-3);
    }
}

TEST(RoomDogsTest, ADogFacingAwayAtArrivalTurnsToTheFrontFirst) {
    struct Case {
        float heading;
        bool turnsBack;
    };
    // Headings 90 and 80 lie close on either side of the point where the turn to the front begins;
    // 300 shows that the other side does not need one either.
    for (const Case c : {Case{90, true}, Case{80, false}, Case{300, false}}) {
        SCOPED_TRACE(c.heading);
        Room r;
        // Heading 0 looks along +z and 90 along +x, so the sine gives x and the cosine gives z.
        // For 90 the offset is (-1, 0, 0), one unit short of the target.
        const float h = c.heading * 3.14159265f / 180;
        // One floor unit before the target, heading toward it: a walk of 2 s, arriving after 1.5 s.
        WalkFrom(r, {-std::sin(h), 0, -std::cos(h)});
        auto* actions = r.dog->GetComponent<DogAnimator>();
        // Ready, turn and arrival take 2.2 s or 132 frames. This stops at 131, and the next three
        // frames step over the arrival.
        StepFrames(Frames(0.7 + 1.5) - 1);
        EXPECT_NEAR(RoomFloor::Heading(*r.dog), c.heading, 0.5);
        EXPECT_FALSE(actions->isStartAni);
        StepFrames(3);
        // A dog that already faces the front starts its action right away. One that has to turn
        // starts it only after the turn, within the next half second.
        EXPECT_EQ(actions->isStartAni, !c.turnsBack);
        EXPECT_EQ(r.Flag("endWalk"), !c.turnsBack);
        StepFrames(Frames(0.5));
        EXPECT_TRUE(actions->isStartAni);
        EXPECT_TRUE(r.Flag("endWalk"));
        if (c.turnsBack) {
            EXPECT_NEAR(RoomFloor::Heading(*r.dog),
                        RoomFloor::HeadingTo(*r.dog, r.manager->dogDefultLookPos()), 2);
        }
    }
}

TEST(RoomDogsTest, AZoneTouchedAtArrivalStartsAFreshWalkInsteadOfAnAction) {
    Room r;
    WalkFrom(r, {-0.5f, 0, 0});
    auto* first = r.Target();
    // The bed zone lies where the dog arrives.
    RoomFloor::SetPosition(*r.root->Find("BedZone"), RoomFloor::Position(*first));
    // Two frames past the arrival is enough for the zone to be noticed, yet still inside the 0.5 s
    // in which the new walk gets ready.
    StepFrames(Frames(0.7 + 0.8) + 2);
    auto* actions = r.dog->GetComponent<DogAnimator>();
    EXPECT_TRUE(r.root->Find("BedZone")->GetComponent<TriggterDog>()->isTrigger);
    EXPECT_FALSE(actions->isStartAni);
    EXPECT_TRUE(r.Flag("readlyToWalk")) << "the new walk is getting ready";
    EXPECT_NE(r.Target(), first);
    // The fresh walk takes the place of the old one; two routines at once would both move the dog.
    EXPECT_EQ(r.manager->Running("DogRun"), 1);
}

TEST(RoomDogsTest, ADogWithoutAnAnimatorIsOnlyTurned) {
    Room r;
    // Both go, the action component and the animator, so the walk has nothing to set a gait on.
    r.dog->DestroyComponent(r.dog->GetComponent<DogAnimator>());
    r.dog->DestroyComponent(r.animator);
    StepFrames(1);
    const Vec3 before = RoomFloor::Position(*r.dog);
    StepFrames(Frames(1.2));
    r.manager->ReStartDogAni();
    const Vec3 target = RoomFloor::Position(*r.Target());
    // Four seconds outlast the longest walk, which is 0.5 s ready, 0.2 s turn and 2.5 s move, so a
    // dog that was going to move would have done so by now.
    StepFrames(Frames(4));
    EXPECT_NEAR(RoomFloor::Heading(*r.dog), RoomFloor::HeadingTo(*r.dog, target), 0.5);
    EXPECT_FLOAT_EQ(RoomFloor::Position(*r.dog).x, before.x);
    EXPECT_FLOAT_EQ(RoomFloor::Position(*r.dog).z, before.z);
    EXPECT_EQ(r.manager->Running("DogRun"), 0);
}

TEST(RoomDogsTest, WithoutAnActiveDogTheRoutinesEndAtOnce) {
    Room r(0, false);
    // One frame past the 1 s look round, where the idle routine would go on if there were an
    // active dog.
    StepFrames(Frames(1.0) + 1);
    EXPECT_EQ(r.manager->Running("IdleDog"), 0);
    r.manager->ReStartDogAni();
    EXPECT_EQ(r.manager->Running("DogRun"), 0);
    EXPECT_TRUE(r.Target()) << "the walk target is made first";
}

TEST(RoomDogsTest, AWalkAnActionAndAPauseOfFiveToFifteenSecondsMakeTheCycle) {
    Room r;
    int completions = 0;
    // Negative until an action has ended, which keeps the resting check below from counting frames
    // before the first action.
    double actionEnded = -1;
    const auto id = DogAnimator::_dogAniCompleteEvent.AddListener([&] {
        ++completions;
        actionEnded = platform::Time::time();
    });
    std::vector<double> walks;  // when a walk began
    bool walking = false;
    int movingFrames = 0, restingFrames = 0, restingAsks = 0;
    // Throws away the demands raised while the room was built. Taking them again after each frame
    // makes every answer stand for that one frame.
    platform::FrameDemand::Take();
    // Stops at the second walk, with 40 s as a limit so that a cycle that stalls ends in a failed
    // check and not in an endless loop.
    for (int frame = 0; frame < Frames(40) && walks.size() < 2; ++frame) {
        StepFrames(1);
        const bool asks = platform::FrameDemand::Take().everyFrame;
        const bool now = r.manager->Running("DogRun") > 0;
        // Records only the change from resting to walking, so a walk that lasts many frames counts
        // once.
        if (now && !walking) walks.push_back(platform::Time::time());
        walking = now;
        if (r.Flag("walk") || r.Flag("run")) movingFrames += asks;
        // Past the action's last part the room rests until the next walk's due time.
        const double since = platform::Time::time() - actionEnded;
        // The first second is left out because the action may still be playing its last part, and
        // 4.5 s stays below the shortest pause of 5 s. That leaves about 3.5 s, or 210 frames, of
        // certain rest.
        if (actionEnded >= 0 && since > 1 && since < 4.5) {
            ++restingFrames;
            restingAsks += asks;
        }
    }
    // Removed before the first ASSERT, which may leave the test while the listener still refers to
    // its local variables.
    DogAnimator::_dogAniCompleteEvent.RemoveListener(id);
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_NEAR(walks[0], 6.0, 0.05) << "the look round's 1 s and 5 s";
    EXPECT_EQ(completions, 1);
    EXPECT_GE(r.manager->iAction, 1);
    EXPECT_LE(r.manager->iAction, 17);
    // The pause is random, so only its limits are checked; 0.02 s is a little more than one frame
    // of 1/60 s.
    EXPECT_GE(walks[1] - actionEnded, 5.0 - 0.02);
    EXPECT_LE(walks[1] - actionEnded, 15.0 + 0.02);
    EXPECT_TRUE(r.log.Contains("==1==RestartRun=="));
    EXPECT_GT(movingFrames, 30) << "a moving dog asks for its frames";
    EXPECT_GT(restingFrames, 150);
    EXPECT_EQ(restingAsks, 0) << "a resting room asks for none";
}

// A dog figure with the room dog's controller, alone.
struct Figure {
    Figure() {
        PetRoom::RegisterTemplateTypes();
        dog = platform::World::Instance().CreateObject("Dog");
        dog->AddChild("Figure");
        animator = dog->AddComponent<platform::Animator>();
        animator->SetController(platform::AnimatorController::Load("Anim/RoomDog/RoomDog"));
        actions = dog->AddComponent<DogAnimator>();
        StepFrames(1);
        // The listener holds this, so a Figure must stay where it was made until its destructor
        // has removed the listener.
        id = DogAnimator::_dogAniCompleteEvent.AddListener([this] { ++completions; });
    }
    ~Figure() { DogAnimator::_dogAniCompleteEvent.RemoveListener(id); }
    testsupport::WorldFixtureGuard world;
    platform::SceneObject* dog = nullptr;
    platform::Animator* animator = nullptr;
    DogAnimator* actions = nullptr;
    int completions = 0;
    uint64_t id = 0;
};

TEST(DogAnimatorTest, AnActionEndsOnceItsEndStateIsEightyPercentThrough) {
    Figure f;
    const char* state = "Arm_Dog|Digging_end 2";
    f.actions->StartAni(7);
    EXPECT_TRUE(f.animator->GetBool("Action7"));
    EXPECT_EQ(f.actions->endState(), state);
    StepFrames(1);
    ASSERT_EQ(f.animator->currentState(), state);
    // Jumps to just below the 80 percent mark, so the loop crosses it within a few frames.
    f.animator->Play(state, 0.79f);
    EXPECT_FALSE(DogAnimator::PlayWasOver(*f.animator, state));
    for (int frame = 0; frame < 60 && f.completions == 0; ++frame) {
        // Read before the frame is stepped: the action reacts to where the animation stood at the
        // end of the frame before, so the completion comes one frame after the mark is passed.
        const bool overBefore = DogAnimator::PlayWasOver(*f.animator, state);
        StepFrames(1);
        EXPECT_EQ(f.completions, overBefore ? 1 : 0);
        EXPECT_EQ(f.animator->GetBool("Action7"), !overBefore);
    }
    EXPECT_EQ(f.completions, 1);
    EXPECT_FALSE(f.actions->isStartAni);
    // The end state goes on playing past its mark, and this must not tell the completion a second
    // time.
    StepFrames(60);
    EXPECT_EQ(f.completions, 1);
    EXPECT_EQ(f.animator->currentState(), "idle") << "the rest of the action plays, then the dog stands";
}

TEST(DogAnimatorTest, ANewActionSwitchesTheOldOffAndAnUnknownOneWatchesNothing) {
    Figure f;
    f.actions->StartAni(3);
    f.actions->StartAni(7);
    EXPECT_FALSE(f.animator->GetBool("Action3"));
    EXPECT_TRUE(f.animator->GetBool("Action7"));
    // Number 18 is one past the highest action. It still switches the running one off, but nothing
    // is started, so no completion may follow.
    f.actions->StartAni(18);
    EXPECT_FALSE(f.actions->isStartAni);
    EXPECT_FALSE(f.animator->GetBool("Action7"));
    StepFrames(240);
    EXPECT_EQ(f.completions, 0);

    // Without an animator nothing is set and nothing is ever told.
    auto* plain = platform::World::Instance().CreateObject("Plain")->AddComponent<DogAnimator>();
    StepFrames(1);
    plain->StartAni(7);
    EXPECT_FALSE(plain->isStartAni);
    StepFrames(120);
    EXPECT_EQ(f.completions, 0);
}

TEST(SceneObjTest, ShowsExactlyTheListedFurnitureAndDogs) {
    testsupport::WorldFixtureGuard world;
    auto* room = platform::World::Instance().CreateObject("Room");
    auto* objects = room->AddComponent<SceneObj>();
    for (int i = 0; i < 3; ++i) {
        objects->items.push_back(room->AddChild("Item" + std::to_string(i))->handle());
        objects->dogArrs.push_back(room->AddChild("Dog" + std::to_string(i))->handle());
    }
    // Numbers and items match by position: 20 belongs to Item1, so {20} shows "010". A number that
    // is not in this list, such as 99, shows nothing.
    objects->itemNumber = {10, 20, 30};
    objects->BuildMap();
    const auto shown = [](const std::vector<platform::Handle<platform::SceneObject>>& list) {
        std::string out;
        for (auto& o : list) out += o->activeSelf() ? '1' : '0';
        return out;
    };
    struct Case {
        std::vector<int32_t> furniture;
        const char* items;
    };
    for (const Case& c : {Case{{}, "000"}, Case{{20}, "010"}, Case{{99}, "000"}, Case{{30, 10, 99}, "101"}}) {
        objects->SetRoomObj(c.furniture);
        EXPECT_EQ(shown(objects->items), c.items);
    }
    // Dogs are chosen by their position in the list, not by a number of their own, and each call
    // replaces the choice before it.
    objects->SetCurDog({0, 2});
    EXPECT_EQ(shown(objects->dogArrs), "101");
    objects->SetCurDog({});
    EXPECT_EQ(shown(objects->dogArrs), "000");
}

TEST(RoomFloorTest, AheadAndRightOfAFloorObject) {
    testsupport::WorldFixtureGuard world;
    auto* dog = platform::World::Instance().CreateObject("Dog");
    RoomFloor::SetPosition(*dog, {1, 0, 1});
    RoomFloor::SetHeading(*dog, 0);  // facing +z
    using J = JudgeIsForwardRightBaseSomeOneTransfrom;
    struct Case {
        Vec3 point;
        bool forward, right;
    };
    // A point exactly on the dividing line, where the value is 0, counts as ahead and as right.
    const Case cases[] = {
        {{1, 0, 3}, true, true},    // straight ahead: the right value is 0
        {{1, 0, -1}, false, true},  // straight behind
        {{2, 0, 1}, true, true},    // to the right: forward value 0
        {{0, 0, 1}, true, false},   // to the left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(J::IsForward(*dog, c.point), c.forward) << c.point.x << "," << c.point.z;
        EXPECT_EQ(J::IsRight(*dog, c.point), c.right) << c.point.x << "," << c.point.z;
    }
    EXPECT_FLOAT_EQ(J::GetIsForwardValue(*dog, {1, 0, 3}), 2);
    // From (1, 0, 1) facing +x, the point (3, 0, 1) is 2 ahead, and -z is now on the right, so (1,
    // 0, 0) is 1 to the right.
    RoomFloor::SetHeading(*dog, 90);  // facing +x
    EXPECT_NEAR(J::GetIsForwardValue(*dog, {3, 0, 1}), 2, 1e-5);
    EXPECT_NEAR(J::GetIsRightValue(*dog, {1, 0, 0}), 1, 1e-5);
}

TEST(FoodEventTest, TheShowerCompletesOncePerStartAndNeverBeforeItsEnd) {
    testsupport::WorldFixtureGuard world;
    // Kept in a local variable for the whole test, since the animator is handed only a plain
    // pointer to it. The shower lasts 0.5 s, so each wait of 60 frames runs well past its end.
    const auto controller = platform::AnimatorController::FromJson(platform::Json::parse(R"({
        "default": "dry", "parameters": {"shower": false},
        "states": [{"name": "dry", "clip": {"name": "dry", "length": 10, "loop": false, "tracks": []}},
                   {"name": "shower", "clip": {"name": "wash", "length": 0.5, "loop": false, "tracks": []}}],
        "transitions": [{"from": "dry", "to": "shower", "when": {"shower": true}},
                        {"from": "shower", "to": "dry", "when": {"shower": false}}]})"));
    auto* tub = platform::World::Instance().CreateObject("Tub");
    auto* animator = tub->AddComponent<platform::Animator>();
    animator->SetController(controller.get());
    auto* food = tub->AddComponent<FoodEvent>();
    food->_animator = animator->handleAs<platform::Animator>();
    int done = 0;
    const auto id = FoodEvent::soapAniCompleteEvent.AddListener([&] { ++done; });
    StepFrames(60);
    EXPECT_EQ(done, 0) << "not started";
    food->StartAni();
    StepFrames(60);
    EXPECT_EQ(done, 1);
    // The completion also clears the flag, which leads the animator back to "dry" and lets the
    // next start play the shower from there.
    EXPECT_FALSE(animator->GetBool("shower"));
    StepFrames(60);
    EXPECT_EQ(done, 1);
    food->StartAni();
    StepFrames(60);
    EXPECT_EQ(done, 2);
    // A shower that never reaches its end never completes.
    animator->SetController(nullptr);
    food->StartAni();
    StepFrames(120);
    EXPECT_EQ(done, 2);
    FoodEvent::soapAniCompleteEvent.RemoveListener(id);
}

}  // namespace
