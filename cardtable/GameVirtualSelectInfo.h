#pragma once
#include <string>

namespace Tervalo {

struct GameVirtualCard;
class GameVirtualStack;

// One candidate wand move, held by ids so that it applies to any copy of the virtual table.
class GameVirtualSelectInfo {
public:
    GameVirtualSelectInfo() = default;
    GameVirtualSelectInfo(const GameVirtualCard& card, int destinationStackId);

    void SetCardInfo(const GameVirtualCard& card);
    void SetStackInfo(int stackId) { DestinationStackID = stackId; }

    // The card and the pile on the solver's current table.
    const GameVirtualCard& SelectCard() const;
    GameVirtualStack Destination() const;

    std::string ToString() const;

    int CardID = -1;
    int CardRank = 0;
    int CardColor = 0;
    int CardOriStackID = -1;
    int DestinationStackID = -1;
};

}  // namespace Tervalo
