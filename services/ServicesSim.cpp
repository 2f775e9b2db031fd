#include "services/ServicesSim.h"

#include <fstream>
#include <sstream>

#include "foundation/QVLog.h"
#include "platform/host/Host.h"
#include "platform/json/Json.h"
#include "platform/prefs/PrefStore.h"

namespace Tervalo {
namespace {

std::optional<ServicesSim>& Current() {
    static std::optional<ServicesSim> sim;
    return sim;
}

std::array<int, 3> ReadPacing(const platform::Json& j) {
    if (!j.is_array() || j.size() != 3) throw platform::JsonError("a pacing list has three numbers");
    return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
}

ServicesSim Parse(const std::string& text) {
    const platform::Json j = platform::Json::parse(text);
    if (!j.is_object()) throw platform::JsonError("not an object");
    ServicesSim sim;
    if (auto it = j.find("remote"); it != j.end()) {
        if (!it->is_object()) throw platform::JsonError("\"remote\" is not an object");
        for (auto& [key, value] : it->items()) sim.remote[key] = value.get<std::string>();
    }
    if (auto it = j.find("startupDelay"); it != j.end()) sim.startupDelay = it->get<double>();
    if (sim.startupDelay < 0) throw platform::JsonError("\"startupDelay\" is negative");
    if (auto it = j.find("analytics"); it != j.end()) sim.analytics = it->get<bool>();
    if (auto it = j.find("video"); it != j.end()) {
        if (!it->is_object()) throw platform::JsonError("\"video\" is not an object");
        sim.videoReady = it->value("ready", true);
        sim.videoRewarded = it->value("rewarded", true);
    }
    if (auto it = j.find("adConfig"); it != j.end()) {
        if (!it->is_object()) throw platform::JsonError("\"adConfig\" is not an object");
        ServicesSim::AdConfig config;
        config.show_interstitial_after_play = it->value("show_interstitial_after_play", 2);
        config.show_banner_after_playeGame = it->value("show_banner_after_playeGame", 1);
        config.banner_ad_type = it->value("banner_ad_type", 0);
        if (auto p = it->find("ad_banner_click"); p != it->end()) config.ad_banner_click = ReadPacing(*p);
        if (auto p = it->find("ad_interstitial_click"); p != it->end())
            config.ad_interstitial_click = ReadPacing(*p);
        sim.adConfig = config;
    }
    return sim;
}

}  // namespace

std::filesystem::path ServicesSim::DataFolder() {
    if (auto* host = platform::Host::Current()) return host->options().dataDir;
    return platform::PrefStore::Instance().file().parent_path();
}

const ServicesSim& ServicesSim::Get() {
    if (!Current()) Reload();
    return *Current();
}

void ServicesSim::Reload() {
    Current() = ServicesSim{};
    const auto folder = DataFolder();
    if (folder.empty()) return;
    const auto path = folder / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        if (!in) throw platform::JsonError("cannot be read");
        Current() = Parse(text.str());
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error(std::string(kFileName) +
                            " unreadable, simulated services use their defaults: " + e.what());
    }
}

}  // namespace Tervalo
