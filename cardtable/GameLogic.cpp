/*
 * Runs one card deal from the choice of its order to its saving, restoring and end. A new deal
 * fills randoms, the cards in stock order, then goes through LayOutNewDeal and Redeal, which clear
 * the table, stack the cards and start dealing; a replay calls Redeal again with the same randoms.
 * The table itself lives in the shared ShareData objects, so Reset and Load change those in place.
 * State changes go through SetGameState, which tells the listeners, and the unfinished game is
 * written only while the state is Playing.
 */
#include "cardtable/GameLogic.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>

#include "cardtable/AutoComplete.h"
#include "cardtable/CardGame.h"
#include "cardtable/CardGameDogFood.h"
#include "cardtable/GameController.h"
#include "cardtable/GameSaveData.h"
#include "cardtable/GameSaveHelper.h"
#include "cardtable/GameScore.h"
#include "cardtable/GameScoreTime.h"
#include "cardtable/MovingCards.h"
#include "cardtable/RecordList.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"
#include "cardtable/TablePlayState.h"
#include "cardtable/rules/Piles.h"
#include "deals/Level.h"
#include "deals/LevelManager.h"
#include "foundation/EventManager.h"
#include "foundation/MsgType.h"
#include "foundation/MyOrientation.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVLog.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/scene/SceneObject.h"
#include "profile/DogGameDataManager.h"
#include "profile/PlayerManager.h"
#include "profile/SettingManager.h"
#include "services/GameAdHelper.h"
#include "services/LogEventManager.h"
#include "services/MyGameAnalytics.h"

namespace Tervalo {

// Constructor and destructor are defined here because the header only declares CardGameDogFood,
// and the unique_ptr to it needs the full type to delete it.
GameLogic::GameLogic() = default;
GameLogic::~GameLogic() = default;

std::vector<int> GameLogic::ShuffledOrder(std::mt19937& rng) {
    std::vector<int> ids(52);
    std::iota(ids.begin(), ids.end(), 0);
    std::shuffle(ids.begin(), ids.end(), rng);
    return ids;
}

void GameLogic::NewDeal(const std::vector<int>& order, int drawMode, GameType type, int code) {
    // During auto play the call is dropped without a word, before the order is looked at, so even
    // a bad order does not throw then.
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    // A deal that is not the whole deck would leave cards off the table or put one card in two places.
    if (!IsFullDeck(order)) throw std::invalid_argument("deal order is not the 52 cards once each");
    randoms.clear();
    for (int id : order)
        if (Card* c = ShareData::CardAt(id)) randoms.push_back(c->GetData());
    // Any draw mode other than DIFFICULTY_3 becomes DIFFICULTY_1, so no third value reaches the
    // preference or the per-mode keys.
    diffculty = drawMode == ShareData::DIFFICULTY_3 ? ShareData::DIFFICULTY_3 : ShareData::DIFFICULTY_1;
    gType = type;
    levelCode = code;
    date = GameDates::Now();
    // A daily deal leaves the stored difficulty alone; Save hands its draw mode to the pet data
    // instead.
    if (type != GameType::Daily) QVSdk::QVPlayerPrefs::SaveInt(PrefsKey::GameData_Difficulty, diffculty);
    ChooseDogFood();
    LayOutNewDeal();
}

CardGameDogFood& GameLogic::DogFood() {
    if (!cardGameDogFood) cardGameDogFood = std::make_unique<CardGameDogFood>();
    return *cardGameDogFood;
}

// Lays out the deal held in randoms. Reset has to come first, as it gathers the cards on the deal
// stack that DealCards hands out. The state stays Started until TestIfWon finds the deal not won
// and moves it on to Playing.
void GameLogic::Redeal() {
    Reset();
    SetGameState(GameState::Started);
    if (ShareData::currentGame) {
        ShareData::currentGame->DealCards();
        ShareData::currentGame->Load();
    }
    EventManager::Instance().StartRoutine(PlayDealAudio());
    CheckForAutoCompleteButton();
}

// Clears the win flag, score, undo records and running moves, then rebuilds the deal stack from
// randoms. Leaves state, type, code and date alone. Without a current game or a deal stack it
// returns before placing any card.
void GameLogic::Reset() {
    isWin = false;
    if (ShareData::gameScore) ShareData::gameScore->Reset();
    if (ShareData::recordList) ShareData::recordList->Reset();
    if (ShareData::movingCards) ShareData::movingCards->Reset();
    DogGameDataManager::Instance().ResetOneCardGameTriggerDogGetPropertyNumber();
    // Moves still under way belong to the old table: they must not complete (and report) on the new one.
    for (Card* c : ShareData::cards)
        if (c) c->StopMoves();
    for (Stack* s : ShareData::stacks)
        if (s) s->Reset();
    auto* game = ShareData::currentGame.get();
    Stack* deal = game ? game->GetDealStack() : nullptr;
    if (!deal) return;
    // Adding in the order of randoms puts the first entry at the bottom and the last on top, where
    // dealing begins.
    for (const Card::Data& d : randoms) {
        Card* c = ShareData::CardAt(d.id);
        if (!c) continue;
        c->RemoveFromCurrentStack();
        deal->AddCard(c);
        c->FlipDown(false);
        deal->UpdateSpacing();
    }
    // Top card down: each goes first among its siblings, so the bottom card ends behind all others.
    const auto& list = deal->GetAllCards();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        (*it)->Show(true);
        (*it)->gameObject().SetAsFirstSibling();
    }
}

