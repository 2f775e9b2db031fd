#pragma once
#include <filesystem>
#include <string>

#include "platform/json/Json.h"

namespace Tervalo {

// "services-state.json" in the data folder: what the simulated services keep on the device between runs,
// as the real SDKs keep it in their own storage. One member per service ("remoteConfig", "consent"); each
// service reads and replaces only its own, so one never drops another's.
class SimStateFile {
public:
    static constexpr const char* kFileName = "services-state.json";

    // Empty when there is no data folder.
    static std::filesystem::path Path();
    // The service's member; null when the file or the member is absent. Throws platform::JsonError when the
    // file cannot be read or is no JSON object.
    static platform::Json Read(const std::string& member);
    // Replaces the member and keeps the others (an unreadable file is replaced whole); written atomically.
    // False with the reason when it cannot be written.
    static bool Write(const std::string& member, platform::Json value, std::string& error);
};

}  // namespace Tervalo
