#pragma once
#include <optional>
#include <string_view>

namespace platform {

// Easing curves: each maps 0 to 0 and 1 to 1 exactly; back and elastic overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The curve of every tween that sets none; screens and card moves without an easing rely on it.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// "Linear", "OutCubic", ... as written in data files; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace platform
