#pragma once
#include <string_view>

#include "foundation/PrefsKeyList.h"

namespace Tervalo {

// The names under which the game keeps its state in the preference store. Each value is its field name
// except Scroe_seven_1, Scroe_seven_3 and CurrentObjs_scene: the stored texts are what players' saved data
// is filed under, so they never change, odd spellings included.
class PrefsKey {
public:
#define KLONDIKE_PREFS_KEY_FIELD(field, text) static constexpr std::string_view field = text;
    KLONDIKE_PREFS_KEYS(KLONDIKE_PREFS_KEY_FIELD)
#undef KLONDIKE_PREFS_KEY_FIELD
};

}  // namespace Tervalo
