/*
 * Keeps a pile's cards in bottom-to-top order and turns that order into positions under the pile's
 * holder object. Adding or removing a card changes only the list and its links, while
 * UpdateSpacing chooses the gaps through FixCardSpacing and then places the cards. Animated
 * arrivals work out their own resting place from the gaps in force. Faces matter throughout, since
 * a face-down card takes a smaller gap than a face-up one.
 */
#include "cardtable/Stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

Stack* Stack::Create(platform::SceneObject* parent) {
    if (!parent) return nullptr;
    auto* object = parent->AddChild("Stack");
    platform::RectTransform::Of(*object).SetSizeDelta({ShareData::CARD_WIDTH, ShareData::CARD_HEIGHT});
    auto* holder = object->AddChild("Cards");
    platform::RectTransform::Of(*holder).SetSizeDelta({0, 0});
    auto* pile = object->AddComponent<Stack>();
    // Both ways of adding a card parent it to this holder, so it must be set before the first card
    // arrives.
    pile->holder_ = holder;
    return pile;
}

void Stack::Awake() {
    SetStyle(Type::NONE);
}

platform::RectTransform& Stack::Rect() const {
    return platform::RectTransform::Of(gameObject());
}

platform::Vec3 Stack::LocalPosition() const {
    return Rect().localPosition();
}

void Stack::SetLocalPosition(platform::Vec3 p) {
    Rect().SetLocalPosition(p);
}

void Stack::SetLayoutSize(int w, int h) {
    Rect().SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
}

platform::Vec2 Stack::LayoutSize() const {
    return Rect().sizeDelta();
}

// Set the id before cards are added: ApplyFaceOnArrival looks the pile up by it to decide which
// way a card lands.
void Stack::SetId(int id) {
    id_ = id;
    gameObject().SetName("UIStack[" + std::to_string(id) + "]");
}

// Overwrites the touch flag as well, so a differing SetTouchable choice has to be made after this
// call.
void Stack::SetStyle(Type type) {
    type_ = type;
    // Only the stock takes touches on the pile itself.
    touchable_ = type == Type::Main;
}

void Stack::ApplyDefaultSpacing() {
    spacing_ = defaultSpacing;
    faceDownSpacing_ = defaultFaceDownSpacing;
}

// Reads the pile's current position, so place the pile first and call this again when it moves or
// the orientation changes. In landscape the limit comes to r/2 + y less a quarter card: with r =
// 2000 and y = 300 that is 1300 less the quarter. Portrait takes off another 600.
void Stack::SetSpacingMax(bool landscape) {
    switch (spacingDirection_) {
        case SpacingDirection::UP:
        case SpacingDirection::LEFT:
        case SpacingDirection::RIGHT:
            spacingMax_ = 0;
            break;
        case SpacingDirection::DOWN: {
            const int r =
                landscape ? ShareData::GetReferenceScreenWidth() : ShareData::GetReferenceScreenHeight();
            const float y = LocalPosition().y;
            const float x = r * 0.5f - y + Card::height / 4;
            spacingMax_ = landscape ? r - x : r - (x + 600);
            break;
        }
        case SpacingDirection::NONE:
            break;
    }
}

// Chooses the two gaps without moving a card; true means they were tightened to fit spacingMax_.
// Here h0 is the fan's height at default gaps and h1 the depth the top card reaches where it
// stands now, so the result also depends on the previous layout.
bool Stack::FixCardSpacing() {
    const int n = GetSize();
    if (n == 0) return false;
    const int halfHeight = Card::height / 2;
    int d = 0;
    float h0 = 0;
    for (int i = 0; i + 1 < n; ++i) {
        if (cardList_[i]->isUp) {
            h0 += defaultSpacing;
        } else {
            h0 += defaultFaceDownSpacing;
            ++d;
        }
    }
    h0 += halfHeight;
    const float h1 = std::fabs(cardList_.back()->LocalPosition().y) + halfHeight;
    const float face = static_cast<float>(n - d);  // the top card is never counted in d
    if (h1 > spacingMax_) {
        faceDownSpacing_ = defaultFaceDownSpacing * 0.5f;
        // The excess is shared among the cards not counted as face down. Ten cards with three face
        // down give face = 7, so an excess of 70 takes 10 off each gap, 46 to 36. The floor of 15
        // keeps a strip of each card visible. As the top card always counts, face is at least 1
        // and the division is sound.
        spacing_ = std::max(15.0f, defaultSpacing - (h0 - spacingMax_) / face);
        return true;
    }
    ApplyDefaultSpacing();
    // The cards fit where they stand, but may not once spread at default gaps, for instance when a
    // card has been added and not yet placed.
    if (h0 > spacingMax_) {
        spacing_ = defaultSpacing - (h0 - spacingMax_) / face;
        faceDownSpacing_ = defaultFaceDownSpacing * 0.5f;
        return true;
    }
    return false;
}

