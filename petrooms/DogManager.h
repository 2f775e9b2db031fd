#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Animator;
class Camera;
class SceneObject;
}  // namespace platform

namespace Tervalo {

class TriggterDog;

// Brings the room's dogs to life: a look round, then each active dog walks or runs to a random point of the
// walk area, turns to face the front when it faces away, and plays a random action; 5 to 15 s after the
// action ends a new walk begins. The routines "IdleDog", "DogRun" and "RestartAction" are started and
// stopped by name; stopping a name ends every routine of it, one running now after its current step.
class DogManager : public platform::Component {
public:
    static constexpr const char* DOG_Akita = "Akita";
    static constexpr const char* DOG_Retriever = "Retriever";
    static constexpr const char* DOG_Husky = "Husky";
    static constexpr const char* DOG_Shepherd = "Shepherd";
    static constexpr const char* DOG_Corgi = "Corgi";
    static constexpr float kLookAside = -2.5f;

    struct Gait {
        const char* flag;  // "walk" or "run"
        float moveTime;
        float arriveAfter;
    };
    // Walks below 0.6, 1.2 and up to 2.0 floor units; runs beyond.
    static Gait GaitFor(float distance);

    std::vector<platform::Handle<platform::SceneObject>> dogArr;
    std::vector<std::string> lisDogs;
    platform::Handle<platform::SceneObject> rangeTr;
    std::vector<platform::Handle<TriggterDog>> lisTriggter;
    int32_t iAction = 0;

    void Start() override;
    void OnDestroy() override;
    void StopDogMove();
    void ReStartDogAni();
    void ReStartTobrinAni() { ReStartDogAni(); }
    void ReInitDogPosRotation() {}
    platform::Routine DogRun();
    void RestartRun();
    platform::Vec3 dogDefultLookPos() const { return dogDefultLookPos_; }
    // How many routines of the name are running.
    int Running(const std::string& name) const;

private:
    platform::Routine IdleDog();
    platform::Routine RestartAction();
    void Begin(const std::string& name, platform::Routine routine);
    void StopNamed(const std::string& name);
    void TurnTo(platform::SceneObject& dog, platform::Vec3 point, float seconds);

    platform::Handle<platform::Camera> ModelCamera;
    platform::Vec3 dogDefultLookPos_{};
    std::multimap<std::string, platform::RoutineId> routines_;
    uint64_t completeListener_ = 0;
};

}  // namespace Tervalo
