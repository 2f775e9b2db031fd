#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class RectTransform;
class Image;
}  // namespace platform

namespace Tervalo {

class Card;
class Stack;

// One hint shown on the table, made from the template "Prefabs/HintCards" under the hint parent: a
// highlight frame and, for the player's hint, ghost copies of the hinted cards. Each of its four displays
// is a timed routine that ends by calling back the hint that made it. What it shows is kept so that the
// table's state can be read.
class HintCards : public platform::Component {
public:
    enum class Kind { None, AutoCards, AutoStack, MoveCards, MainStack };

    static constexpr const char* kTemplate = "Prefabs/HintCards";
    static constexpr double AUTO_TIME = 3.0;
    static constexpr double BLINK_TIME = 1.3;
    static constexpr double FLIGHT_WAIT = 0.2;
    static constexpr double FLIGHT_TIME = 0.8;
    static constexpr double FLIGHT_AFTER = 0.3;
    static constexpr double MAIN_STACK_TIME = 0.7;

    static HintCards* Create(platform::SceneObject* parent, platform::Vec3 position = {});
    static void RegisterTemplateType();

    // Hides the ghosts and the frame; the display goes on out of sight and still calls back.
    void Hide();
    void Auto(const std::vector<Card*>& cards, std::function<void()> callback);
    void Auto(Stack* destinationStack, std::function<void()> callback);
    void MoveCards(const std::vector<Card*>& cards, Stack* destinationStack, std::function<void()> callback,
                   bool isDelete, float addY);
    void MainStack(Stack* destinationStack, std::function<void()> callback);

    // The template's parts.
    platform::RectTransform* cardsTrans = nullptr;
    platform::RectTransform* hintTrans = nullptr;
    platform::Image* hintImage = nullptr;

    Kind kind = Kind::None;
    std::vector<int> cardIds;
    int destinationId = -1;
    float addY = 0;
    bool hidden = false;
    bool finished = false;  // the display has ended; a kept ghost stays until the hint parent is cleared
    std::vector<Card*> ghosts;

private:
    platform::RectTransform& Rect() const;
    float TemplateFrameHeight();
    // Sizes the frame around n fanned cards and puts the hint object, scaled by the card size, at a point.
    void FrameAround(int n, float spacing, platform::Vec3 at);
    void StartBlinking();
    platform::Routine Show(double seconds, std::function<void()> callback, bool destroy);
    platform::Routine Flight(platform::Vec3 target, std::function<void()> callback, bool isDelete);
    void End(bool destroy, const std::function<void()>& callback);

    float frameHeight_ = -1;
    uint64_t blink_ = 0;
};

}  // namespace Tervalo
