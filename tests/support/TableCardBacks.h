#pragma once
#include <string>

#include "cardtable/Card.h"
#include "cardtable/ShareData.h"
#include "platform/ui/Sprite.h"

namespace testsupport {

// The back picture of every table card, or the first one that differs.
inline std::string BackOfEveryCard() {
    std::string first;
    for (Tervalo::Card* card : Tervalo::ShareData::cards) {
        auto sprite = card ? card->GetCardBackSprite() : nullptr;
        const std::string name = sprite ? sprite->name() : "(none)";
        if (first.empty()) first = name;
        if (name != first) return "mixed: " + first + " and " + name;
    }
    return first;
}

}  // namespace testsupport
