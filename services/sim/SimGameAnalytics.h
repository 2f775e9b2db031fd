#pragma once
#include <string>

namespace Tervalo {

// Our stand-in for the game-analytics SDK's start-up. The secret key stays in memory: the journal tells
// only whether one was given.
class SimGameAnalytics {
public:
    static SimGameAnalytics& Instance();

    void Initialize(const std::string& gameKey, const std::string& secretKey);

    bool initialized() const { return initialized_; }
    const std::string& gameKey() const { return gameKey_; }
    bool hasSecret() const { return !secretKey_.empty(); }
    void ResetForTests() { *this = SimGameAnalytics{}; }

private:
    bool initialized_ = false;
    std::string gameKey_;
    std::string secretKey_;
};

}  // namespace Tervalo
