#pragma once
// The magic wand on a headless card table: the animation built from its template, and a log of the
// messages a wand use posts.
//
//   testsupport::CardTableDriver table;
//   testsupport::WandDriver wand(table);
//   wand.Use();                 // the in-game bar's wand button
//   wand.RunToEnd();            // steps frames until the use has ended
#include <cstdlib>
#include <string>
#include <vector>

#include "cardtable/GameController.h"
#include "cardtable/HandleEventAfterCardMoveData.h"
#include "cardtable/MagicMoveAnim.h"
#include "cardtable/MagicMoveCard.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/CardTableDriver.h"
#include "support/Frames.h"

namespace testsupport {

class WandDriver {
public:
    struct Posted {
        std::string name;
        int frame = 0;
        int stackId = -1;  // Game_Card_Move
        bool isMagic = false;
        bool flag = false;  // UI_Menu_UseMagicRefreshData
        std::string text;   // UI_Top_ShowDialogPop
    };

    explicit WandDriver(CardTableDriver& table) : table_(table) {
        auto* root = platform::World::Instance().CreateObject("MagicRoot");
        anim = Tervalo::MagicMoveAnim::Create(root);
        // The cached pictures must go before the textures' own bookkeeping at the program's end: registered
        // once the caches and the first textures exist, this runs before their destructors.
        static const bool clearAtExit =
            (Tervalo::MagicMoveCard::GetCardBackSprite(), std::atexit(ClearPictureCaches), true);
        (void)clearAtExit;
        table_.controller->Layout(
            table_.controller->IsLandscape());  // finds the animation, gives it the card size
        using Tervalo::MsgType;
        auto& bus = Tervalo::EventManager::Instance();
        for (auto name :
             {MsgType::UI_Menu_HandleMagicMoveStart, MsgType::UI_Menu_HandleMagicMoveEnd,
              MsgType::UI_Menu_UseMagicRefreshData, MsgType::UI_Top_ShowDialogPop, MsgType::Game_Card_Move}) {
            bus.AddListener(
                name,
                [this, n = std::string(name)](const Tervalo::EventManager::Message& m) {
                    Posted p;
                    p.name = n;
                    p.frame = frame;
                    if (const auto* d = m.Data<Tervalo::HandleEventAfterCardMoveData>()) {
                        p.stackId = d->StackID;
                        p.isMagic = d->IsMagic;
                    }
                    if (const auto* b = m.Data<bool>()) p.flag = *b;
                    if (const auto* t = m.Data<std::string>()) p.text = *t;
                    posted.push_back(p);
                },
                true);
        }
    }

    WandDriver(const WandDriver&) = delete;
    WandDriver& operator=(const WandDriver&) = delete;

    Tervalo::GameController& Controller() { return *table_.controller; }

    void Use(bool refresh = true, std::function<void()> done = {}) {
        Controller().MagicMoveCardNew0731(std::move(done), refresh);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            ++frame;
        }
    }
    // Steps until the use has ended and every card is at rest.
    void RunToEnd(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && (Controller().IsMagicMoving() || anim->IsReturnFlying() ||
                                          Controller().IsCardMoving());
             ++i)
            Step();
    }
    void Pause() {
        platform::World::Instance().SetPaused(true);
        platform::World::Instance().SetPaused(false);
    }

    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& p : posted) n += p.name == name;
        return n;
    }
    const Posted* Last(std::string_view name) const {
        for (auto it = posted.rbegin(); it != posted.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Every copy is back in the pool, hidden; nothing of the animation shows.
    bool AtRest() const {
        if (!anim->showingCards.empty() || anim->MagicMoveCards.size() != 3) return false;
        for (const auto* copy : anim->MagicMoveCards)
            if (copy->gameObject().activeSelf() || copy->CardComponent) return false;
        return !anim->MagicStickGo->activeSelf() && !anim->BgImage->gameObject().activeSelf();
    }

    Tervalo::MagicMoveAnim* anim = nullptr;
    std::vector<Posted> posted;
    int frame = 0;

private:
    static void ClearPictureCaches() {
        Tervalo::SpriteAtlasTools::ResetForTests();
        platform::SpriteAtlas::ClearCache();
        platform::Sprite::ClearCache();
    }
    CardTableDriver& table_;
};

}  // namespace testsupport
