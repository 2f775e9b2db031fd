#include "services/GameFacts.h"

#include "foundation/QVLog.h"

namespace Tervalo {
namespace {
class NoGame final : public GameFacts {
public:
    int PlayTime() override { return 0; }
    int ClassicPlayTime() override { return 0; }
    MyOrientation LayoutOrientation() override { return MyOrientation::Portrait; }
};

GameFacts::Provider& Slot() {
    static GameFacts::Provider provider;
    return provider;
}
}  // namespace

void GameFacts::Provide(Provider provider) {
    Slot() = std::move(provider);
}

GameFacts& GameFacts::Current() {
    if (auto& provider = Slot()) return provider();
    static NoGame none;
    static bool warned = false;
    if (!warned) {
        warned = true;
        QVSdk::QVLog::Warning("no game provided to the services; counting no deals");
    }
    return none;
}

}  // namespace Tervalo
