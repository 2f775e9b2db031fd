#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/SingletonComponent.h"

namespace Tervalo {

// Need types of the pet.
enum class petstateType : int32_t { food = 0, shower = 1, mood = 2 };

// The pet's three needs as countdowns in seconds, made from the stored need levels ("FoodNumber",
// "ShowerNumber", "MoodNumber") and run down once per real second by the timer task "PetStateTimer", which
// wakes the resting window for nothing: after a rest its tick lowers them by the whole seconds that passed.
// The countdowns live in memory only; no screen reads them yet.
class PetStateManager : public SingletonComponent<PetStateManager> {
public:
    static constexpr const char* kObjectName = "PetStateManager";

    int32_t FoodTime = 300;          // seconds per food point above 29
    int32_t ShowerFoodToMood = 120;  // seconds per mood point missing below 100
    int32_t ShowerTime = 300;        // seconds per shower point above 29
    int32_t time_food = 0;
    int32_t time_shower = 0;
    int32_t time_mood = 0;
    std::string PetStateTimer = "PetStateTimer";

    // Recomputes the countdowns whose rule holds (the others keep their value) and restarts the one task.
    // A level below 0 reads 0; a countdown stops at the 32-bit limit.
    void StartInit();
    // The countdown of a need type; 0 for any other type.
    int32_t GetPetStateTime(int type) const;
    // str with every "[h:m]" replaced by "-" + whole hours + ":" + remaining whole minutes of time seconds.
    static std::string GetTMstr(std::string_view str, int time);

private:
    void Tick();
    // The real time up to which the countdowns have been lowered.
    double lastTick_ = 0;
};

}  // namespace Tervalo
