/*
 * Fills an SdkConfig from JSON, either from three separate remote texts or from one packaged text.
 * GetRemote collects the remote texts and hands them to Set, which parses each on its own, so one
 * bad text costs only its own part. GetLocal parses a single text, so a parse failure there
 * empties all three parts. Both parse into locals and assign the members last, and both pass the
 * ad configuration through Checked.
 */
#include "services/SdkConfig.h"

#include "foundation/QVJsonTools.h"
#include "foundation/QVLog.h"
#include "services/AdTools.h"
#include "services/RemoteConfigManager.h"

namespace Tervalo {
namespace {

using QVSdk::QVLog;

void Unreadable(std::string_view what, std::string_view source) {
    QVLog::Error("SdkConfig: " + std::string(what) + " \"" + std::string(source) +
                 "\" is not valid JSON; ignored");
}

// An ad configuration whose ad types cannot all be read is a configuration error, so it counts as none
// here rather than failing the first ad look-up later.
std::optional<AdConfig> Checked(AdConfig config, std::string_view source) {
    // Called only for the exception it may throw; the list itself is dropped.
    try {
        config.GetAdTypeList();
    } catch (const std::exception&) {
        QVLog::Error("SdkConfig: the ad configuration of \"" + std::string(source) +
                     "\" names an unknown ad type; ignored");
        return std::nullopt;
    }
    return config;
}

}  // namespace

// The channel member is declared before adChannel and so is initialised first, while c still holds
// its text. Declaring them the other way round would read c.channel after the move.
SdkConfig::SdkConfig(AdChannel c) : channel(c.channel), adChannel(std::move(c)) {}

// Missing game-analytics keys do not make a configuration invalid.
bool SdkConfig::IsValid() const {
    return !placements.empty() && adConfig && !adConfig->ad_strategy.empty();
}

void SdkConfig::GetRemote() {
    QVLog::Info("GetRemote : ");
    QVLog::Info("adPlacementKey : " + adChannel.placementsKey + ", adCongfigKey : " + adChannel.adconfigKey +
                ", gaKey : " + adChannel.gaKey);
    auto& remote = RemoteConfigManager::Instance();
    Texts texts;
    // Without a provider these are nullopt, and for a key without a value they are empty text. Set
    // treats both as not given.
    texts.placements = remote.StringValue(adChannel.placementsKey);
    texts.adConfig = remote.StringValue(adChannel.adconfigKey);
    texts.ga = remote.StringValue(adChannel.gaKey);
    Set(texts);
}

void SdkConfig::Set(const Texts& texts) {
    QVLog::Info("adPlacemenJson : " + texts.placements.value_or(""));
    QVLog::Info("adCongfigJson : " + texts.adConfig.value_or(""));
    // The game-analytics text holds its secret key: it is never written to the log.
    const auto given = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    // Starts empty, so a missing or unreadable text clears the former placements instead of
    // keeping them.
    std::vector<AdPlacement> list;
    if (given(texts.placements)) {
        try {
            list = QVSdk::QVJsonTools::ArrayFromJson<AdPlacement>(
                QVSdk::QVJsonTools::FixJson(*texts.placements));
        } catch (const std::exception&) {
            Unreadable("the placements of", adChannel.placementsKey);
        }
    }
    std::optional<AdConfig> config;
    if (given(texts.adConfig)) {
        try {
            // Broken JSON throws and is reported below; an unknown ad type is reported inside
            // Checked, which returns nullopt. Either way there is one error line.
            config = Checked(QVSdk::QVJsonTools::FromJson<AdConfig>(*texts.adConfig), adChannel.adconfigKey);
        } catch (const std::exception&) {
            Unreadable("the ad configuration of", adChannel.adconfigKey);
        }
    }
    std::optional<GaConfig> keys;
    if (given(texts.ga)) {
        try {
            keys = QVSdk::QVJsonTools::FromJson<GaConfig>(*texts.ga);
        } catch (const std::exception&) {
            Unreadable("the game-analytics keys of", adChannel.gaKey);
        }
    }
    channel = adChannel.channel;
    placements = std::move(list);
    adConfig = std::move(config);
    ga = std::move(keys);
}

void SdkConfig::GetLocal(std::string_view text, std::string_view source) {
    // The packaged text holds the game-analytics secret key: it is never written to the log.
    QVLog::Info("GetLocal : ");
    LocalAd local;
    bool read = true;
    try {
        local = QVSdk::QVJsonTools::FromJson<LocalAd>(text);
    } catch (const std::exception&) {
        Unreadable("the packaged configuration", source);
        read = false;
    }
    channel = adChannel.channel;
    placements = read ? std::move(local.placements) : std::vector<AdPlacement>{};
    // Checked may reject the ad configuration alone; the placements and keys of the same text
    // still count.
    adConfig = read ? Checked(std::move(local.adconfig), source) : std::nullopt;
    // LocalAd holds its keys as a plain GaConfig, so an empty game_key is the sign that none were
    // given and becomes nullopt here.
    ga = read && !local.ga.game_key.empty() ? std::optional<GaConfig>(std::move(local.ga)) : std::nullopt;
    QVLog::Info("GetLocal adConfig: " + (adConfig ? adConfig->ToString() : std::string()));
}

}  // namespace Tervalo