// Deals the same randoms again with the same type, code and draw mode. UnStart has no deal to
// repeat and in Started one is still being laid out, so only Playing and Complete get through. The
// food marks are chosen anew, so they may fall on other cards than before.
void GameLogic::ReplayGame() {
    if (state == GameState::UnStart || state == GameState::Started) return;
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    if (randoms.empty()) return;
    MyGameAnalytics::LogLevelReplay(static_cast<int>(gType), levelCode, diffculty);
    ChooseDogFood();
    StartDealAround();
    Redeal();
}

void GameLogic::StartDealAround() const {
    LogEventManager::Instance().GameScorePlayLogEventReset();
    auto& pet = DogGameDataManager::Instance();
    pet.SetIsShowUIContinueTheGame(true);
    // Winnable counts as classic here, as it does in NewGame.
    pet.SetIsContinueClassicGame(gType != GameType::Daily);
    pet.tobrinFoodDataController.ResetCurrCardGameDogFoodNumber();
    pet.tobrinFoodDataController.ResetIgnoreDogFoodNumber();
    if (auto* controller = TablePlayState::Current().gameController) controller->moveRecoveryZoneCombTime = 0;
}

// Does two jobs: it ends a won deal, and it moves a deal that is not won to Playing, from which
// point Save keeps the table. Once isWin is set, further calls return at once, so OnGameEnd does
// not run again until Reset or a load clears the flag.
void GameLogic::TestIfWon() {
    if (isWin) return;
    auto* game = ShareData::currentGame.get();
    if (!game || !game->WinTest()) {
        SetGameState(GameState::Playing);
        return;
    }
    isWin = true;
    SetGameState(GameState::Complete);
    // The stored state must change along with the live one: LoadLatelyGame restores a table only
    // when it finds Playing stored, so a won table is not brought back there.
    GameSaveHelper::SetGameState(static_cast<int>(GameState::Complete));
    if (ShareData::recordList) ShareData::recordList->Reset();
    game->OnGameEnd();
}

void GameLogic::SetGameState(GameState newState) {
    // An unchanged state posts no event, so repeated TestIfWon calls during play stay silent.
    if (newState == state) return;
    // Announced before it is stored, so handlers still read the old state.
    EventManager::Instance().PostMessageData(MsgType::Game_StateChange, newState);
    state = newState;
}

