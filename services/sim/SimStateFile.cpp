/*
 * Keeps one JSON object on disk in which each service has a member. Read and Write both go through
 * ReadWhole, which takes a missing path or file as an empty object and throws on content it cannot
 * use; Read lets that exception out, while Write catches it and starts from an empty object.
 */
#include "services/sim/SimStateFile.h"

#include <fstream>
#include <sstream>

#include "platform/prefs/AtomicFile.h"
#include "services/ServicesSim.h"

namespace Tervalo {
namespace {

platform::Json ReadWhole(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code passed in, a failed check yields false instead of throwing, so it counts
    // as no file.
    if (path.empty() || !std::filesystem::exists(path, ec)) return platform::Json::object();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw platform::JsonError("cannot be read");
    auto j = platform::Json::parse(text.str());
    if (!j.is_object()) throw platform::JsonError("not an object");
    return j;
}

}  // namespace

std::filesystem::path SimStateFile::Path() {
    const auto folder = ServicesSim::DataFolder();
    return folder.empty() ? folder : folder / kFileName;
}

platform::Json SimStateFile::Read(const std::string& member) {
    const auto whole = ReadWhole(Path());
    const auto it = whole.find(member);
    return it == whole.end() ? platform::Json() : *it;
}

bool SimStateFile::Write(const std::string& member, platform::Json value, std::string& error) {
    const auto path = Path();
    // Without a data folder nothing is stored, yet the caller is told of success.
    if (path.empty()) return true;
    platform::Json whole = platform::Json::object();
    try {
        whole = ReadWhole(path);
    } catch (const std::exception&) {
        // The owner of each member has said so when it read it; what is written now is all that is known.
    }
    whole[member] = std::move(value);
    return platform::WriteFileAtomically(path, whole.dump(1), error);
}

}  // namespace Tervalo
