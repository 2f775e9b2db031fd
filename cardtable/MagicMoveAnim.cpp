/*
 * Animates cards moved by the wand with copies, while the real cards, already in their new piles,
 * stay hidden. Copies wait in MagicMoveCards and pass to showingCards while in use. Init sets the
 * scale the rest depends on, SetCardsParentRtSize spaces the slots, and AddCard flies one copy to
 * its slot. PlayFlipCardAnim then flips the copies, and the first flip to finish sends them all to
 * their real cards. EndUse reports the move, and Relsease shows the real cards and returns the
 * copies.
 */
#include "cardtable/MagicMoveAnim.h"

#include <string>

#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/MagicMoveCard.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/UICardAnimCallback.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/QVLog.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MotionComponents.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/tween/RectTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tervalo {

namespace {

// May be null; both uses below test it.
GameController* Controller() {
    return TablePlayState::Current().gameController;
}

platform::Vec3 TableScale(float s) {
    return {s, s, 1};
}

}  // namespace

// Has to run before the template is instantiated, because the template names these components. The
// quoted field names are the keys looked up in the template's data, so renaming a member doesn't
// require changing them.
void MagicMoveAnim::RegisterTemplateTypes() {
    using platform::Json;
    using platform::TemplateContext;
    platform::RegisterMotionComponents();
    platform::ComponentRegistry::Register<UICardAnimCallback>("UICardAnimCallback");
    platform::ComponentRegistry::Register<MagicMoveCard>(
        "MagicMoveCard", [](MagicMoveCard& c, const Json& j, const TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("MAnimation", c.MAnimation);
            f.Comp("CardImage", c.CardImage);
            f.Comp("CardBackImage", c.CardBackImage);
            f.Comp("AnimCallback", c.AnimCallback);
        });
    platform::ComponentRegistry::Register<MagicMoveAnim>(
        "MagicMoveAnim", [](MagicMoveAnim& c, const Json& j, const TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("MagicStickGo", c.MagicStickGo);
            f.Comp("Animator", c.Animator);
            f.Comp("BgImage", c.BgImage);
            f.Comp("CardsParent", c.CardsParent);
            // Later loops use list entries without a null test and rely on missing references
            // being dropped here; the lists can therefore be shorter than in the template.
            f.Comps("CardPosList", c.CardPosList, TemplateRefs::DropMissing);
            f.Comps("MagicMoveCards", c.MagicMoveCards, TemplateRefs::DropMissing);
            f.Comp("TopPosRt", c.TopPosRt);
        });
}

// Returns null, after logging, when the template can't be instantiated, so the caller has to test
// the result.
MagicMoveAnim* MagicMoveAnim::Create(platform::SceneObject* parent) {
    RegisterTemplateTypes();
    platform::SceneObject* object = platform::Template::Instantiate(kTemplate, parent);
    if (!object) {
        QVSdk::QVLog::Error(std::string("[UI] show error with: ") + kTemplate + " can't load");
        return nullptr;
    }
    return object->GetComponent<MagicMoveAnim>();
}

// Must precede the sizing and the flights, which multiply by cardScale and cardSize. Only copies
// waiting in MagicMoveCards are reset, not ones in use.
void MagicMoveAnim::Init(float scale, float size) {
    SetDimAlpha(0);
    if (BgImage) BgImage->gameObject().SetActive(false);
    cardScale = scale;
    cardSize = size;
    for (MagicMoveCard* copy : MagicMoveCards) {
        platform::RectTransform::Of(copy->gameObject()).SetLocalScale(TableScale(cardScale));
        copy->gameObject().SetActive(false);
        copy->Init();
    }
}

void MagicMoveAnim::PlayMagicStickAnim(platform::Vec3 pos) {
    if (!MagicStickGo) return;
    MagicStickGo->SetActive(true);
    platform::RectTransform::Of(*MagicStickGo).SetPosition(pos);
    if (Animator) Animator->Play(kWandState);
}

void MagicMoveAnim::HideMagicStickGo() {
    if (MagicStickGo) MagicStickGo->SetActive(false);
}

