/*
 * Keeps one card's face, pile link and motion in step while clips and tweens run. Rule questions
 * pass through the face-up checks here and then go to the current game. Turning, shaking and
 * jumping set a busy state that the clip's end event clears, or the method itself when no clip
 * plays. Moves are tracked by tween id in moves_, and the card rests only when the last one has
 * ended. A card's pile pointer is cleared here when it leaves a pile.
 */
#include "cardtable/Card.h"

#include <algorithm>
#include <exception>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/rules/Piles.h"
#include "foundation/QVLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/tween/RectTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

bool PlayOutRunning() {
    return ShareData::autoComplete && ShareData::autoComplete->isRunning;
}

// Without a current game every placement is refused.
bool AskRule(const Stack& destination, const Card& card, bool isTop) {
    return ShareData::currentGame && ShareData::currentGame->CardTest(destination, card, isTop);
}

}  // namespace

std::string Card::Data::ToString() const {
    return "[Card.Data] id = " + std::to_string(id) + ", color = " + std::to_string(color) +
           ", rank = " + std::to_string(rank);
}

const char* ToString(Card::State state) {
    switch (state) {
        case Card::State::Idle:
            return "Idle";
        case Card::State::Moving:
            return "Moving";
        case Card::State::Flip:
            return "Flip";
        case Card::State::Shake:
            return "Shake";
        case Card::State::Drag:
            return "Drag";
        case Card::State::Click:
            return "Click";
        case Card::State::Jump:
            return "Jump";
    }
    return "";
}

// Tries the template first and falls back to a bare object of the standard size, so a non-null
// parent is all the caller has to supply. The template type is registered before the instantiation
// that depends on it.
Card* Card::Create(platform::SceneObject* parent) {
    if (!parent) return nullptr;
    RegisterTemplateType();
    if (auto* object = platform::Template::Instantiate(kTemplate, parent)) {
        if (auto* card = object->GetComponent<Card>()) {
            card->CardDoggFoodState = 0;
            card->WireClipEvents();
            return card;
        }
        // An instantiated object without a Card component is of no use; it is destroyed before the
        // bare card is made, so no stray object stays under the parent.
        platform::World::Instance().Destroy(object);
    }
    auto* object = parent->AddChild("Card");
    auto& rect = platform::RectTransform::Of(*object);
    rect.SetSizeDelta({ShareData::CARD_WIDTH, ShareData::CARD_HEIGHT});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    auto* card = object->AddComponent<Card>();
    card->CardDoggFoodState = 0;
    return card;
}

void Card::Start() {
    state = State::Idle;
    WireClipEvents();
}

void Card::Set(int id, int rank, int suit, int style) {
    cardId = id;
    cardRank = rank;
    Id = id;
    Color = suit;
    Rank = rank;
    SetStyle(style);
}

// Changes only Color and Rank. Id, cardId and cardRank keep what Set gave them, and the pictures
// are not redrawn.
void Card::SetValueAndColor(int rank, int suit) {
    Color = suit;
    Rank = rank;
}

void Card::SetColor(int suit) {
    Color = suit;
}

// A stored index from an older or damaged save must never pick a style object that does not exist.
void Card::SetStyle(int style) {
    Style = ClampStyle(style);
    // Style is already clamped here, so one style object at most is switched on; empty slots are
    // skipped.
    for (size_t i = 0; i < styleList.size(); ++i)
        if (styleList[i]) styleList[i]->SetActive(static_cast<int>(i) == Style);
    SetCardImage();
}

int Card::GetStackId() const {
    return stack ? stack->Id() : -1;
}

// The pile drops the card before the pointer is cleared. Until a pile takes it again, GetStackId
// gives -1 and IsTopCard is false, so callers that need the origin must read it first.
void Card::RemoveFromCurrentStack() {
    if (!stack) return;
    stack->RemoveCard(this);
    stack = nullptr;
}

bool Card::IsTopCard() const {
    return stack && !stack->IsEmpty() && stack->GetTopCard() == this;
}

