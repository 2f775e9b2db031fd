#pragma once
#include <string>

namespace Tervalo {

// The card-reward badges the star-box prize leaves for the card appearance panel: a newly won front style
// ("CardFront_red", -1 for none), back ("CardBack_red", its id, empty for none) and win animation
// ("CardWinAni_red", its list position, -1 for none). The badges screen grows from here.
class RedManager {
public:
    static constexpr int kWinAniCount = 4;

    static bool IsCardFrontRed();
    static bool IsCardBackRed();
    static bool IsCardWinAniRed();
    // The win animation waiting for its badge: a list position 0 to 3, else -1 (missing, -1 or out of range).
    static int GetCardWinAniRedIndex();
};

}  // namespace Tervalo
