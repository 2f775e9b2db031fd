/*
 * Passes the provider and each lookup to Door<GameFacts>, with a fallback that reports no game on
 * the table.
 */
#include "services/GameFacts.h"

#include "foundation/Door.h"

namespace Tervalo {
namespace {

class NoTable : public GameFacts {
public:
    bool IsGameOnTable() override { return false; }
};

}  // namespace

void GameFacts::Provide(std::function<GameFacts&()> provider) {
    Door<GameFacts>::Provide(std::move(provider));
}

GameFacts& GameFacts::Current() {
    // Static because Current returns a reference to it.
    static NoTable fallback;
    return Door<GameFacts>::Current(fallback, "game facts");
}

}  // namespace Tervalo
