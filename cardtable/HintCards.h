#pragma once
#include <functional>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace Tervalo {

class Card;
class Stack;

// One hint shown on the table, living under the hint parent. Its four displays keep the hint's timings and
// call back the hint that made them; the pictures (frame, ghost copies, blinking) come with the table's
// looks. What it shows is kept so that the table's state can be read.
class HintCards : public platform::Component {
public:
    enum class Kind { None, AutoCards, AutoStack, MoveCards, MainStack };

    static constexpr double AUTO_TIME = 3.0;
    static constexpr double FLIGHT_WAIT = 0.2;
    static constexpr double FLIGHT_TIME = 0.8;
    static constexpr double FLIGHT_AFTER = 0.3;
    static constexpr double MAIN_STACK_TIME = 0.7;

    static HintCards* Create(platform::SceneObject* parent);

    void Hide() { hidden = true; }
    void Auto(const std::vector<Card*>& cards, std::function<void()> callback);
    void Auto(Stack* destinationStack, std::function<void()> callback);
    void MoveCards(const std::vector<Card*>& cards, Stack* destinationStack, std::function<void()> callback,
                   bool isDelete, float addY);
    void MainStack(Stack* destinationStack, std::function<void()> callback);

    Kind kind = Kind::None;
    std::vector<int> cardIds;
    int destinationId = -1;
    float addY = 0;
    bool hidden = false;
    bool finished = false;  // the display has ended; a kept ghost stays until the hint parent is cleared

private:
    platform::Routine Show(double seconds, std::function<void()> callback, bool destroy);
};

}  // namespace Tervalo
