#pragma once
#include <functional>

namespace Tervalo {

// The ways home from a game close the table's screens through this while the curtain covers them; the scene
// controller's CloseGameUI is provided here (tests provide a recorder).
class GameUIClose {
public:
    static void Provide(std::function<void()> closeGameUI) { closer() = std::move(closeGameUI); }
    static void Run() {
        if (closer()) closer()();
    }

private:
    static std::function<void()>& closer() {
        static std::function<void()> f;
        return f;
    }
};

}  // namespace Tervalo