void Stack::UpdateSpacing() {
    if (cardList_.empty()) return;
    switch (spacingDirection_) {
        case SpacingDirection::UP:
        case SpacingDirection::LEFT:
        case SpacingDirection::RIGHT:
            return;
        case SpacingDirection::DOWN: {
            FixCardSpacing();
            float y = 0;
            for (size_t i = 0; i < cardList_.size(); ++i) {
                Card* c = cardList_[i];
                if (i == 0) {
                    c->SetPosition({0, 0, 0});
                } else {
                    const Card* below = cardList_[i - 1];
                    // The gap depends on the card underneath, not on the one being placed. With
                    // gaps 20 and 46, two face-down cards under two face-up ones rest at 0, -20,
                    // -40 and -86.
                    y -= below->isUp ? spacing_ : faceDownSpacing_;
                    c->SetPosition({0, y, 1});
                }
            }
            return;
        }
        case SpacingDirection::NONE:
            // The holder sits at the pile's origin, so every card rests there.
            for (Card* c : cardList_) c->SetPosition({0, 0, 0});
            return;
    }
}

// Cards entering the stock turn face down and those entering the waste face up; elsewhere they
// keep their face. Without a current game nothing is turned.
void Stack::ApplyFaceOnArrival(Card* card) const {
    const auto* game = ShareData::currentGame.get();
    if (!game) return;
    if (game->MainStacksContain(id_)) {
        card->FlipDown(false);
    } else if (game->DiscardStacksContain(id_)) {
        card->FlipUp(false);
    }
}

// Expects the new card to be in the list already, which is why the loop stops one short of the
// end. It sums gaps instead of reading positions, so cards still in flight below don't distort the
// result.
platform::Vec3 Stack::TargetForNewTop() const {
    if (spacingDirection_ != SpacingDirection::DOWN) return {0, 0, 1};
    float y = 0;
    for (size_t i = 0; i + 1 < cardList_.size(); ++i) y -= cardList_[i]->isUp ? spacing_ : faceDownSpacing_;
    return {0, y, 1};
}

// Does not take the card out of its former pile; the caller must do that, or two piles will list
// it. The push has to precede TargetForNewTop.
void Stack::AddCardWithAnim(Card* card, std::function<void()> callback, double duration) {
    card->stack = this;
    cardList_.push_back(card);
    ApplyFaceOnArrival(card);
    card->SetParent(holder_, false);
    card->MoveToPosition(TargetForNewTop(), std::move(callback), duration);
}

// Leaves the card unplaced within the fan; call UpdateSpacing once the batch is in.
void Stack::AddCard(Card* card) {
    card->stack = this;
    cardList_.push_back(card);
    ApplyFaceOnArrival(card);
    card->SetParent(holder_, true);
}

// A card not in the pile is ignored. The card's own stack pointer stays as it was, and the
// remaining cards keep their places until the next layout.
void Stack::RemoveCard(Card* card) {
    auto it = std::find(cardList_.begin(), cardList_.end(), card);
    if (it != cardList_.end()) cardList_.erase(it);
}

// Only forgets the cards: they live on, still pointing to this pile and parented to its holder
// until added elsewhere.
void Stack::Reset() {
    cardList_.clear();
    ApplyDefaultSpacing();
}

Card* Stack::GetCard(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    return cardList_[index];
}

Card* Stack::GetCardFromTop(int index) const {
    if (index < 0 || index >= GetSize()) return nullptr;
    // Index 0 is the top card: in a pile of five, index 1 gives position 3.
    return cardList_[cardList_.size() - 1 - index];
}

