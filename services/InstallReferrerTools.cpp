/*
 * Fetches the campaign text from the Android helper, logs a decoded copy and turns the raw text
 * into key=value pairs. Parse relies on Split to cut the text and on PercentDecode for each side,
 * so separators are found before the sides are decoded.
 */
#include "services/InstallReferrerTools.h"

#include <vector>

#include "foundation/QVLog.h"
#include "services/ServicesSim.h"
#include "services/sim/SimInstallReferrer.h"

namespace Tervalo {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The parts are views into text, so the caller must keep that text alive. There is one part more
// than there are separators: "a&&b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t cut; (cut = text.find(at, start)) != std::string_view::npos; start = cut + 1)
        parts.push_back(text.substr(start, cut - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

SimInstallReferrer* InstallReferrerTools::InstallReferrerToolsClass() {
    return ServicesSim::Get().IsAndroid() ? &SimInstallReferrer::Instance() : nullptr;
}

std::optional<InstallReferrerTools::Referrer> InstallReferrerTools::GetInstallReferrer() {
    auto* helper = InstallReferrerToolsClass();
    if (!helper) return std::nullopt;
    const std::string text = helper->GetCampaign();
    if (text.empty()) return std::nullopt;
    // Decoding comes before Printable, since "%0A" turns into a line end only once decoded. Parse
    // still gets the raw text, because an encoded "&" must not split a value.
    QVSdk::QVLog::Debug("decodedReferrer: " + Printable(PercentDecode(text)));
    return Parse(text);
}

InstallReferrerTools::Referrer InstallReferrerTools::Parse(std::string_view text) {
    std::string whole(text);
    // "a%3D1%26b%3D2" has no "=" and becomes "a=1&b=2" here, ready to be split.
    if (whole.find('=') == std::string::npos) whole = PercentDecode(whole);
    Referrer pairs;
    for (const auto piece : Split(whole, '&')) {
        if (piece.empty()) continue;
        const auto sides = Split(piece, '=');
        // "a=1=2" gives three sides and "a=" an empty one, so both are skipped.
        if (sides.size() != 2 || sides[0].empty() || sides[1].empty()) continue;
        pairs.emplace(PercentDecode(sides[0]), PercentDecode(sides[1]));
    }
    return pairs;
}

std::string InstallReferrerTools::PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes first so that a text ending in "%" or "%4" is not read past its
        // end.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Together with the loop's own step this passes all three characters, so decoded
            // output is not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string InstallReferrerTools::Printable(std::string_view text) {
    std::string out(text);
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and turn
    // into "?", spoiling UTF-8 text.
    for (auto& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool InstallReferrerTools::IsChannelName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace Tervalo
