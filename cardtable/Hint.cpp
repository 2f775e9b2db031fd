#include "cardtable/Hint.h"

#include "cardtable/Card.h"
#include "cardtable/CardGame.h"
#include "cardtable/ShareData.h"
#include "cardtable/Stack.h"

namespace Tervalo {

bool Hint::IsNoMove() {
    auto* game = ShareData::currentGame.get();
    if (!game) return true;
    if (game->HintTest()) return false;
    // A stock or waste card that fits a pile now would become playable by drawing.
    for (int id : {11, 12, 13, 14}) {
        const Stack* s = ShareData::StackAt(id);
        if (!s) continue;
        for (Card* c : s->GetAllCards())
            for (int p = 0; p <= 10; ++p)
                if (c->IsConnect(*ShareData::StackAt(p))) return false;
    }
    return true;
}

}  // namespace Tervalo
