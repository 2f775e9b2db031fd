/*
 * Passes each particle-stop callback on to one static signal shared by all instances, so a
 * listener hears of every stop but not which object it came from.
 */
#include "foundation/ParticleSystemStopAction.h"

#include "foundation/QVLog.h"
#include "platform/ui/Signal.h"

namespace {
platform::Signal<>& Stopped() {
    static platform::Signal<> event;
    return event;
}
}  // namespace

uint64_t ParticleSystemStopAction::Add_pSStopAction(PSStopAction handler) {
    return Stopped().AddListener(std::move(handler));
}

void ParticleSystemStopAction::Remove_pSStopAction(uint64_t id) {
    Stopped().RemoveListener(id);
}

void ParticleSystemStopAction::OnParticleSystemStopped() {
    QVSdk::QVLog::Debug("粒子停止");
    Stopped().Invoke();
}
