#pragma once

namespace Tervalo {

// The request the rules pages read: which of their buttons show (0 the play button, 2 neither the play
// nor the confirm button, for a deal on the table).
struct UIGameRuleData {
    int btnMode = 0;
};

}  // namespace Tervalo
