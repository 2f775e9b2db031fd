#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "profile/CardStyleOwnership.h"

namespace platform {
class SceneObject;
class RectTransform;
class Image;
class Animation;
class Sprite;
}  // namespace platform

namespace Tervalo {

class Stack;
class UICardAnimCallback;

// One playing card of the table: identity, face, pile, motion state and dog-food mark, and its looks: the
// card template "Prefabs/Card" gives one style object per front style with its front and back pictures,
// clips and markers (CardPictures.cpp). A card made without the template has no pictures and its clips end
// at once.
class Card : public platform::Component {
public:
    enum class State { Idle = 0, Moving = 1, Flip = 2, Shake = 3, Drag = 4, Click = 5, Jump = 6 };

    static constexpr int FACED_DOWN = 0;
    static constexpr int FACED_UP = 1;
    static constexpr int INVISBLE = 2;
    // Front styles 0 to 8; 0 is the default.
    static constexpr int STYLE_COUNT = CardStyleOwnership::kFrontStyleCount;
    static int ClampStyle(int style) { return CardStyleOwnership::ClampFrontStyle(style); }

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

    static constexpr const char* kTemplate = "Prefabs/Card";
    static constexpr const char* Cards_01 = "SpriteAtlas/Cards_01";
    static constexpr const char* Cards_02All = "SpriteAtlas/Cards_02All";
    static constexpr const char* kShowClip = "AM_Card_Show";
    static constexpr const char* kShakeClip = "AM_Card_Shake";
    static constexpr const char* kJumpClip = "AM_Card_Jump";
    // Picture-name formats of the suit marks, rank numbers and court pictures.
    static constexpr const char* suitSprite = "Card-Color-{0}";
    static constexpr const char* cardBlackNum = "Card-Black-Num-{0:D2}";
    static constexpr const char* cardRedNum = "Card-Red-Num-{0:D2}";
    static constexpr const char* cardJack = "Card-Texture-Jack{0}";
    static constexpr const char* cardQueen = "Card-Texture-Queen{0}";
    static constexpr const char* cardKing = "Card-Texture-King{0}";

    // From the card template when it can be loaded, else a bare card with no pictures.
    static Card* Create(platform::SceneObject* parent);
    static void RegisterTemplateType();

    // Picture names and their atlases.
    static std::string GetSpriteAtlasName(int style, int rank);
    static std::string GetCardBackSpriteAtlasName(int style);
    // The back picture of a style index: "Card-Back-BG-01" to "Card-Back-BG-09", the first one for an index
    // outside the list (the settings model names the same pictures: SettingManager::GetCardBackStyleId).
    static std::string GetCardBackTextureName(int index);
    std::string GetTextureName(int style) const { return FaceTextureName(Color, Rank, style); }
    // The face picture of a suit (1 Clubs .. 4 Diamonds, another suit no suit word) and rank in a style.
    static std::string FaceTextureName(int suit, int rank, int style);
    // "A", "2".."10", "J", "Q", "K".
    static std::string RankText(int rank);
    static std::string SuitWord(int suit);
    static std::string StyleName(const std::string& format, int style);
    std::string GetNumSpriteName(int style) const;
    std::string GetSuitSpriteName(int style) const;
    std::string DebugName() const;

    // The template's parts, indexed by front style.
    std::vector<platform::SceneObject*> styleList;
    std::vector<platform::Image*> cardImageList;
    std::vector<platform::Image*> cardBackStyle;
    std::vector<platform::Animation*> animations;
    std::vector<UICardAnimCallback*> animCallbackList;
    std::vector<platform::SceneObject*> dogFoodGos;
    std::vector<platform::Image*> lockImageList;
    platform::SceneObject* tweenPos = nullptr;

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
    // Front and back pictures of the current style.
    void SetCardImage();
    std::shared_ptr<platform::Sprite> GetCardSprite() const;
    std::shared_ptr<platform::Sprite> GetCardBackSprite() const;
    void SetLockCardStyle(bool locked);
    // Every style's animation object back at the origin with scale 1.
    void Reset();
    // Where a hint marker for this card goes, in the table's space.
    platform::Vec3 GetHintPosition() const;
    // Centre of the card on the screen, in screen pixels.
    platform::Vec3 GetScreenPosition() const;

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
    // Ends a running flip or shake clip now, as its end event would (a jump goes on).
    void FinishClip();
    // Drops every running move where it stands, without its completion (the table is being rebuilt).
    void StopMoves();
    void SaveOldPosition();
    void ReturnToOldPosition();
    platform::Vec3 GetOldPos() const { return oldWorldPos_; }

    std::string ToString() const;

private:
    void EndMove(uint64_t tweenId);
    platform::Animation* CurrentAnimation() const;
    // Rewinds and plays a clip of the current style; false when the card has none to play.
    bool PlayClip(const char* name);
    void StopClip();
    void ShowFaceSides();
    void ShowDogFoodMark();
    void WireClipEvents();

    platform::SceneObject* oldParent_ = nullptr;
    platform::Vec3 oldPosition_{};
    platform::Vec3 oldWorldPos_{};
    std::vector<uint64_t> moves_;  // the running move tweens
};

const char* ToString(Card::State state);

}  // namespace Tervalo
