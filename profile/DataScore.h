#pragma once
#include <cstdint>
#include <string>

namespace Tervalo {

// One deal won today.
struct DataScore {
    int32_t score = 0;
    int32_t step = 0;
    int32_t time = 0;  // seconds
    std::string day;   // local date of the win, "yyyy-M-d"

    template <class V>
    void Fields(V& v) {
        v("score", score);
        v("step", step);
        v("time", time);
        v("day", day);
    }
};

}  // namespace Tervalo
