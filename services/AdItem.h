#pragma once
#include <functional>
#include <memory>

#include "services/AdType.h"

namespace Tervalo {

class AdItem;

// The channel's reports to the ad manager.
using AdEventCallback = std::function<void(AdItem&, AdEvent)>;
// The game's action for an earned reward, given for one show.
using AdRewardVideoCallback = std::function<void()>;
using AdRewardInterstitialCallback = std::function<void()>;
// Makes the channel of an ad type, or none for a type the game has no channel for.
using AdItemCreateCallback = std::function<std::unique_ptr<AdItem>(AdType)>;

// One ad channel: one object per network of the ad strategy.
class AdItem {
public:
    virtual ~AdItem() = default;
    AdType ItemType() const { return itemType; }

protected:
    AdType itemType = AdType::undefine;
};

}  // namespace Tervalo
