#include "petrooms/PetStateManager.h"

#include <algorithm>
#include <limits>

#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/XQTimer.h"
#include "platform/time/Time.h"

namespace Tervalo {

namespace {

int64_t Level(std::string_view key) {
    return std::max(QVSdk::QVPlayerPrefs::GetInt(key, 0), 0);
}

int32_t Clamp32(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void PetStateManager::StartInit() {
    QVSdk::QVLog::Debug("PetStateManager StartInit");
    auto& timer = KXFramework::XQTimer::Instance();
    timer.CancelTimer(PetStateTimer);
    const int64_t m = Level(PrefsKey::MoodNumber);
    const int64_t f = Level(PrefsKey::FoodNumber);
    const int64_t s = Level(PrefsKey::ShowerNumber);
    if (f >= 30) time_food = Clamp32(int64_t{FoodTime} * (f - 29));
    if (s >= 30) time_shower = Clamp32(int64_t{ShowerTime} * (s - 29));
    if ((f >= 30 && s >= 50) || (s >= 30 && f >= 50)) {
        const int64_t d = f >= 50 && s >= 50 ? 2 : 1;
        time_mood = Clamp32(int64_t{ShowerFoodToMood} * (100 - m) / d);
    }
    // The task is set up again on every start; a cancelled one of the same name is revived, not doubled.
    auto task = timer.SetupTimer(
        PetStateTimer,
        [self = handleAs<PetStateManager>()] {
            if (auto* me = self.get()) me->Tick();
        },
        1, false);
    // Nothing on screen shows the countdowns, so they wake no frame: a tick after a rest counts every
    // whole second that passed.
    task->wakesHost = false;
    lastTick_ = platform::Time::unscaledTime();
}

void PetStateManager::Tick() {
    const double now = platform::Time::unscaledTime();
    // The task's own sum of frame times may reach the second a hair before the clock does.
    const int64_t seconds = std::max<int64_t>(1, static_cast<int64_t>(now - lastTick_ + 1e-3));
    lastTick_ += static_cast<double>(seconds);
    for (int32_t* t : {&time_food, &time_shower, &time_mood})
        if (*t > 0) *t = static_cast<int32_t>(std::max<int64_t>(int64_t{*t} - seconds, 0));
}

int32_t PetStateManager::GetPetStateTime(int type) const {
    switch (static_cast<petstateType>(type)) {
        case petstateType::food:
            return time_food;
        case petstateType::shower:
            return time_shower;
        case petstateType::mood:
            return time_mood;
    }
    return 0;
}

std::string PetStateManager::GetTMstr(std::string_view str, int time) {
    const int hours = time / 3600;
    const int minutes = time / 60 - hours * 60;
    const std::string with = "-" + std::to_string(hours) + ":" + std::to_string(minutes);
    constexpr std::string_view kMark = "[h:m]";
    std::string out;
    size_t start = 0;
    for (size_t at = str.find(kMark); at != std::string_view::npos; at = str.find(kMark, start)) {
        out.append(str.substr(start, at - start)).append(with);
        start = at + kMark.size();
    }
    out.append(str.substr(start));
    return out;
}

}  // namespace Tervalo
