#pragma once
#include "foundation/Door.h"

namespace Tervalo {

// The screens the card table asks for; the game scene shows them. Without a provider a request is dropped
// (one warning), so a table built on its own still plays.
class TableScreens {
public:
    virtual ~TableScreens() = default;
    // The no-more-moves dialog.
    virtual void ShowRetry() = 0;

    static void Provide(Door<TableScreens>::Provider provider) {
        Door<TableScreens>::Provide(std::move(provider));
    }
    static TableScreens& Current();
};

}  // namespace Tervalo
