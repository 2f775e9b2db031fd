/*
 * Plays the win animation with the foundation cards. Create attaches the component to the scene,
 * Start hides the skip controls and silences the music, and a start call runs a routine that
 * launches one firework per card with a pause between them. Skip ends a run and puts the controls,
 * music and cards away. The card ids are read on first use, kept in cardIds for the run and
 * dropped by Skip.
 */
#include "gamescene/complete/GameWinAnim.h"

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "gamescene/complete/FireworksAnim.h"
#include "gamescene/complete/WinAnim.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "profile/SettingManager.h"

namespace Tervalo {

// Returns null without a root. The tag is what Find searches for later.
GameWinAnim* GameWinAnim::Create(platform::SceneObject* root) {
    if (!root) return nullptr;
    auto* object = root->AddChild("GameWinAnim");
    object->SetTag(kTag);
    auto* anim = object->AddComponent<GameWinAnim>();
    anim->cardAnimGo = WinAnim::ScenePart(*root, "CardAnimGo");
    anim->skipButton = WinAnim::ScenePart(*root, "WinSkipButton");
    anim->skipTip = WinAnim::ScenePart(*root, "WinSkipTip");
    if (auto* music = root->Find("card-fireworks")) {
        auto* source = music->GetComponent<platform::AudioSource>();
        if (!source) source = music->AddComponent<platform::AudioSource>();
        anim->fireworksMusic = source->handleAs<platform::AudioSource>();
    }
    return anim;
}

GameWinAnim* GameWinAnim::Find() {
    auto* object = platform::World::Instance().FindWithTag(kTag);
    return object ? object->GetComponent<GameWinAnim>() : nullptr;
}

void GameWinAnim::Start() {
    WinAnim::SetShown(skipButton, false);
    WinAnim::SetShown(skipTip, false);
    SetFireworksMusicOn(false);
    if (auto* b = skipButton.get())
        if (auto* button = b->GetComponent<platform::Button>())
            button->onClick.AddListener([self = handleAs<GameWinAnim>()] {
                if (auto* anim = self.get()) anim->OnSkipClick();
            });
}

void GameWinAnim::SetFireworksMusicOn(bool on) {
    auto* music = fireworksMusic.get();
    if (!music) return;
    // With the sound setting off, a request to start the music stops the source instead.
    const bool enabled = on && SettingManager::Instance().IsPlaySound();
    music->SetEnabled(enabled);
    if (enabled)
        music->Play();
    else
        music->Stop();
}

void GameWinAnim::StartWaterWaveAnim() {
    // animStart keeps a second call from launching a parallel run, and CanAnim refuses when no
    // foundation card is shown.
    if (animStart || !CanAnim()) return;
    WinAnim::SetShown(skipButton, true);
    WinAnim::SetShown(skipTip, true);
    animStart = true;
    StartRoutine(DoStartFireworkAnim());
}

void GameWinAnim::StartFireworkAnim() {
    StartRoutine(DoStartFireworkAnim());
}

platform::Routine GameWinAnim::DoStartFireworkAnim() {
    // The scene keeps the container hidden between animations; copies under it would fly unseen.
    WinAnim::SetShown(cardAnimGo, true);
    SetFireworksMusicOn(true);
    // This is a copy, not a reference: Skip clears cardIds, while the loops hold iterators across
    // the waits.
    const auto lists = GetAnimCardIds();
    // Both loops run backwards: lists {1, 2} and {3, 4} launch 4, 3, 2, 1.
    for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
        for (auto id = list->rbegin(); id != list->rend(); ++id) {
            Card* card = ShareData::CardAt(*id);
            if (!card) continue;
            // The table card is hidden because its flying copy takes its place.
            card->Show(false);
            FireworksAnim firework(*card, cardAnimGo.get());
            firework.StartAnim();
            co_await platform::WaitSeconds{kCardGap};
        }
    }
    co_await platform::WaitSeconds{kEndWait};
    if (!CanAnim()) Skip();
}

void GameWinAnim::Skip() {
    SetFireworksMusicOn(false);
    animStart = false;
    StopAllRoutines();
    WinAnim::SetShown(skipButton, false);
    WinAnim::SetShown(skipTip, false);
    // Called through a local copy, so the callback may replace or clear winAnimCallback while it
    // runs.
    if (auto callback = winAnimCallback) callback();
    for (Card* card : ShareData::cards)
        if (card) card->Show(false);
    // Copies and bursts belong to pools, so they are hidden and not destroyed.
    if (auto* container = cardAnimGo.get())
        for (const auto& child : container->children()) child->SetActive(false);
    // The emptied cache makes the next run read the foundations afresh.
    cardIds.clear();
    animStart = false;
}

bool GameWinAnim::CanAnim() {
    return WinAnim::AnyShown(GetAnimCardIds());
}

const std::vector<std::vector<int>>& GameWinAnim::GetAnimCardIds() {
    if (cardIds.empty()) cardIds = WinAnim::FoundationCardIds();
    return cardIds;
}

}  // namespace Tervalo
