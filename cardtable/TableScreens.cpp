/*
 * Lets the table ask for a dialog when no game scene provides one: the fallback simply ignores the
 * request.
 */
#include "cardtable/TableScreens.h"

namespace Tervalo {

namespace {
class NoScreens final : public TableScreens {
public:
    void ShowRetry() override {}
};
}  // namespace

TableScreens& TableScreens::Current() {
    static NoScreens fallback;
    return Door<TableScreens>::Current(fallback, "table screens");
}

}  // namespace Tervalo
