/*
 * Declares the pile as a scene component joining a card list, the layout numbers and a place on
 * the table. Setting up a downward fan has an order: id, style and direction, then position, then
 * SetSpacingMax, and UpdateSpacing last, because the later steps read what the earlier ones
 * stored. Moving a card between piles takes a RemoveCard on one and an add on the other, since
 * neither call touches the other pile.
 */
#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class RectTransform;
}  // namespace platform

namespace Tervalo {

class Card;

// One pile of the table: 0-6 tableau, 7-10 foundations, 11-13 the waste slots, 14 the stock.
// Holds its cards bottom to top and lays them out (fanned downward on the tableau, on one spot elsewhere).
class Stack : public platform::Component {
public:
    enum class Type { NONE = 0, Tableau = 1, Foundation = 2, Main = 3, Discard = 4 };
    // Only DOWN spreads the cards. NONE gathers them on one spot, and for UP, LEFT and RIGHT
    // UpdateSpacing leaves them where they are.
    enum class SpacingDirection { NONE = 0, UP = 1, LEFT = 2, RIGHT = 3, DOWN = 4 };

    // The gaps every pile starts from; the table layout sets them.
    static inline float defaultSpacing = 46;
    static inline float defaultFaceDownSpacing = 20;

    static Stack* Create(platform::SceneObject* parent);
    // A scale of 0.5 gives 23; zero or a negative scale falls back to the full 46, so the gap
    // never collapses.
    static float CalculateDownSpacing(float cardScale) { return cardScale <= 0 ? 46.0f : 46.0f * cardScale; }

    void Awake() override;

    int Id() const { return id_; }
    void SetId(int id);
    Type GetStackType() const { return type_; }
    void SetStyle(Type type);
    void SetTouchable(bool on) { touchable_ = on; }
    bool IsTouchable() const { return touchable_; }
    void SetBgImageScale(float x, float y, float z) { bgScale_ = {x, y, z}; }
    platform::Vec3 BgImageScale() const { return bgScale_; }
    void SetLayoutSize(int w, int h);
    platform::Vec2 LayoutSize() const;

    void ApplyDefaultSpacing();
    void SetSpacingDirection(SpacingDirection d) { spacingDirection_ = d; }
    SpacingDirection GetSpacingDirection() const { return spacingDirection_; }
    void SetSpacingMax(bool landscape);
    float SpacingMax() const { return spacingMax_; }
    // Sets the limit directly; a later SetSpacingMax replaces it unless the direction is NONE.
    void SetSpacingMaxValue(float limit) { spacingMax_ = limit; }
    float GetSpacing() const { return spacing_; }
    float GetFaceDownSpacing() const { return faceDownSpacing_; }
    void UpdateSpacing();
    bool FixCardSpacing();

    void AddCardWithAnim(Card* card, std::function<void()> callback, double duration);
    void AddCard(Card* card);
    void RemoveCard(Card* card);
    void Reset();

    int GetSize() const { return static_cast<int>(cardList_.size()); }
    bool IsEmpty() const { return cardList_.empty(); }
    Card* GetCard(int index) const;
    Card* GetTopCard() const { return cardList_.empty() ? nullptr : cardList_.back(); }
    Card* GetCardFromTop(int index) const;
    int GetIndexOfCard(const Card* card) const;
    Card* GetFirstUpCard() const;
    int GetFirstUpCardPos() const;
    // This is the live list, not a copy: adding or removing cards while looping over it
    // invalidates the loop's iterators.
    const std::vector<Card*>& GetAllCards() const { return cardList_; }
    bool IsStackCardMoving() const;
    bool IsHaveShowCard(const Card& card) const;
    Card* GetLastCard(const Card& card) const;
    bool IsHaveCard(int rank, int suit, Card*& found, bool isIgnoreUpCard) const;
    Card* GetCardForRank(int rank) const;
    std::vector<Card*> GetCardsForRank(int rank) const;
    int GetIsShowSize() const;
    platform::Vec3 GetHintCardPosition() const;
    void FlipTopCardUp();
    void UpdateShadows() {}

    std::vector<int> GetSaveData() const;
    void Load(const std::vector<int>& ids);

    // Placement on the table.
    platform::RectTransform& Rect() const;
    platform::Vec3 LocalPosition() const;
    void SetLocalPosition(platform::Vec3 p);
    platform::SceneObject* CardHolder() const { return holder_; }
    // Draw order among the piles.
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    // Where a card added on top comes to rest, given the cards below it.
    platform::Vec3 TargetForNewTop() const;
    void ApplyFaceOnArrival(Card* card) const;

    // Stays -1 until SetId.
    int id_ = -1;
    Type type_ = Type::NONE;
    // Index 0 is the bottom card and the back is the top. The pile does not own the cards and
    // never deletes them.
    std::vector<Card*> cardList_;
    // The gaps now in force, which FixCardSpacing may tighten below the shared defaults.
    float spacing_ = 46;
    float faceDownSpacing_ = 20;
    // Greatest height the fan may take, measured from the pile's origin to half a card beyond the
    // top card's position.
    float spacingMax_ = 0;
    SpacingDirection spacingDirection_ = SpacingDirection::NONE;
    bool touchable_ = false;
    platform::Vec3 bgScale_{1, 1, 1};
    // Parent object of the pile's cards; their positions are relative to it.
    platform::SceneObject* holder_ = nullptr;
};

}  // namespace Tervalo
