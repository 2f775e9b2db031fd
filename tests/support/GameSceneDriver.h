#pragma once
// The whole game scene "Game" built headless on the fixed clock, played through the real pointer routing
// (the play helpers are static, so a scene reached another way, through the loading scene, plays alike):
//
//   testsupport::GameSceneDriver game;            // portrait 1080 x 1920 unless told; a first deal is dealt;
//                                                 // the orientation setting follows the screen's shape
//                                                 unless told
//   game.Deal(order, 1);                          // a known deal instead
//   game.Tap(game.CardPoint(card));               // press and release without moving
//   game.Drag(game.CardPoint(card), game.PilePoint(pile));  // press, drag in steps, release
//   game.Settle();                                // frames until every card is at rest
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/GameLogic.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/MsgType.h"
#include "gamescene/scene/GameManager.h"
#include "gamescene/scene/GameScene.h"
#include "gamescene/scene/TableDoors.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "services/ServicesSim.h"
#include "support/CardTableDriver.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace testsupport {

class GameSceneDriver {
public:
    // `prefs`: a preference file of the caller's (another process may share it); else one of its own.
    explicit GameSceneDriver(int screenWidth = 1080, int screenHeight = 1920, bool leftHand = false,
                             int drawMode = 1, int orientationSetting = -1, std::filesystem::path prefs = {})
        : prefs_(prefs.empty() ? dir_ / "prefs.json" : std::move(prefs)) {
        platform::PrefStore::Instance().Open(prefs_);
        platform::PrefStore::Instance().SetInt("Setting_Orientation", orientationSetting >= 0
                                                                          ? orientationSetting
                                                                      : screenWidth > screenHeight ? 1
                                                                                                   : 0);
        platform::PrefStore::Instance().SetInt("Setting_Difficulty", drawMode);
        platform::PrefStore::Instance().SetInt("Setting_LeftHand_1", leftHand ? 1 : 0);
        // A player who has launched before: the service start-up takes its half second, without a first
        // start's 3 s of referrer polls.
        platform::PrefStore::Instance().SetString("Prefs_FirstChannel", "googleplay");
        // The simulated consent service answers at once, not from a worker thread at a moment no
        // test can know; a test that wants other answers writes its own file.
        if (const auto sim = Tervalo::ServicesSim::DataFolder() / Tervalo::ServicesSim::kFileName;
            !std::filesystem::exists(sim)) {
            std::ofstream(sim) << R"({"consent": {"delivery": "inline"}})";
            Tervalo::ServicesSim::Reload();
        }
        platform::Screen::SetSize(screenWidth, screenHeight);
        platform::Screen::SetDpi(160);
        Tervalo::ShareData::Clear();
        Tervalo::TableDoors::Install();
        platform::EventSystem::Reset();
        platform::EventSystem::Instance().AttachToWorld();
        Tervalo::GameScene::Build();
        StepFrames(1);
        // As the loading routine does: the table view, the unfinished deal or else a new one.
        Tervalo::GameManager::Instance->OpenGameUI(true);
        if (Tervalo::ShareData::gameLogic->GetGameState() != Tervalo::GameState::Playing)
            Tervalo::EventManager::Instance().PostMessage(Tervalo::MsgType::UI_Menu_NewGame);
        WaitForPlay();
    }
    ~GameSceneDriver() {
        Tervalo::ShareData::Clear();
        platform::World::Reset();
        platform::EventSystem::Reset();
        platform::PrefStore::Instance().Reset();
        platform::Screen::Reset();
    }
    // The app started again on the same preference file: what was flushed is all that is left.
    void Restart() {
        Tervalo::ShareData::Clear();
        platform::World::Reset();
        platform::EventSystem::Reset();
        platform::PrefStore::Instance().Reset();
        platform::PrefStore::Instance().Open(prefs_);
        platform::EventSystem::Instance().AttachToWorld();
        Tervalo::GameScene::Build();
        StepFrames(1);
        WaitForPlay();
    }
    GameSceneDriver(const GameSceneDriver&) = delete;
    GameSceneDriver& operator=(const GameSceneDriver&) = delete;

    static Tervalo::GameController& Controller() { return *Tervalo::GameManager::Instance->gameController; }
    static Tervalo::Card* C(int id) { return Tervalo::ShareData::CardAt(id); }
    static Tervalo::Stack* P(int id) { return Tervalo::ShareData::StackAt(id); }

    static void Deal(const std::vector<int>& order, int drawMode) {
        Tervalo::ShareData::gameLogic->NewDeal(order, drawMode);
        WaitForPlay();
    }
    static void WaitForPlay() {
        for (int i = 0;
             i < 900 && Tervalo::ShareData::gameLogic->GetGameState() != Tervalo::GameState::Playing; ++i)
            StepFrames(1);
        Settle();
    }
    static void Settle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && Controller().IsCardMoving(); ++i) StepFrames(1);
        StepFrames(1);
    }

    // Screen points (pixels, origin lower left).
    static platform::Rect ScreenRect(const platform::RectTransform& rect) {
        return platform::RectTransformUtility::RectToScreenSpace(rect, platform::Camera::main());
    }
    // A point on the card's visible top strip, so a covered card of a fanned column is hit too.
    static platform::Vec2 CardPoint(const Tervalo::Card* card) {
        const platform::Rect r = ScreenRect(card->Rect());
        return {r.x + r.w / 2, r.yMax() - 6};
    }
    // Where a card dropped on this pile overlaps only its top card (or the empty pile).
    static platform::Vec2 PilePoint(const Tervalo::Stack* pile) {
        const Tervalo::Card* top = pile->GetTopCard();
        const platform::Rect r = ScreenRect(top ? top->Rect() : pile->Rect());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // The centre of an object of the screens' overlay canvas, to tap a screen's button.
    static platform::Vec2 ScreenPoint(platform::SceneObject& object) {
        return platform::RectTransformUtility::RectToScreenSpace(platform::RectTransform::Of(object), nullptr)
            .center();
    }

    static void Press(platform::Vec2 p) { platform::EventSystem::Instance().PointerDown(kMouse, p); }
    static void Release(platform::Vec2 p) { platform::EventSystem::Instance().PointerUp(kMouse, p); }
    static void Tap(platform::Vec2 p) {
        Press(p);
        StepFrames(1);
        Release(p);
        StepFrames(1);
    }
    // Moves the pointer from a press point towards a target in steps, a frame each, without releasing.
    static void DragTo(platform::Vec2 from, platform::Vec2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            platform::EventSystem::Instance().PointerMove(kMouse, from + (to - from) * t);
            StepFrames(1);
        }
    }
    // A whole drag: the run under `from` is carried so that the point under the pointer lands on `to`.
    static void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 8) {
        Press(from);
        StepFrames(1);
        DragTo(from, to, steps);
        Release(to);
        StepFrames(1);
    }

    // Drags the card (and those above it) so that its centre lands on the pile's top card.
    static void DropOn(const Tervalo::Card* card, const Tervalo::Stack* pile, int steps = 8) {
        const platform::Vec2 from = CardPoint(card);
        const platform::Vec2 centre = ScreenRect(card->Rect()).center();
        Drag(from, PilePoint(pile) + (from - centre), steps);
    }

    static constexpr int kMouse = -1;

private:
    TempDir dir_;
    std::filesystem::path prefs_;
    WorldFixtureGuard world_;
};

}  // namespace testsupport
