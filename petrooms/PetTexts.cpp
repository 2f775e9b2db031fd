/*
 * Fills markers in texts and looks up item texts without letting a failed lookup throw.
 */
#include "petrooms/PetTexts.h"

#include <exception>

#include "foundation/I18NManager.h"
#include "foundation/QVLog.h"

namespace Tervalo::PetTexts {

std::string Replace(std::string text, std::string_view marker, std::string_view value) {
    // An empty marker is found at every position, so the loop below would never end.
    if (marker.empty()) return text;
    // The search goes on behind the inserted value, so a value that contains the marker is not
    // replaced again.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

std::string LocalizeItem(std::string_view key) {
    try {
        return I18NManager::Instance().Localize(key);
    } catch (const std::exception& e) {
        QVSdk::QVLog::Error("no text for the key \"" + std::string(key) + "\": " + e.what());
        return {};
    }
}

}  // namespace Tervalo::PetTexts
