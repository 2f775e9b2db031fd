#include "services/GameFacts.h"

namespace Tervalo {

namespace {
class UprightGame final : public GameFacts {
public:
    MyOrientation LayoutOrientation() override { return MyOrientation::Portrait; }
};
}  // namespace

GameFacts& GameFacts::Current() {
    static UprightGame fallback;
    return Door<GameFacts>::Current(fallback, "game facts");
}

}  // namespace Tervalo