// Works out whether the rest of the deal can be finished automatically and announces the answer
// either way. With the auto-collection setting on, a yes starts the completion at once; otherwise
// the event carries true or false, so listeners also hear when the chance is gone.
bool GameLogic::CheckForAutoCompleteButton() {
    auto* game = ShareData::currentGame.get();
    auto* play = ShareData::autoComplete.get();
    const bool possible =
        game && !game->IsAutoPlay() && !isWin && game->AutoCompleteStartTest() && !(play && play->isRunning);
    if (play) play->showAutoButton = possible;
    if (possible && SettingManager::Instance().IsAutoCollection()) {
        // Set before the event goes out, so that its handlers already find the flag raised.
        TablePlayState::Current().isAutoComplete = true;
        EventManager::Instance().PostMessage(MsgType::Game_AutoComplete);
    } else {
        EventManager::Instance().PostMessageData(MsgType::Game_ShowAutoComplete, possible);
    }
    return possible;
}

std::vector<int> GameLogic::GetRandomCardIds() const {
    std::vector<int> ids;
    ids.reserve(randoms.size());
    for (const auto& d : randoms) ids.push_back(d.id);
    return ids;
}

}  // namespace Tervalo

namespace Tervalo {

using QVSdk::QVLog;
using QVSdk::QVPlayerPrefs;

namespace {

// The repeat rule compares row ids within one draw mode: the two tables number their rows independently.
std::string PreLevelNumKey(int drawMode) {
    return std::string(GameLogic::PreLevelNum) + "_" + std::to_string(drawMode);
}

// The layout a deal starts in, as the analytics report it; portrait before the table exists.
MyOrientation TableOrientation() {
    const GameController* controller = TablePlayState::Current().gameController;
    return controller && controller->IsLandscape() ? MyOrientation::Landscape : MyOrientation::Portrait;
}

}  // namespace

const char* GameTypeName(GameType type) {
    switch (type) {
        case GameType::Normal:
            return "Normal";
        case GameType::Daily:
            return "Daily";
        case GameType::Winnable:
            return "Winnable";
    }
    // Reached only by a number outside the enum that was cast to GameType; it is then logged as
    // Normal.
    return "Normal";
}

bool GameLogic::IsFullDeck(const std::vector<int>& ids) {
    if (ids.size() != 52) return false;
    std::vector<bool> seen(52, false);
    for (int id : ids) {
        // The range test must stand before the lookup: a negative id cast to size_t would index
        // far outside seen. With 52 ids, none out of range and none seen twice, each id must be
        // there once.
        if (id < 0 || id >= 52 || seen[static_cast<size_t>(id)]) return false;
        seen[static_cast<size_t>(id)] = true;
    }
    return true;
}

// Sets the draw mode, picks a deal and lays it out. When the pick is the row dealt last in this
// draw mode, it tries ChooseLevel once more, then GetEaseLevel, then a shuffled deck. Daily deals
// and rows asked for by id skip this repeat rule.
void GameLogic::NewGame(GameType gameType, GameDate gameDate, int levelId) {
    if (ShareData::currentGame && ShareData::currentGame->IsAutoPlay()) return;
    // Type and date are stored before ChooseLevel runs, because it reads date for the daily deal,
    // and ShouldRandomLevelCardIds reads gType.
    gType = gameType;
    date = gameDate;
    if (gameType == GameType::Daily) {
        diffculty = TablePlayState::Current().iChallenge;
    } else {
        diffculty = SettingManager::Instance().GetDifficulty();
        GameSaveHelper::SetGameDifficulty();
    }
    // Read now, since PrepareOrder overwrites this key with the new row. It must follow the choice
    // of draw mode, which is part of the key.
    const int previous = QVPlayerPrefs::GetInt(PreLevelNumKey(diffculty), 0);

    const bool classic = gameType == GameType::Normal || gameType == GameType::Winnable;
    auto& player = PlayerManager::Instance();
    if (classic && levelId == -1 && !player.IsPlayGuide() &&
        player.ClassicPlayTime <= GameAdHelper::defultRandomPlayTime)
        LogEventManager::Instance().FirstSixFramesStartLogEvent(PlayerManager::Instance().ClassicPlayTime);

    Choice choice = ChooseLevel(gameType, levelId);
    // Tells apart the two reasons for having no level, so the warning below names the right one.
    bool refused = false;
    // Captures choice by reference, so each call tests the current pick and not the first one.
    const auto repeats = [&] { return choice.level && choice.level->Id == previous; };
    if (gameType != GameType::Daily && levelId == -1 && repeats()) {
        QVLog::Debug("NewGame: deal " + std::to_string(previous) + " was the last one dealt, choosing again");
        choice = ChooseLevel(gameType, levelId);
        if (repeats()) {
            // The same row again (the fixed first-games row, or a single deal left): take one from the
            // random picker, else a shuffle. A winnable deal stays a catalogue deal, even a repeated one.
            Choice other{LevelManager::Instance().GetEaseLevel(diffculty), choice.needRandom};
            // With previous at 12 and both picks 12 as well, a third pick of 40 is dealt. If that
            // is 12 again or empty, Normal gets a shuffle while Winnable keeps row 12.
            if (other.level && other.level->Id != previous) {
                choice = other;
            } else if (gameType != GameType::Winnable) {
                choice.level.reset();
                refused = true;
            }
        }
    }
    if (choice.level) {
        PrepareOrder(*choice.level, choice.needRandom);
    } else {
        QVLog::Warning(refused ? "NewGame: the catalogue offers only the last deal, dealing a shuffled deck"
                               : "NewGame: no deal from the catalogue, dealing a shuffled deck");
        DealShuffle();
    }
    LayOutNewDeal();
}

// A named row beats every other rule, then comes the daily deal of the calendar day, then the
// guided and first games, then the general picker. Only that last case can ask for a shuffled row.
// An empty level is a valid answer, which NewGame turns into a shuffled deck.
GameLogic::Choice GameLogic::ChooseLevel(GameType gameType, int levelId) {
    auto& catalogue = LevelManager::Instance();
    Choice choice;
    if (levelId != -1) {
        choice.level = catalogue.GetLevelFromId(diffculty, levelId);
        return choice;
    }
    if (gameType == GameType::Daily) {
        choice.level = catalogue.Daily(diffculty, GameDates::Day(date));
        return choice;
    }
    if (gameType != GameType::Normal && gameType != GameType::Winnable) return choice;
    // For DIFFICULTY_1 the top-forty list is asked first, and the general picker steps in when it
    // offers nothing; the other draw mode uses the general picker directly.
    const auto firstGames = [&]() -> std::optional<Level> {
        if (diffculty != ShareData::DIFFICULTY_1) return catalogue.GetEaseLevel(diffculty);
        auto level = catalogue.GetTopFortyEaseLevelForID(ShareData::DIFFICULTY_1);
        return level ? level : catalogue.GetEaseLevel(ShareData::DIFFICULTY_1);
    };
    auto& player = PlayerManager::Instance();
    // The limit itself still counts as a first game: with a limit of 5, a ClassicPlayTime of 5
    // takes this branch and 6 does not.
    if (player.IsPlayGuide() || player.ClassicPlayTime <= GameAdHelper::defultRandomPlayTime) {
        choice.level = firstGames();
        return choice;
    }
    choice.level = catalogue.GetEaseLevel(diffculty);
    if (catalogue.GetIsRandom(diffculty)) choice.needRandom = ShouldRandomLevelCardIds();
    return choice;
}

// Fills randoms and levelCode from the chosen row. A row that gives no ids, throws
// invalid_argument or does not hold a full deck ends in DealShuffle, so the player still gets a
// deal.
void GameLogic::PrepareOrder(const Level& level, bool needRandom) {
    std::optional<std::vector<int>> ids;
    try {
        ids = level.GetCardIds();
    } catch (const std::invalid_argument&) {
        ids.reset();
    }
    if (!ids || !IsFullDeck(*ids)) {
        QVLog::Debug("NewGame randoms! level not found");
        DealShuffle();
    } else {
        for (int id : *ids) QVLog::Debug("level.ids===item==" + std::to_string(id));
        // Passing true makes GetCardDatas choose new food marks too; DealShuffle makes that call
        // itself, so both branches end with marks chosen.
        randoms = GetCardDatas(*ids, true, std::nullopt).value_or(std::vector<Card::Data>{});
        int code = level.Code;
        // Once its cards are shuffled, the deal no longer matches the row's catalogue code, so it
        // takes the code for shuffled decks.
        if (needRandom) {
            code = SHUFFLED_LEVEL_CODE;
            Randomize(randoms, random_);
        }
        levelCode = code;
        QVLog::Debug("NewGame level code:" + std::to_string(code) + " ,needRandom: " +
                     (needRandom ? "True" : "False") + " ,gameType: " + GameTypeName(gType));
    }
    // Stored even when the row was unusable and a shuffle was dealt in its place, so the next
    // NewGame in this draw mode also tries to avoid that row.
    QVPlayerPrefs::SetInt(PreLevelNum, level.Id);
    QVPlayerPrefs::SetInt(PreLevelNumKey(diffculty), level.Id);
}

void GameLogic::DealShuffle() {
    randoms = ShareData::GetCardDataList();
    Randomize(randoms, random_);
    levelCode = SHUFFLED_LEVEL_CODE;
    ChooseDogFood();
}

// Last step shared by NewDeal and NewGame. Both must have set randoms, type, code and draw mode by
// now: the analytics call reports the last three, and Redeal places the cards from randoms.
void GameLogic::LayOutNewDeal() {
    MyGameAnalytics::LogLevelStart(static_cast<int>(gType), levelCode, diffculty, TableOrientation());
    Redeal();
    StartDealAround();
    TablePlayState::Current().isCardMoving = false;
    if (ShareData::currentGame) ShareData::currentGame->isShowedUndoPop = false;
}

// Clearing first keeps marks of the previous deal from staying among the new ones.
void GameLogic::ChooseDogFood() {
    DogFood().ClearCardGameDogFood(ShareData::cards);
    DogFood().NewGameSetCardDogFood(ShareData::cards);
}

// Goes by gType, so the caller must have stored the type first. The draw lies from 0 up to but not
// including 1: a rate of 0.8 lets about one deal in five through, and a rate of 1 lets none.
// PlayTime must also be above its limit.
bool GameLogic::ShouldRandomLevelCardIds(GameType /*gameType*/, int /*gameDiff*/) {
    if (gType != GameType::Normal) return false;
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    const double x = draw(random_);
    return x > GameAdHelper::GetWinningDealRate() &&
           PlayerManager::Instance().PlayTime > GameAdHelper::RandomDealPlayTimes();
}

// Seeds a generator of its own, so SetRandomSeed has no effect on this overload.
void GameLogic::Randomize(std::vector<Card::Data>& order) {
    std::mt19937 rng{std::random_device{}()};
    Randomize(order, rng);
}

// Fills the order from the end. With 52 cards, place 51 gets any card, then places 50 down to 1
// each take one from those not yet placed, redrawing while it shares rank or color with the card
// just fixed above it. Place 0 gets what is left.
void GameLogic::Randomize(std::vector<Card::Data>& order, std::mt19937& rng) {
    const size_t n = order.size();
    // Below two entries there is nothing to swap, and n - 1 or n - 2 would wrap around to a huge
    // size_t.
    if (n < 2) return;
    const auto uniform = [&](size_t hi) { return std::uniform_int_distribution<size_t>(0, hi)(rng); };
    std::swap(order[uniform(n - 1)], order[n - 1]);
    for (size_t i = n - 2; i >= 1; --i) {
        size_t b = uniform(i);
        // Counting starts at 1 for the draw above, so at most nine more follow. The tenth is taken
        // even if it matches, which keeps the loop finite when only matching cards are left.
        for (int draws = 1;
             draws < 10 && (order[b].rank == order[i + 1].rank || order[b].color == order[i + 1].color);
             ++draws)
            b = uniform(i);
        std::swap(order[i], order[b]);
    }
}

// Besides returning the card data, this changes the marks on the cards themselves. States go by
// position, not by card id: states[k] belongs to cardIds[k]. 1 sets the food mark, 2 marks it as
// already collected, and any other value or a position past the end of the list clears it.
std::optional<std::vector<Card::Data>> GameLogic::GetCardDatas(
    const std::vector<int>& cardIds, bool isNewGame, const std::optional<std::vector<int>>& states) {
    if (cardIds.empty()) return std::nullopt;
    const bool useStates = !isNewGame && states && !states->empty();
    std::vector<Card::Data> out;
    out.reserve(cardIds.size());
    for (size_t k = 0; k < cardIds.size(); ++k) {
        Card* card = ShareData::CardAt(cardIds[k]);
        if (!card) continue;
        out.push_back(card->GetData());
        const int mark = useStates && k < states->size() ? (*states)[k] : 0;
        if (mark == 1) {
            card->SetCardDogFood();
        } else if (mark == 2) {
            card->SetCardDogFoodAlreadyGeted();
        } else {
            card->ResetCardDogFood();
        }
    }
    // Has to follow the loop, which clears every listed card's mark in a new game and would wipe
    // marks chosen earlier.
    if (isNewGame) ChooseDogFood();
    return out;
}

std::vector<int> GameLogic::GetRandomCardDogFoodStates() const {
    std::vector<int> states;
    states.reserve(randoms.size());
    for (const auto& d : randoms) {
        const Card* c = ShareData::CardAt(d.id);
        // A missing card yields 0 and is not skipped, so the list keeps the positions that
        // GetCardDatas matches on when restoring.
        states.push_back(c ? c->GetCardDogFoodState() : 0);
    }
    return states;
}

void GameLogic::Save() {
    // This save covers any that was due, so SaveDueTable does not write the same table again.
    saveDue = false;
    auto& pet = DogGameDataManager::Instance();
    if (state != GameState::Playing) {
        // Nothing of a deal being laid out or already won is kept; its collected food goes too.
        pet.Save(true);
        return;
    }
    GameSaveHelper::SetGameState(static_cast<int>(GameState::Playing));
    // Set before the record's write, whose flush then keeps it with the record.
    if (gType == GameType::Daily) pet.SavaDailyDiffculty(diffculty);
    GameSaveHelper::SaveGame();
    pet.Save(false);
}

void GameLogic::SaveDueTable() {
    if (!saveDue) return;
    // Cleared before the state is looked at, so a save that falls due outside play is dropped and
    // not put off.
    saveDue = false;
    if (state != GameState::Playing || isWin) return;
    // The deal's first save stored the state and the daily draw count; a move changes only the record,
    // whose write flushes once.
    if (GameSaveHelper::GetGameState() != static_cast<int>(GameState::Playing)) {
        Save();
        return;
    }
    GameSaveHelper::SaveGame(false);
}

// Replaces the live table with the stored one. The table stays untouched until the record has
// passed its checks. The stored state is not applied here: the callers do that through
// SetGameState afterwards.
bool GameLogic::Load() {
    std::string damage;
    auto data = GameSaveData::Load(damage);
    if (!data) {
        // Empty damage means there is simply no record, which is neither logged nor discarded.
        if (!damage.empty()) Discard(damage);
        return false;
    }
    int64_t elapsed = 0;
    const std::string& t = data->time;
    // The text must be a number to its last character: "125" gives 125, while "12:05" stops at the
    // colon and counts as 0. Empty or too large a text leaves elapsed at its starting 0.
    if (std::from_chars(t.data(), t.data() + t.size(), elapsed).ptr != t.data() + t.size()) elapsed = 0;
    if (ShareData::movingCards) ShareData::movingCards->Reset();
    // Running moves are ended before the restore, so that none lands later on a card that has just
    // been put in place.
    for (Card* c : ShareData::cards) c->FinishMoves();
    // These loops index by card id and pile number and rely on the record check having accepted
    // exactly 52 card states and 15 piles.
    for (size_t id = 0; id < ShareData::cards.size(); ++id) ShareData::cards[id]->Load(data->cardState[id]);
    for (size_t id = 0; id < ShareData::stacks.size(); ++id) ShareData::stacks[id]->Load(data->stacks[id]);
    if (ShareData::recordList) ShareData::recordList->Load(data->records);
    isWin = data->isWin;
    date = data->date;
    gType = data->type;
    levelCode = data->levelCode;
    randoms =
        GetCardDatas(data->randomCards, false, data->cardDogFoodStates).value_or(std::vector<Card::Data>{});
    // The record does not hold the draw mode, so it is read separately from GameSaveHelper.
    diffculty = GameSaveHelper::GetGameDifficulty();
    if (auto* score = ShareData::gameScore.get()) {
        score->Reset();
        score->Init(data->score, data->step, elapsed);
        // Cards already on a foundation have earned their points in this deal.
        for (int f = rules::kFirstFoundation; f <= rules::kLastFoundation; ++f)
            for (const Card* c : ShareData::StackAt(f)->GetAllCards()) score->AddScoreCard(0, *c);
    }
    return true;
}

// Record and stored state go together: if Playing stayed behind without a record, LoadLatelyGame
// would look for a table again.
void GameLogic::Discard(const std::string& why) {
    QVLog::Error(std::string(GameSaveData::Tag) + "the unfinished game cannot be restored (" + why +
                 "); starting a clean game");
    GameSaveData::Delete();
    GameSaveHelper::SetGameState(static_cast<int>(GameState::UnStart));
}

// Each list in memory is replaced only by a stored list with entries, so an empty or absent one
// cannot wipe it.
void GameLogic::RestoreBestTen() {
    const auto lists = GameScoreTime::Load();
    if (!lists) return;
    if (lists->scroeTimes_1 && !lists->scroeTimes_1->empty())
        ShareData::allOneScoreTimeArr = lists->scroeTimes_1;
    if (lists->scroeTimes_3 && !lists->scroeTimes_3->empty())
        ShareData::allThreeScoreTimeArr = lists->scroeTimes_3;
}

// Only a stored Playing leads to a restore; Complete, Started and any unknown number are treated
// as UnStart. A failed restore ends in UnStart as well.
void GameLogic::LoadLatelyGame() {
    GameState stored = GameSaveHelper::GetGameState() == static_cast<int>(GameState::Playing)
                           ? GameState::Playing
                           : GameState::UnStart;
    if (stored == GameState::Playing) {
        // Asked before Load, which deletes the keys of a damaged record. Asked afterwards, the
        // answer would be no and the same loss would be logged a second time.
        const bool hadRecord = QVPlayerPrefs::HasKey(PrefsKey::GameData_Stacks) ||
                               QVPlayerPrefs::HasKey(PrefsKey::GameData_CardState) ||
                               QVPlayerPrefs::HasKey(PrefsKey::GameData_RandomCards);
        if (Load()) {
            CheckForAutoCompleteButton();
        } else {
            // A Playing state without a table to show would leave the player on empty piles.
            if (!hadRecord) Discard("the stored state is Playing but no record is stored");
            stored = GameState::UnStart;
        }
    }
    RestoreBestTen();
    // Comes last, so listeners hear of the state when the table and the best lists are already in
    // place.
    SetGameState(stored);
}

// Unlike LoadLatelyGame, this tries the record whatever the stored state is, so a stored Complete
// can be shown again.
void GameLogic::ReLoadGame() {
    if (auto* controller = TablePlayState::Current().gameController)
        for (Card* c : ShareData::cards) {
            c->SetParent(&controller->gameObject(), false);
            c->Show(false);
        }
    if (Load()) CheckForAutoCompleteButton();
    RestoreBestTen();
    // Read after Load on purpose: a damaged record makes Load store UnStart, and that is the value
    // to take over.
    SetGameState(GameSaveHelper::GetGameState() == static_cast<int>(GameState::Complete) ? GameState::Complete
                 : GameSaveHelper::GetGameState() == static_cast<int>(GameState::Playing)
                     ? GameState::Playing
                     : GameState::UnStart);
}

void GameLogic::SaveScoreTime() {
    GameSaveHelper::SaveScoreTime();
}

platform::Routine GameLogic::PlayDealAudio() {
    co_await platform::WaitSeconds{0.1};
    for (int i = 0; i < 3; ++i) {
        SoundManager::Instance().PlaySound(SoundRes::new_deal);
        co_await platform::WaitSeconds{0.3};
    }
}

}  // namespace Tervalo
