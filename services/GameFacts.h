#pragma once
#include <functional>

namespace Tervalo {

// What the services ask of the game scene at moments the game does not choose (an ad network's answer):
// the table view's state only. The game scene provides it at start-up; without it no game is on the
// table.
class GameFacts {
public:
    virtual ~GameFacts() = default;
    // Whether the card-table view is open (GameManager::isGameCard).
    virtual bool IsGameOnTable() = 0;

    static void Provide(std::function<GameFacts&()> provider);
    static GameFacts& Current();
};

}  // namespace Tervalo
