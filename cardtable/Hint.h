#pragma once

namespace Tervalo {

// Hint search. So far only the no-move test: no rule-set hint and no stock or waste card that could
// ever be played from the current position is left.
class Hint {
public:
    bool IsNoMove();
};

}  // namespace Tervalo
