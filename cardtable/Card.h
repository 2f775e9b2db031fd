#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class RectTransform;
}  // namespace platform

namespace Tervalo {

class Stack;

// One playing card of the table: identity, face, pile, motion state and dog-food mark.
// Its pictures are drawn by the presentation layer; this class holds no looks of its own.
class Card : public platform::Component {
public:
    enum class State { Idle = 0, Moving = 1, Flip = 2, Shake = 3, Drag = 4, Click = 5, Jump = 6 };

    static constexpr int FACED_DOWN = 0;
    static constexpr int FACED_UP = 1;
    static constexpr int INVISBLE = 2;
    // Front styles 0 to 8; 0 is the default.
    static constexpr int STYLE_COUNT = 9;
    static int ClampStyle(int style) { return style >= 0 && style < STYLE_COUNT ? style : 0; }

    // The current card size on the table, shared by piles, the drag and the magic-wand animation.
    static inline int width = 0;
    static inline int height = 0;
    static inline float scale = 0;

    struct Data {
        int id = 0;
        int color = 0;
        int rank = 0;
        std::string ToString() const;
        bool operator==(const Data&) const = default;
    };

    static Card* Create(platform::SceneObject* parent);

    // Identity, set once by Set.
    int Id = 0;
    int Rank = 0;
    int Color = 0;  // the suit: 1 Clubs, 2 Hearts, 3 Spades, 4 Diamonds
    int Style = 0;
    int cardId = 0;
    int cardRank = 0;

    bool isUp = false;
    Stack* stack = nullptr;
    State state = State::Idle;
    bool isJumping = false;
    int CardDoggFoodState = 0;  // 0 none, 1 carried, 2 collected

    void Start() override;

    void Set(int id, int rank, int suit, int style);
    void SetValueAndColor(int rank, int suit);
    void SetColor(int suit);
    void SetStyle(int style);

    int GetStackId() const;
    void RemoveFromCurrentStack();
    bool IsTopCard() const;
    bool IsFirstCard() const;
    int GetIndexOnStack() const;
    bool IsUp() const { return isUp; }
    State GetState() const { return state; }
    void SetState(State s) { state = s; }
    bool IsIdel() const { return state == State::Idle; }
    bool IsJump() const { return state == State::Jump; }

    // Placement tests; each ends in the rule set's CardTest.
    bool Test(const Stack& destination) const;
    bool IsConnect(const Stack& destination) const;
    bool IsConnectFromFirstUpCard(const Stack& destination) const;
    bool MagicMoveTransferZoneTest(const Card& other) const;

    void Flip(bool up, bool animate);
    void FlipUp(bool animate) { Flip(true, animate); }
    void FlipDown(bool animate) { Flip(false, animate); }
    // The turn that belongs to a move: face-down turns up animated and joins the newest undo record;
    // face-up turns down at once.
    void FlipWithAnim();
    // End events of the card's clips.
    void OnFlipEnd();
    void OnShakeEnd();
    void OnJumpEnd();
    void Shake();
    void StopShake();
    void Jump();
    void StopJump();

    int GetSaveState() const;
    void Load(int saveState);
    bool IsShown() const;
    void Show(bool shown);
    Data GetData() const { return {Id, Color, Rank}; }

    void SetCardDogFood();
    void SetCardDogFoodAlreadyGeted();
    void ResetCardDogFood();
    int GetCardDogFoodState() const { return CardDoggFoodState; }

    // Placement in the scene.
    void SetParent(platform::SceneObject* parent, bool reset);
    platform::RectTransform& Rect() const;
    platform::Vec3 LocalPosition() const;
    void SetPosition(platform::Vec3 local);
    platform::Vec3 WorldPosition() const;
    // The first waypoint of the dog-food fly-in, in world space.
    platform::Vec3 TweenPosWorld() const;
    // Tweens the local position with a cubic ease-out; the card is Idle again when the tween ends,
    // then the callback runs. Several moves of one card may run at once; each completes on its own.
    void MoveToPosition(platform::Vec3 local, std::function<void()> callback, double duration);
    bool IsMoving() const { return !moves_.empty(); }
    // Ends every running move of this card now, at its target, running the completions.
    void FinishMoves();
    // Drops every running move where it stands, without its completion (the table is being rebuilt).
    void StopMoves();
    void SaveOldPosition();
    void ReturnToOldPosition();
    platform::Vec3 GetOldPos() const { return oldWorldPos_; }

    std::string ToString() const;

private:
    void EndMove(uint64_t tweenId);

    platform::SceneObject* oldParent_ = nullptr;
    platform::Vec3 oldPosition_{};
    platform::Vec3 oldWorldPos_{};
    std::vector<uint64_t> moves_;  // the running move tweens
};

const char* ToString(Card::State state);

}  // namespace Tervalo
