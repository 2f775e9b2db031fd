#pragma once
#include <functional>

#include "platform/math/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

// A point that hops count times, power units high, while it travels to its end.
class JumpTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(const Vec3&)>;
    JumpTween(Getter get, Setter set, Vec3 end, float power, int count, double duration);

protected:
    void Begin() override { start_ = get_(); }
    void Render(double loopTime, bool reversed) override;

private:
    Getter get_;
    Setter set_;
    Vec3 start_{};
    Vec3 end_;
    float power_;
    int count_;
};

}  // namespace platform
