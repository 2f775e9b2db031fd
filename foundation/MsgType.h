#pragma once
#include <string_view>

#include "foundation/MsgTypeList.h"

namespace Tervalo {

// The names posted on the message bus. Each value is its field name except UI_Menu_RefreshAddPropertyData,
// UI_Menu_AddMagicNumberAfertGameingUseMagicEvent and UI_Top_RefreshPropertyAndFoodNumberSlider, whose posted
// texts differ; senders and handlers both go through the field, so they always meet.
class MsgType {
public:
#define KLONDIKE_MSG_TYPE_FIELD(field, text) static constexpr std::string_view field = text;
    KLONDIKE_MSG_TYPES(KLONDIKE_MSG_TYPE_FIELD)
#undef KLONDIKE_MSG_TYPE_FIELD
};

}  // namespace Tervalo
