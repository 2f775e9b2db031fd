/*
 * Keeps the score, move count and seconds of a deal, and remembers which cards have already earned
 * their foundation points. AddScoreCard asks that list before paying, and GetSaveData and LoadData
 * carry it through JSON so that a restored deal does not pay twice.
 */
#include "cardtable/GameScore.h"

#include <algorithm>
#include <cstdio>

#include "cardtable/CardGame.h"
#include "cardtable/ShareData.h"
#include "foundation/QVLog.h"
#include "platform/json/Json.h"
#include "services/LogEventManager.h"

namespace Tervalo {

void GameScore::Reset() {
    lisCards.emplace();
    time = 0;
    score = START_SCORE;
    step = 0;
}

// Leaves the list of earned cards alone, unlike Reset and LoadData, which start a new one.
void GameScore::Init(int newScore, int newStep, int64_t newTime) {
    score = newScore;
    step = newStep;
    time = newTime;
}

void GameScore::AddScore(int num) {
    // A penalty stops at 0: score 5 with num -15 gives 0, not -10.
    score = std::max(0, score + num);
    QVSdk::QVLog::Debug("==AddScore=num==" + std::to_string(num));
    if (num > 0) LogEventManager::Instance().GameScorePlayLogEvent(score);
}

bool GameScore::HasEarned(const Card& card) const {
    if (!lisCards) return false;
    return std::any_of(lisCards->begin(), lisCards->end(),
                       [&](const Earned& e) { return e.color == card.Color && e.rank == card.Rank; });
}

void GameScore::AddScoreCard(int num, const Card& addCard) {
    // A card that returns to a foundation changes nothing, neither score nor list, and is not
    // reported.
    if (HasEarned(addCard)) return;
    if (!lisCards) lisCards.emplace();
    lisCards->push_back({addCard.Color, addCard.Rank});
    score = std::max(0, score + num);
    QVSdk::QVLog::Debug("===num==" + std::to_string(num) + "====score==" + std::to_string(score));
    if (num > 0) LogEventManager::Instance().GameScorePlayLogEvent(score);
}

void GameScore::Undo() {
    const int cost = ShareData::currentGame ? ShareData::currentGame->UndoCostScore() : 0;
    score = cost < score ? score - cost : 0;
    // Taking a move back counts as a move itself, so step grows.
    ++step;
}

void GameScore::ReduceScore(int value) {
    score = value < score ? score - value : 0;
}

std::string GameScore::TimeString() const {
    const int64_t t = std::max<int64_t>(0, time);
    char buf[32];
    // Hours appear from 3600 seconds on: 3599 gives "59:59" and 3661 gives "01:01:01".
    if (t < 3600) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(t / 60),
                      static_cast<long long>(t % 60));
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                      static_cast<long long>(t / 60 % 60), static_cast<long long>(t % 60));
    }
    return buf;
}

std::string GameScore::GetSaveData() const {
    platform::Json j;
    j["score"] = score;
    j["step"] = step;
    j["time"] = time;
    auto earned = platform::Json::array();
    if (lisCards)
        for (auto& e : *lisCards) earned.push_back({e.color, e.rank});
    j["cards"] = earned;
    return j.dump();
}

void GameScore::LoadData(const std::string& json) {
    const auto j = platform::Json::parse(json);
    score = std::max(0, j.at("score").get<int>());
    step = j.at("step").get<int>();
    time = j.at("time").get<int64_t>();
    lisCards.emplace();
    // Each entry is read by position, colour first and rank second, matching the order GetSaveData
    // writes.
    for (auto& e : j.at("cards")) lisCards->push_back({e.at(0).get<int>(), e.at(1).get<int>()});
}

}  // namespace Tervalo
