/*
 * Plays the chosen win figure over the table and clears the table when it is over.
 * StartGameWinAnim shows the mask and the skip button, then starts two routines: one hides the
 * foundation cards a frame later, the other loads the figure and plays its clip. The end of the
 * clip, the skip button and a missing figure lead to OnSkipClick, which calls Skip and destroys
 * the figure. The shared state is animStart: it blocks a second start and tells the card routine
 * whether the animation is still on.
 */
#include "gamescene/complete/GameWinNewAnim.h"

#include <cctype>

#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/ShareData.h"
#include "foundation/LocalizationFormatTxt.h"
#include "foundation/QVLog.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "gamescene/complete/WinAnim.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/SettingManager.h"

namespace Tervalo {

namespace {

constexpr const char* kSkipTipKey = "tobrin_WinAnim_SkipTip";

}  // namespace

GameWinNewAnim* GameWinNewAnim::Create(platform::SceneObject* root) {
    if (!root) return nullptr;
    auto* object = root->AddChild("GameWinNewAnim");
    // Find looks the object up by this tag, so the two must stay the same.
    object->SetTag(kTag);
    // The figure lies in the table's space, centred like the card table.
    platform::RectTransform::Of(*object).SetSizeDelta({0, 0});
    auto* anim = object->AddComponent<GameWinNewAnim>();
    anim->cardAnimGo = WinAnim::ScenePart(*root, "CardAnimGo");
    anim->maskGO = WinAnim::ScenePart(*root, "WinMask");
    anim->skipButton = WinAnim::ScenePart(*root, "WinSkipButton");
    anim->skipTip = WinAnim::ScenePart(*root, "WinSkipTip");
    if (auto* t = anim->skipTip.get()) {
        if (auto* text = t->GetComponent<platform::Text>()) {
            auto* localize = t->AddComponent<LocalizationFormatTxt>();
            // popTexts, keys and formatStrs get one entry each, so the same index in the three
            // lists belongs to the same text.
            localize->popTexts.push_back(text->handleAs<platform::Text>());
            localize->keys.emplace_back(kSkipTipKey);
            localize->formatStrs.emplace_back();
        }
    }
    return anim;
}

GameWinNewAnim* GameWinNewAnim::Find() {
    auto* object = platform::World::Instance().FindWithTag(kTag);
    return object ? object->GetComponent<GameWinNewAnim>() : nullptr;
}

int GameWinNewAnim::AnimNumber(const std::string& id) {
    // "CardAni7" gives 7 and "x12" gives 2, since just the last character counts. The cast is
    // needed because isdigit is undefined for negative char values.
    if (id.empty() || !std::isdigit(static_cast<unsigned char>(id.back()))) return 0;
    return id.back() - '0';
}

std::string GameWinNewAnim::TexturePath(int style) {
    return kTexturePrefix + std::to_string(style) + kTextureName;
}

void GameWinNewAnim::Start() {
    // StartGameWinAnim can call Start ahead of the platform, so the flag keeps the button from
    // getting a second listener and one click from running the callback twice.
    if (!wired_) {
        wired_ = true;
        if (auto* b = skipButton.get())
            if (auto* button = b->GetComponent<platform::Button>())
                button->onClick.AddListener([self = handleAs<GameWinNewAnim>()] {
                    if (auto* anim = self.get()) anim->OnSkipClick();
                });
    }
    WinAnim::SetShown(maskGO, false);
}

void GameWinNewAnim::StartGameWinAnim() {
    if (animStart) return;
    // A start before the first frame still needs the button wired.
    if (!wired_) Start();
    ShowSkip(true);
    WinAnim::SetShown(maskGO, true);
    WinAnim::SetShown(cardAnimGo, true);
    // Set before the routines start: the card routine reads it after its frame, and a missing
    // figure clears it again through OnSkipClick.
    animStart = true;
    StartRoutine(HideFoundationCards());
    // Played before PlayAnim starts, so that the StopSound after a failed load still comes later
    // than the sound.
    SoundManager::Instance().PlaySound(SoundRes::victoryAni);
    StartRoutine(PlayAnim());
}

platform::Routine GameWinNewAnim::HideFoundationCards() {
    co_await platform::NextFrame();
    // An animation that ended within the frame leaves the table to the next deal.
    if (!animStart) co_return;
    for (const auto& list : GetAnimCardIds())
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (Card* card = ShareData::CardAt(*it)) card->Show(false);
}

platform::Routine GameWinNewAnim::PlayAnim() {
    const int n = AnimNumber(SettingManager::Instance().GetCardWinAni());
    const std::string path = kTemplatePrefix + std::to_string(n);
    platform::SceneObject* figure =
        platform::Template::Load(path) ? platform::Template::Instantiate(path, &gameObject()) : nullptr;
    if (!figure) {
        // A number without a figure would leave the player under the mask.
        QVSdk::QVLog::Warning("win animation: no template " + path);
        OnSkipClick();
        co_return;
    }
    go = figure->handle();
    figure->SetActive(true);
    if (auto* skeleton = figure->GetComponent<platform::SkeletonAnimation>()) {
        if (auto* entry = skeleton->SetAnimation(0, kAnimation, false)) {
            // At 0.6 speed a 3 s clip lasts 5 s.
            skeleton->timeScale = kTimeScale;
            entry->complete = [self = handleAs<GameWinNewAnim>(),
                               skel = skeleton->handleAs<platform::SkeletonAnimation>()](auto&) {
                // The figure is frozen first, because OnSkipClick destroys it. Both handles are
                // checked since the callback holds no ownership.
                if (auto* s = skel.get()) s->timeScale = 0;
                if (auto* anim = self.get()) anim->OnSkipClick();
            };
        }
    }
    // Without a sheet for the style in use the figure keeps its own.
    if (auto* renderer = figure->GetComponent<platform::MeshRenderer>();
        renderer && !renderer->materials.empty())
        if (auto texture = platform::MeshRenderer::LoadTexture(
                TexturePath(SettingManager::Instance().GetCardFrontStyleId())))
            renderer->materials.front().mainTexture = std::move(texture);
    co_await platform::NextFrame();
}

// Skip runs winAnimCallback before the figure is destroyed. With no figure, go is empty and there
// is nothing to destroy.
void GameWinNewAnim::OnSkipClick() {
    SoundManager::Instance().StopSound();
    ShowSkip(false);
    Skip();
    if (auto* figure = go.get()) platform::World::Instance().Destroy(figure);
    go = {};
}

void GameWinNewAnim::Skip() {
    auto* table = platform::World::Instance().FindWithTag(GameController::CardTableTag);
    for (Card* card : ShareData::cards) {
        if (!card) continue;
        // A card that hangs under another object goes back to the table; one already there is not
        // reparented.
        if (table && card->gameObject().parent() != table) card->gameObject().SetParent(table);
        card->Show(false);
    }
    ShowSkip(false);
    WinAnim::SetShown(maskGO, false);
    WinAnim::SetShown(cardAnimGo, false);
    // Cleared before the callback, so a callback that starts the animation again is not turned
    // away by the guard in StartGameWinAnim.
    animStart = false;
    // A copy: the callback may replace itself.
    if (auto callback = winAnimCallback) callback();
}

void GameWinNewAnim::ShowSkip(bool shown) {
    WinAnim::SetShown(skipButton, shown);
    WinAnim::SetShown(skipTip, shown);
}

bool GameWinNewAnim::CanAnim() {
    return WinAnim::AnyShown(GetAnimCardIds());
}

const std::vector<std::vector<int>>& GameWinNewAnim::GetAnimCardIds() {
    // Filled on the first call, possibly from CanAnim, and then kept: later calls return the same
    // ids until cardIds is emptied.
    if (cardIds.empty()) cardIds = WinAnim::FoundationCardIds();
    return cardIds;
}

}  // namespace Tervalo
