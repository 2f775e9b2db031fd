/*
 * Gives the ad code its log line, parses type names, draws a channel at random by weight and turns
 * the game's clock into Unix seconds. The three format draws differ in the rate field they pass to
 * HitAd, and they take their random number from Draw; HitAd and the two-argument HitProbability
 * take it as an argument, so their result is fixed by their input.
 */
#include "services/AdTools.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <random>

#include "foundation/GameRandom.h"
#include "foundation/QVLog.h"
#include "platform/time/LocalClock.h"
#include "services/AdItem.h"

namespace Tervalo {

void AdTools::Log(std::string_view text) {
    QVSdk::QVLog::Info(Moudle, text);
}

AdType AdTools::ParseEnum(std::string_view value) {
    for (int32_t n = static_cast<int32_t>(AdType::undefine); n <= static_cast<int32_t>(AdType::admax); ++n) {
        const auto name = AdTypeName(static_cast<AdType>(n));
        // Only value is lowered, so the names from AdTypeName must be lower case to match; ADMOB
        // then finds admob.
        if (name.size() == value.size() &&
            std::equal(name.begin(), name.end(), value.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return static_cast<AdType>(n);
    }
    // A number is taken as the type's value, as the configuration texts may give one.
    int32_t number = 0;
    const char* end = value.data() + value.size();
    if (!value.empty()) {
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        // The whole text must be the number: 2x stops before the end and is refused, and so is a
        // leading space or plus sign.
        if (ec == std::errc() && ptr == end) return static_cast<AdType>(number);
    }
    throw AdTypeParseError("no ad type is named \"" + std::string(value) + "\"");
}

double AdTools::Draw() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(GameRandom::Get());
}

AdItem* AdTools::HitAd(std::vector<AdItem*> items, int AdItem::*rate, double u) {
    if (items.empty()) return nullptr;
    double total = 0;
    for (const auto* item : items) total += item->*rate;
    std::ranges::stable_sort(items, [rate](const AdItem* a, const AdItem* b) { return a->*rate < b->*rate; });
    double r = total * u;
    // Rates 10, 30 and 60 with u 0.5 give r 50; 10 leaves 40, 30 leaves 10, and 10 is below 60, so
    // the third is taken. If all rates are 0, r is never below one and the last is returned.
    for (auto* item : items) {
        if (r < item->*rate) return item;
        r -= item->*rate;
    }
    return items.back();
}

AdItem* AdTools::HitAdInterstitial(const std::vector<AdItem*>& items) {
    return items.empty() ? nullptr : HitAd(items, &AdItem::interstitialRate, Draw());
}
AdItem* AdTools::HitAdRewardVideo(const std::vector<AdItem*>& items) {
    return items.empty() ? nullptr : HitAd(items, &AdItem::videoRate, Draw());
}
AdItem* AdTools::HitAdRewardInterstitial(const std::vector<AdItem*>& items) {
    return items.empty() ? nullptr : HitAd(items, &AdItem::rewardRate, Draw());
}

int AdTools::HitProbability(const std::vector<double>& rates, double u) {
    if (rates.empty()) return -1;
    double total = 0;
    for (double rate : rates) total += rate;
    double r = total * u;
    for (size_t i = 0; i < rates.size(); ++i) {
        if (r < rates[i]) return static_cast<int>(i);
        r -= rates[i];
    }
    return static_cast<int>(rates.size()) - 1;
}

int AdTools::HitProbability(const std::vector<double>& rates) {
    return rates.empty() ? -1 : HitProbability(rates, Draw());
}

int64_t AdTools::UnixTimestamp() {
    // The settable clock is local time; the C library turns it into UTC with the zone's rules.
    const auto local = platform::LocalClock::Now();
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{local - day};
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    // The C structure counts months from 0 and chrono from 1, so March is 3 there and 2 here.
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(time.hours().count());
    tm.tm_min = static_cast<int>(time.minutes().count());
    tm.tm_sec = static_cast<int>(time.seconds().count());
    // A negative value lets mktime find out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace Tervalo
