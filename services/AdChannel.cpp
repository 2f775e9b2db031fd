/*
 * Fills a channel record with the fixed local key names, keeping the caller's channel name beside
 * them.
 */
#include "services/AdChannel.h"

namespace Tervalo {

AdChannel AdChannel::LocalChannel(const std::string& channel) {
    AdChannel record;
    record.channel = channel;
    record.SetLocalKey();
    return record;
}

void AdChannel::SetLocalKey() {
    placementsKey = "placements";
    adconfigKey = "adconfig";
    gaKey = "ga";
}

}  // namespace Tervalo
