/*
 * Builds a readable pile name from its kind and number; ids outside 0..14 reach the fallback at
 * the end, so any int is accepted.
 */
#include "cardtable/rules/Piles.h"

namespace Tervalo::rules {

std::string PileName(int pile) {
    switch (KindOf(pile)) {
        case PileKind::Tableau:
            return "tableau " + std::to_string(pile);
        case PileKind::Foundation:
            return "foundation " + std::to_string(pile);
        case PileKind::Waste:
            return "waste " + std::to_string(pile);
        case PileKind::Stock:
            return "stock";
        case PileKind::None:
            break;
    }
    return "pile " + std::to_string(pile);
}

}  // namespace Tervalo::rules