int Stack::GetIndexOfCard(const Card* card) const {
    auto it = std::find(cardList_.begin(), cardList_.end(), card);
    return it == cardList_.end() ? -1 : static_cast<int>(it - cardList_.begin());
}

Card* Stack::GetFirstUpCard() const {
    const int pos = GetFirstUpCardPos();
    return pos < 0 ? nullptr : cardList_[pos];
}

int Stack::GetFirstUpCardPos() const {
    for (size_t i = 0; i < cardList_.size(); ++i)
        if (cardList_[i]->isUp) return static_cast<int>(i);
    return -1;
}

bool Stack::IsStackCardMoving() const {
    return std::any_of(cardList_.begin(), cardList_.end(), [](const Card* c) { return !c->IsIdel(); });
}

bool Stack::IsHaveShowCard(const Card& card) const {
    return std::any_of(cardList_.begin(), cardList_.end(), [&](const Card* c) {
        return c->isUp && c->Rank == card.Rank && c->Color == card.Color;
    });
}

// Gives the card lying directly on top of the match, or null when the match is itself on top or
// absent.
Card* Stack::GetLastCard(const Card& card) const {
    for (size_t i = 0; i < cardList_.size(); ++i) {
        if (cardList_[i]->Rank == card.Rank && cardList_[i]->Color == card.Color)
            return i + 1 < cardList_.size() ? cardList_[i + 1] : nullptr;
    }
    return nullptr;
}

bool Stack::IsHaveCard(int rank, int suit, Card*& found, bool isIgnoreUpCard) const {
    found = nullptr;
    size_t end = cardList_.size();
    if (isIgnoreUpCard) {
        // With three face-down cards under two face-up ones, only positions 0 to 2 are searched. A
        // pile with no face-up card is searched whole.
        const int firstUp = GetFirstUpCardPos();
        if (firstUp >= 0) end = static_cast<size_t>(firstUp);
    }
    for (size_t i = 0; i < end; ++i) {
        Card* c = cardList_[i];
        if (isIgnoreUpCard && c->isUp) continue;
        if (c->Rank == rank && c->Color == suit) {
            found = c;
            return true;
        }
    }
    return false;
}

Card* Stack::GetCardForRank(int rank) const {
    for (Card* c : cardList_)
        if (c->Rank == rank) return c;
    return nullptr;
}

std::vector<Card*> Stack::GetCardsForRank(int rank) const {
    std::vector<Card*> out;
    for (Card* c : cardList_)
        if (c->Rank == rank) out.push_back(c);
    return out;
}

int Stack::GetIsShowSize() const {
    return static_cast<int>(
        std::count_if(cardList_.begin(), cardList_.end(), [](const Card* c) { return c->IsShown(); }));
}

// On a fanned pile this is one face-up gap below the top card, where the next card would go;
// otherwise it is the pile's own spot.
platform::Vec3 Stack::GetHintCardPosition() const {
    if (spacingDirection_ == SpacingDirection::DOWN && !cardList_.empty())
        return {LocalPosition().x, LocalPosition().y + cardList_.back()->LocalPosition().y - spacing_, 1};
    return LocalPosition();
}

void Stack::FlipTopCardUp() {
    if (!cardList_.empty()) cardList_.back()->FlipWithAnim();
}

// The order is bottom to top, and Load relies on it to rebuild the pile. Faces are not included.
std::vector<int> Stack::GetSaveData() const {
    std::vector<int> ids;
    ids.reserve(cardList_.size());
    for (const Card* c : cardList_) ids.push_back(c->Id);
    return ids;
}

// Tableau cards keep the face they have, and the gaps depend on it, so restore faces before
// loading. Ids that yield no card are skipped.
void Stack::Load(const std::vector<int>& ids) {
    Reset();
    for (int id : ids)
        if (Card* c = ShareData::CardAt(id)) AddCard(c);
    // A won deal hides its cards, so there is nothing to lay out.
    if (ShareData::gameLogic && ShareData::gameLogic->isWin) {
        for (Card* c : cardList_) c->Show(false);
        return;
    }
    UpdateSpacing();
}

void Stack::SetAsLastSibling() {
    gameObject().SetAsLastSibling();
}

void Stack::SetAsFirstSibling() {
    gameObject().SetAsFirstSibling();
}

}  // namespace Tervalo
