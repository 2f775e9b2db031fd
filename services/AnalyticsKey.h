#pragma once
#include <string_view>

#include "services/AnalyticsKeyList.h"

namespace Tervalo {

// The game's fixed analytics event names (and a few name pieces). Each text is its field name except where
// the list gives another: those are the names the analytics reports are filed under, odd spellings included.
class AnalyticsKey {
public:
#define KLONDIKE_ANALYTICS_KEY_FIELD(field, text) static constexpr std::string_view field = text;
    KLONDIKE_ANALYTICS_KEYS(KLONDIKE_ANALYTICS_KEY_FIELD)
#undef KLONDIKE_ANALYTICS_KEY_FIELD
};

}  // namespace Tervalo
