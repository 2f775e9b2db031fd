#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tervalo {

class SimInstallReferrer;

// The store's install referrer as key=value pairs. A referrer is outside input: its pairs go to the log
// only, and the channel taken from it is checked before it names anything.
class InstallReferrerTools {
public:
    using Referrer = std::map<std::string, std::string>;

    // The phone app's install-referrer helper; none off Android.
    static SimInstallReferrer* InstallReferrerToolsClass();
    // The referrer's pairs; none off Android or while the referrer is empty.
    static std::optional<Referrer> GetInstallReferrer();

    // A referrer text into its pairs. A text with no "=" of its own came encoded as a whole and is decoded
    // once first. Each "&" piece must split at "=" into two non-empty sides, which are then decoded, so an
    // encoded "&" or "=" stays inside its value; other pieces are skipped, and the first of a repeated key
    // wins.
    static Referrer Parse(std::string_view text);
    // "%41" -> "A"; a "%" without two hex digits stays as it is.
    static std::string PercentDecode(std::string_view text);
    // The text for a log line: control characters (a decoded line end could forge a line) become "?".
    static std::string Printable(std::string_view text);
    // A channel name: 1 to 64 letters, digits, "_", "-" or ".".
    static bool IsChannelName(std::string_view name);
};

}  // namespace Tervalo
