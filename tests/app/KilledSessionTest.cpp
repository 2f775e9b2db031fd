// A session killed outright (SIGKILL: no pause, no quit, no flush) at random moments of play: every restart
// reads its store without an error and finds the last table that had settled on screen, with its undo
// history and the props and mission count the dog's prizes had brought, or a newer one from the action under
// way; never an older one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cardtable/CardGame.h"
#include "cardtable/GameScore.h"
#include "cardtable/RecordList.h"
#include "cardtable/rules/Piles.h"
#include "foundation/UIManager.h"
#include "gamescene/menu/MenuFixture.h"
#include "gamescene/menu/UIMenu.h"
#include "gamescene/menu/UIMenuButtons.h"
#include "gamescene/menu/UITop.h"
#include "platform/log/HostLog.h"
#include "profile/DogGameDataManager.h"
#include "support/GameSceneDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Tervalo::ShareData;
using testsupport::GameSceneDriver;
using testsupport::MenuScene;

namespace {

// What the player sees of the table: the moves, every pile's cards in order, face up or down, and how many
// moves undo can take back.
std::string TableSignature() {
    // The move counter first: every draw, move, undo and wand move raises it, so tables compare in time.
    std::string s = std::to_string(ShareData::gameScore ? ShareData::gameScore->GetStep() : -1) + "#";
    // The props the dog gives and the table spends, and the dog-tap mission's count.
    auto& pet = Tervalo::DogGameDataManager::Instance();
    const auto& props = pet.gamePropertyData;
    s += "hint " + std::to_string(props.HintNumber) + " undo " + std::to_string(props.UndoNumber) + " wand " +
         std::to_string(props.MagicNumber) + " taps " +
         std::to_string(pet.missonDataController.GetMissonArchiveData(4)) + "#";
    for (size_t p = 0; p < ShareData::stacks.size(); ++p) {
        for (const Tervalo::Card* c : ShareData::StackAt(static_cast<int>(p))->GetAllCards())
            s += std::to_string(c->Id) + (c->IsUp() ? "u" : "d") + ",";
        s += "|";
    }
    return s + std::to_string(ShareData::recordList ? ShareData::recordList->Records().size() : 0);
}

// The child: plays draws, undos, the wand and dog taps for ever, writing each settled table to the journal.
[[noreturn]] void PlayForEver(const std::filesystem::path& prefs, const std::filesystem::path& journal) {
    platform::HostLog::SetEnabled(false);
    GameSceneDriver game(1080, 1920, false, 1, -1, prefs);
    auto& pet = Tervalo::DogGameDataManager::Instance();
    if (pet.gamePropertyData.MagicNumber < 100) {
        pet.gamePropertyData.MagicNumber = 1000;
        pet.FlushSave(false);
    }
    Tervalo::UITop::drawPrize = [](const auto&) {
        return Tervalo::DailyAwardStruct{Tervalo::AwardType::Hint, 1};
    };
    const int out = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    auto record = [&] {
        const std::string line = TableSignature() + "\n";
        if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
    };
    record();
    for (int i = 0;; ++i) {
        if (ShareData::gameLogic->isWin) {
            // A won deal leaves no unfinished table to compare; wait for the kill.
            for (;;) pause();
        }
        switch (i % 8) {
            case 3:
            case 6:
                if (auto* b = MenuScene::Buttons()) b->OnUndoClick();
                break;
            case 7:
                if (auto* b = MenuScene::Buttons()) b->OnMagicClick();
                break;
            case 5:
                // A pair of taps on the top bar's dog: a hint as its prize, and a count for the mission.
                if (auto* dog = MenuScene::TopPart("Common/DogTap"))
                    for (int tap = 0; tap < 2; ++tap)
                        GameSceneDriver::Tap(GameSceneDriver::ScreenPoint(*dog));
                testsupport::StepFrames(100);  // the prize's flight lands
                break;
            default:
                GameSceneDriver::Tap(GameSceneDriver::PilePoint(ShareData::StackAt(Tervalo::rules::kStock)));
        }
        // Settled: every card at rest, the wand's use and any collection chain over.
        do GameSceneDriver::Settle();
        while (GameSceneDriver::Controller().IsMagicMoving() ||
               (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()));
        testsupport::StepFrames(2);
        record();
    }
}

struct Progress {
    int moves = 0, taps = 0, wands = 0, undos = 0;
};
Progress ProgressOf(const std::string& signature) {
    Progress p;
    int hints = 0;
    std::sscanf(signature.c_str(), "%d#hint %d undo %d wand %d taps %d#", &p.moves, &hints, &p.undos,
                &p.wands, &p.taps);
    return p;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(KilledSession, EveryRestartFindsTheLastSettledTableOrANewerOne) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    const auto prefs = dir / "prefs.json";
    const auto journal = dir / "journal.txt";
    std::mt19937 rng(20261229);
    int sameAsLast = 0, newer = 0, rounds = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(journal);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayForEver(prefs, journal);
        // Wait for the child's first settled table, then let it play a random while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (Lines(journal).size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        const auto settled = Lines(journal);
        ASSERT_GE(settled.size(), 2u) << "the child never played";

        testsupport::LogCapture log;
        GameSceneDriver restarted(1080, 1920, false, 1, -1, prefs);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u) << "the store and the table read cleanly";
        const std::string back = TableSignature();
        ++rounds;
        if (back == settled.back()) {
            ++sameAsLast;
            continue;
        }
        // Not the last settled table: it must be the action under way's, which has moved on at least one of
        // the counts that only ever grow (moves, dog taps, wands and undos spent) and taken none back.
        const Progress now = ProgressOf(back), last = ProgressOf(settled.back());
        EXPECT_TRUE(now.moves >= last.moves && now.taps >= last.taps && now.wands <= last.wands &&
                    now.undos <= last.undos &&
                    (now.moves > last.moves || now.taps > last.taps || now.wands < last.wands ||
                     now.undos < last.undos))
            << "an older table came back:\n"
            << back << "\nlast settled:\n"
            << settled.back();
        ++newer;
    }
    std::cout << "killed " << rounds << " times: the last settled table back " << sameAsLast
              << ", a newer one " << newer << "\n";
}
