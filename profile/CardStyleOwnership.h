#pragma once
#include <string>
#include <vector>

namespace Tervalo {

// What the player owns of the card appearance: the win animations, card backs and card fronts.
class CardStyleOwnership {
public:
    // The card front styles; a stored style outside them reads as style 0.
    static constexpr int kFrontStyleCount = 9;
    static int ClampFrontStyle(int style) { return style >= 0 && style < kFrontStyleCount ? style : 0; }
    // The owned-back record holds eleven entries, but only the first nine backs exist to be won.
    static constexpr size_t kGrantableBackCount = 9;

    // Owned lists of "1" and "0" by index; a missing key is written with its default first.
    static std::vector<std::string> GetCardWinAniHave();
    static bool SetCardWinAniHave(int index, bool isOpen);
    static bool SetRandomCardWinAniHave(int& index);
    static std::vector<std::string> GetCardBackHave();
    static bool SetCardBackHave(int index, bool isOpen);
    // Grants a back not yet owned among the nine that exist, drawn on the game's random engine.
    static bool SetRandomCardBackHave(int& index);
    // Whether the back at that list position is owned, read without writing or logging (the cards ask on
    // every redraw).
    static bool IsCardBackOwned(int index);
    // Five groups of owned card ids, one per front style.
    static std::vector<std::vector<int>> GetCardFrontStyleHaveCount();
    // Adds the card to the first front style that is not complete; false when it is there already.
    static bool AddCardFrontStyleHaveCount(int num);

    static std::string DefaultCardFrontStyleText();
};

}  // namespace Tervalo
