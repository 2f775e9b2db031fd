#pragma once

namespace Tervalo {

// The no-more-moves dialog. Until the screen manager can show it, a request is counted so that the
// table's stuck checks can be seen.
class UIRetry {
public:
    static void Show() { ++shownCount; }
    static inline int shownCount = 0;
};

}  // namespace Tervalo