bool Card::IsFirstCard() const {
    return stack && !stack->IsEmpty() && stack->GetCard(0) == this;
}

int Card::GetIndexOnStack() const {
    return stack ? stack->GetIndexOfCard(this) : -1;
}

// Needs this card face up and the destination either empty or showing a face-up top card. During
// the play-out both face checks are skipped and the rule alone decides.
bool Card::Test(const Stack& destination) const {
    if (PlayOutRunning()) return AskRule(destination, *this, true);
    const Card* top = destination.GetTopCard();
    if (isUp && (!top || top->isUp)) return AskRule(destination, *this, true);
    return false;
}

// Unlike Test, does not ask whether this card itself is face up.
bool Card::IsConnect(const Stack& destination) const {
    const Card* top = destination.GetTopCard();
    if (!top || top->isUp || PlayOutRunning()) return AskRule(destination, *this, true);
    return false;
}

// Passes isTop as false, so the rule compares this card with the destination's first face-up card
// rather than its top one. It is always refused during the play-out.
bool Card::IsConnectFromFirstUpCard(const Stack& destination) const {
    try {
        if (destination.IsEmpty()) return false;
        if (!destination.GetFirstUpCard()) return false;
        if (PlayOutRunning()) return false;
        return AskRule(destination, *this, false);
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(e.what());
        return false;
    }
}

bool Card::MagicMoveTransferZoneTest(const Card& other) const {
    return ShareData::currentGame && ShareData::currentGame->MagicMoveTransferZoneTest(*this, other);
}

// isUp changes at once, before any animation, so rules and saving see the new face while the clip
// still runs. Only turning up is animated; turning down ignores the animate flag.
void Card::Flip(bool up, bool animate) {
    isUp = up;
    ShowFaceSides();
    if (up && animate) {
        state = State::Flip;
        // The flip clip's end event returns the card to rest; without a clip to play it ends at once.
        if (!PlayClip(kShowClip)) OnFlipEnd();
    }
}

void Card::FlipWithAnim() {
    if (!isUp) {
        FlipUp(true);
        if (ShareData::recordList) ShareData::recordList->AddFlip(this);
    } else {
        FlipDown(false);
    }
}

void Card::OnFlipEnd() {
    state = State::Idle;
}

void Card::OnShakeEnd() {
    state = State::Idle;
}

// isJumping is cleared along with the state because the two can differ: a move started during a
// jump on the waste overwrites the state and leaves isJumping set.
void Card::OnJumpEnd() {
    state = State::Idle;
    isJumping = false;
}

// As with the flip, the shake and jump clips' end events return the card to rest; with no clip on the card
// they end at once, so a card is never left looking busy.
void Card::Shake() {
    state = State::Shake;
    if (!PlayClip(kShakeClip)) OnShakeEnd();
}

void Card::StopShake() {
    state = State::Idle;
    StopClip();
}

void Card::Jump() {
    isJumping = true;
    state = State::Jump;
    if (!PlayClip(kJumpClip)) OnJumpEnd();
}

void Card::StopJump() {
    isJumping = false;
    state = State::Idle;
    StopClip();
}

bool Card::IsShown() const {
    return gameObject().activeSelf();
}

void Card::Show(bool shown) {
    gameObject().SetActive(shown);
}

// Hidden wins over the face: a hidden face-up card is saved as INVISIBLE, and loading that value
// hides the card without touching isUp.
int Card::GetSaveState() const {
    if (!IsShown()) return INVISBLE;
    return isUp ? FACED_UP : FACED_DOWN;
}

void Card::Load(int saveState) {
    switch (saveState) {
        case FACED_UP:
            Show(true);
            FlipUp(false);
            break;
        case FACED_DOWN:
            Show(true);
            FlipDown(false);
            break;
        case INVISBLE:
            Show(false);
            break;
        default:
            break;
    }
}

void Card::SetCardDogFood() {
    CardDoggFoodState = 1;
    ShowDogFoodMark();
}

void Card::SetCardDogFoodAlreadyGeted() {
    CardDoggFoodState = 2;
    ShowDogFoodMark();
}

