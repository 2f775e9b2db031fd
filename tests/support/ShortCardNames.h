#pragma once
// One-letter card names for the position tables of the card table's tests: C(5) is the five of clubs.
#include "support/CardTableDriver.h"

namespace testsupport::cards {
inline constexpr auto C = table::Clubs;
inline constexpr auto H = table::Hearts;
inline constexpr auto S = table::Spades;
inline constexpr auto D = table::Diamonds;
}  // namespace testsupport::cards
