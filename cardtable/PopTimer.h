#pragma once
#include <functional>

namespace Tervalo {

// The stuck tip's cooldown: runs down on frame time and calls back once when it ends.
class PopTimer {
public:
    void Start(double seconds, std::function<void()> done) {
        remaining_ = seconds;
        done_ = std::move(done);
        on_ = true;
    }
    void Update(double dt) {
        if (!on_) return;
        remaining_ -= dt;
        if (remaining_ > 0) return;
        on_ = false;
        if (done_) done_();
    }
    bool IsOn() const { return on_; }

private:
    double remaining_ = 0;
    bool on_ = false;
    std::function<void()> done_;
};

}  // namespace Tervalo