void Card::ResetCardDogFood() {
    CardDoggFoodState = 0;
    ShowDogFoodMark();
}

platform::RectTransform& Card::Rect() const {
    return platform::RectTransform::Of(gameObject());
}

platform::Vec3 Card::LocalPosition() const {
    return Rect().localPosition();
}

void Card::SetPosition(platform::Vec3 local) {
    Rect().SetLocalPosition(local);
}

// The world position is read before the parent changes, because the same local position under
// another parent can be a different place on the table.
void Card::SetParent(platform::SceneObject* parent, bool reset) {
    const platform::Vec3 world = WorldPosition();
    gameObject().SetParent(parent);
    if (reset) {
        SetPosition({0, 0, 0});
    } else {
        Rect().SetPosition(world);  // keeps its place on the table
    }
}

platform::Vec3 Card::WorldPosition() const {
    return Rect().position();
}

platform::Vec3 Card::TweenPosWorld() const {
    return WorldPosition();
}

void Card::MoveToPosition(platform::Vec3 local, std::function<void()> callback, double duration) {
    // A move cuts a jump short, except on the waste, where the jump goes on beside the move.
    if (stack && !rules::IsWaste(stack->Id()) && isJumping) StopJump();
    state = State::Moving;
    auto& tween = platform::Tweens::MoveLocal(Rect(), local, static_cast<float>(std::max(0.0, duration)));
    tween.SetEase(platform::Ease::OutCubic);
    const uint64_t id = tween.id();
    moves_.push_back(id);
    // The tween dies with the card, so the card is alive whenever this runs.
    tween.OnComplete([this, id, done = std::move(callback)] {
        // The move is struck off before the callback runs, so the callback finds the card at rest
        // if this was its last move, and may start a new one.
        EndMove(id);
        if (done) done();
    });
}

// With two moves running, the first to end leaves one id in the list and the state stays Moving;
// the second empties it and gives Idle. A state set meanwhile, such as Flip, is kept. An id no
// longer listed is ignored.
void Card::EndMove(uint64_t tweenId) {
    auto it = std::find(moves_.begin(), moves_.end(), tweenId);
    if (it == moves_.end()) return;
    moves_.erase(it);
    if (moves_.empty() && state == State::Moving) state = State::Idle;
}

void Card::FinishMoves() {
    // Each kill runs the tween's completion, which may start further moves of other cards.
    const std::vector<uint64_t> running = moves_;
    for (uint64_t id : running) platform::TweenManager::Instance().Kill(id, true);
}

void Card::FinishClip() {
    if (state == State::Flip) {
        StopClip();
        OnFlipEnd();
    } else if (state == State::Shake) {
        StopClip();
        OnShakeEnd();
    }
}

void Card::StopMoves() {
    const std::vector<uint64_t> running = moves_;
    // The list is emptied before the kills, and since no completion runs, the state has to be
    // reset here instead of in EndMove.
    moves_.clear();
    for (uint64_t id : running) platform::TweenManager::Instance().Kill(id, false);
    if (state == State::Moving) state = State::Idle;
}

void Card::SaveOldPosition() {
    oldParent_ = gameObject().parent();
    oldPosition_ = LocalPosition();
    oldWorldPos_ = WorldPosition();
}

// Needs an earlier SaveOldPosition. The card goes back under its old parent without a visible
// jump, then glides to its old height with x and z set to 0: a saved local position of (12, -80)
// leads to (0, -80).
void Card::ReturnToOldPosition() {
    if (oldParent_) SetParent(oldParent_, false);
    if (stack) stack->SetAsLastSibling();
    MoveToPosition({0, oldPosition_.y, 0}, nullptr, 0.3);
}

std::string Card::ToString() const {
    return "[Card] id = " + std::to_string(Id) + " , color = " + std::to_string(Color) +
           ", rank = " + std::to_string(Rank) + " state = " + Tervalo::ToString(state) +
           " isUp = " + (isUp ? "True" : "False");
}

}  // namespace Tervalo
