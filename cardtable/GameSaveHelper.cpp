/*
 * Gathers the live table from ShareData into stored records. SaveGame copies logic, score, piles
 * and cards into one GameSaveData, which then writes itself, while the state and the draw mode go
 * to keys of their own. LoadGame only returns the record; putting it back on the table is the
 * caller's part.
 */
#include "cardtable/GameSaveHelper.h"

#include "cardtable/Card.h"
#include "cardtable/GameLogic.h"
#include "cardtable/GameSaveData.h"
#include "cardtable/GameScore.h"
#include "cardtable/GameScoreTime.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "platform/json/Json.h"

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

int GameSaveHelper::GetGameState() {
    return QVPlayerPrefs::GetInt(PrefsKey::GameData_State, 0);
}

void GameSaveHelper::SetGameState(int state) {
    QVPlayerPrefs::SaveInt(PrefsKey::GameData_State, state);
}

int GameSaveHelper::GetGameDifficulty() {
    // Draw mode 1 is the default when no value is stored.
    return QVPlayerPrefs::GetInt(PrefsKey::GameData_Difficulty, 1);
}

void GameSaveHelper::SetGameDifficulty() {
    QVPlayerPrefs::SaveInt(PrefsKey::GameData_Difficulty, ShareData::GetSettingDifficulty());
}

void GameSaveHelper::SaveGame(bool logRecord) {
    try {
        const GameLogic& logic = *ShareData::gameLogic;
        const GameScore& score = *ShareData::gameScore;
        GameSaveData data;
        data.isWin = logic.isWin;
        data.date = logic.date;
        data.type = logic.gType;
        data.score = score.score;
        // Stored as the plain count of seconds in text: 75 seconds become "75", not the "01:15" of
        // TimeString.
        data.time = std::to_string(score.time);
        data.step = score.step;
        data.levelCode = logic.levelCode;
        data.randomCards = logic.GetRandomCardIds();
        data.records = ShareData::recordList->GetSaveData();
        // Entries follow the order of ShareData's lists, so reordering those lists changes which
        // index a pile or card gets.
        for (const Stack* s : ShareData::stacks) data.stacks.push_back(s->GetSaveData());
        for (const Card* c : ShareData::cards) data.cardState.push_back(c->GetSaveState());
        data.cardDogFoodStates = logic.GetRandomCardDogFoodStates();
        // The only write comes last, so an exception while gathering leaves the stored record as
        // it was.
        data.Save(logRecord);
    } catch (const std::exception& e) {
        QVLog::Debug(std::string("Save Game ex: ") + e.what());
    }
}

std::optional<GameSaveData> GameSaveHelper::LoadGame() {
    return GameSaveData::Load();
}

void GameSaveHelper::SaveScoreTime() {
    try {
        GameScoreTime t;
        t.scroeTimes_1 = ShareData::allOneScoreTimeArr;
        t.scroeTimes_3 = ShareData::allThreeScoreTimeArr;
        t.SaveScroeTime();
    } catch (const std::exception& e) {
        QVLog::Debug(std::string("Save Game ex: ") + e.what());
    }
}

}  // namespace Tervalo