// Call it before the first AddCard: each AddCard shortens MagicMoveCards, and with fewer copies
// than showCount this returns without changing anything.
void MagicMoveAnim::SetCardsParentRtSize(int showCount) {
    if (static_cast<int>(MagicMoveCards.size()) < showCount || !CardsParent) return;
    const float w = cardSize * cardScale * cardEndScale;
    // The separate case keeps a count of 0 from giving a negative width. With w = 100 and a gap of
    // 20, three cards need 340.
    const float width = showCount < 2 ? w * showCount : w * showCount + kSlotGap * (showCount - 1);
    CardsParent->SetSizeDelta({width, CardsParent->sizeDelta().y});
    if (static_cast<int>(CardPosList.size()) < showCount) return;
    // The background becomes active but fully transparent; PlayFlipCardAnim fades it in later.
    SetDimAlpha(0);
    if (BgImage) BgImage->gameObject().SetActive(true);
    for (int k = 0; k < showCount; ++k) {
        platform::RectTransform* slot = CardPosList[static_cast<size_t>(k)];
        // Centre of slot k, measured from the left end of the row. With w = 100 and a gap of 20,
        // the slots lie at 50, 170 and 290.
        slot->SetAnchoredPosition({w * (k + 1) + kSlotGap * k - 0.5f * w, slot->anchoredPosition().y});
    }
}

void MagicMoveAnim::AddCard(Card* card, platform::Vec3 startPos, bool /*isFlip*/) {
    if (MagicMoveCards.empty() || !card) {
        // Relsease clears unshownCard_, so it has to run before the card is stored there.
        Relsease();
        QVSdk::QVLog::Error(
            TextFormat::Format("AddCard error,MagicMoveCards.Count:{0}", MagicMoveCards.size()));
        // The card has moved all the same; the reveal step ends the use for it.
        unshownCard_ = card;
        return;
    }
    MagicMoveCard* copy = MagicMoveCards.front();
    MagicMoveCards.erase(MagicMoveCards.begin());
    showingCards.push_back(copy);
    // The copy takes over the card's face-up state, then the real card is hidden so that it isn't
    // seen twice.
    copy->SetCard(card, card->isUp);
    card->Show(false);

    auto& rect = platform::RectTransform::Of(copy->gameObject());
    // Copies are reused, and a tween left from an earlier use would pull this one off its path.
    platform::Tweens::KillTarget(&rect);
    rect.SetPosition(startPos);
    copy->gameObject().SetActive(true);
    // The new copy is already counted, so the first gets index 0. With three slots, a fourth copy
    // shares index 2 with the third. With no slots the subtraction wraps round, but the next line
    // then picks CardsParent and ignores the index.
    const size_t slotIndex = std::min(showingCards.size(), CardPosList.size()) - 1;
    platform::RectTransform* slot = CardPosList.empty() ? CardsParent : CardPosList[slotIndex];
    if (slot) {
        copy->gameObject().SetParent(&slot->gameObject());
        // Set again because the change of parent can shift the copy, and the flight has to begin
        // at startPos.
        rect.SetPosition(startPos);
    }
    const platform::Vec3 slotPos = slot ? slot->position() : startPos;
    // The copy first goes to this height above its slot and then drops into it. Without TopPosRt
    // the second leg covers no distance.
    const float topY = TopPosRt ? TopPosRt->position().y : slotPos.y;
    auto& sequence = platform::Tweens::NewSequence();
    sequence.Append(platform::Tweens::Move(rect, {slotPos.x, topY, startPos.z}, durTime0));
    sequence.Append(platform::Tweens::Move(rect, {slotPos.x, slotPos.y, startPos.z}, durTime0));
    // Ties the sequence to the rect, so that KillTarget finds it when the copy is used again.
    sequence.SetTarget(&rect);
    // Runs beside the sequence and lasts as long as its two legs together.
    platform::Tweens::Scale(rect, TableScale(cardScale * cardEndScale), durTime0 * 2);
}

