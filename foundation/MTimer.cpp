#include "foundation/MTimer.h"

#include "foundation/TextFormat.h"
#include "platform/log/HostLog.h"
#include "platform/time/FrameDemand.h"
#include "platform/time/Time.h"

namespace Tervalo {

void MTimer::Init(float ftime, Callback startAc, Callback completeAc, bool isOn, UpdateCallback updateAc) {
    time_ = ftime;
    timerStartAc = std::move(startAc);
    timerCompleteAc = std::move(completeAc);
    timerUpdateAc = std::move(updateAc);
    isOn_ = isOn;
    if (isOn_ && timerStartAc) timerStartAc();
}

void MTimer::Start() {
    isOn_ = true;
    platform::FrameDemand::EveryFrame();  // its holder may have ticked it already this frame
    if (timerStartAc) timerStartAc();
}

void MTimer::Start(float newTime) {
    time_ = newTime;
    Start();
}

void MTimer::Update() {
    if (!isOn_ || time_ <= 0) return;
    timer_ += static_cast<float>(platform::Time::deltaTime());
    if (timerUpdateAc) timerUpdateAc(timer_);
    if (timer_ >= time_) {
        // Reset before the callback, so that it may start the timer again.
        isOn_ = false;
        timer_ = 0;
        if (timerCompleteAc) timerCompleteAc();
    }
    // A holder told of every tick may show the time: it needs every frame.
    if (isOn_ && timerUpdateAc) platform::FrameDemand::EveryFrame();
    if (isOn_ && time_ > 0) platform::FrameDemand::DueInScaled(time_ - timer_);
}

void MTimer::Stop() {
    isOn_ = false;
    timer_ = 0;
}

void MTimer::SetTime(float ftime) {
    time_ = ftime;
    if (ftime <= 0) platform::HostLog::Warning(TextFormat::Format("计时器设置无效:{0}", ftime));
}

}  // namespace Tervalo
