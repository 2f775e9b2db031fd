/*
 * Holds one replaceable provider function and falls back to in-memory defaults while there is
 * none. Current asks the provider anew at each call, so a reference kept across a call to Provide
 * may still point at the former provider's settings.
 */
#include "foundation/PlayerSettings.h"

#include <utility>

#include "foundation/QVLog.h"

namespace Tervalo {
namespace {
class DefaultSettings final : public PlayerSettings {
public:
    bool IsPlaySound() override { return true; }
    bool IsMuiscOn() override { return true; }
    std::string GetLanguage() override { return language_; }
    void SetLanguage(const std::string& language) override { language_ = language; }

private:
    std::string language_;
};

PlayerSettings::Provider& Slot() {
    static PlayerSettings::Provider provider;
    return provider;
}
}  // namespace

PlayerSettings::Provider PlayerSettings::Provide(Provider provider) {
    return std::exchange(Slot(), std::move(provider));
}

PlayerSettings& PlayerSettings::Current() {
    // An empty std::function tests false, so providing an empty one brings the defaults back.
    if (auto& provider = Slot()) return provider();
    static DefaultSettings defaults;
    static bool warned = false;
    if (!warned) {
        warned = true;
        QVSdk::QVLog::Warning("no settings model provided; using default settings");
    }
    return defaults;
}

}  // namespace Tervalo