void MagicMoveAnim::PlayFlipCardAnim() {
    if (showingCards.empty()) {
        // No copy was free for this card, but its move still has to be reported, so the use ends
        // at once without a flip.
        if (Card* moved = unshownCard_) {
            EndUse(moved->GetStackId());
            return;
        }
        if (GameController* c = Controller()) c->isMagicMoving = false;
        Relsease();
        return;
    }
    for (MagicMoveCard* copy : showingCards) {
        isFlipAnimCallBack = false;
        // The callback holds a handle instead of a plain pointer, so a flip that ends after this
        // object is gone does nothing.
        copy->flipAnimCallBack = [self = handleAs<MagicMoveAnim>()] {
            if (auto* anim = self.get()) anim->FlipAnimBack();
        };
        copy->PlayAnim();
    }
    if (BgImage) {
        BgImage->gameObject().SetActive(true);
        platform::Tweens::Fade(*BgImage, 0.8f, durTime0);
    }
}

void MagicMoveAnim::FlipAnimBack() {
    // Each copy's flip calls back, but the first one starts the return for all of them; the rest
    // stop here.
    if (isFlipAnimCallBack) return;
    isFlipAnimCallBack = true;
    for (MagicMoveCard* copy : showingCards) {
        auto& rect = platform::RectTransform::Of(copy->gameObject());
        Card* card = copy->CardComponent;
        const platform::Vec3 target = card ? card->WorldPosition() : rect.position();
        // Taken now and captured by value, so the landing doesn't depend on the copy still knowing
        // its card. -1 stands for no card.
        const int stackId = card ? card->GetStackId() : -1;
        platform::Tweens::Scale(rect, TableScale(cardScale), durTime0);
        ++returnFlights_;
        platform::Tweens::Move(rect, target, durTime0)
            .OnComplete([self = handleAs<MagicMoveAnim>(), stackId] {
                auto* anim = self.get();
                if (!anim) return;
                --anim->returnFlights_;
                anim->EndUse(stackId);
            });
    }
    if (BgImage) platform::Tweens::Fade(*BgImage, 0, durTime0);
}

// The moving flag drops before the messages go out, so a listener that checks it no longer sees a
// move in progress. Relsease comes last, after the callback.
void MagicMoveAnim::EndUse(int stackId) {
    if (GameController* c = Controller()) c->isMagicMoving = false;
    EventManager::Instance().PostMessage(MsgType::UI_Menu_HandleMagicMoveEnd);
    EventManager::Instance().PostMessageData(MsgType::Game_Card_Move,
                                             HandleEventAfterCardMoveData{stackId, true});
    if (moveCompleteCallBack) moveCompleteCallBack();
    Relsease();
}

void MagicMoveAnim::Relsease() {
    HideMagicStickGo();
    unshownCard_ = nullptr;
    if (BgImage && BgImage->gameObject().activeSelf()) BgImage->gameObject().SetActive(false);
    // EndUse runs for each finished flight; after the first, the list is empty and later calls
    // stop here.
    if (showingCards.empty()) return;
    for (MagicMoveCard* copy : showingCards) {
        if (copy->CardComponent) copy->CardComponent->Show(true);
        copy->gameObject().SetActive(false);
        // Undoes the enlargement from AddCard, so the next flight starts from the scale given to
        // Init.
        platform::RectTransform::Of(copy->gameObject()).SetLocalScale(TableScale(cardScale));
        copy->Release();
        MagicMoveCards.push_back(copy);
    }
    showingCards.clear();
    SetDimAlpha(0);
    if (BgImage && BgImage->gameObject().activeSelf()) BgImage->gameObject().SetActive(false);
}

// Returns no length: it logs the number and names of the clips playing, with 0 when there is no
// Animator.
void MagicMoveAnim::GetAnimLen() const {
    const auto names = Animator ? Animator->PlayingClipNames() : std::vector<std::string>{};
    platform::HostLog::Error("MagicMoveAnim clips playing: " + std::to_string(names.size()));
    for (const auto& name : names) platform::HostLog::Error("MagicMoveAnim clip: " + name);
}

void MagicMoveAnim::OnApplicationQuit() {
    // Ends tweens everywhere, not just those started by this object.
    platform::Tweens::KillAll(false);
}

void MagicMoveAnim::SetDimAlpha(float alpha) {
    if (BgImage) BgImage->SetAlpha(alpha);
}

}  // namespace Tervalo
