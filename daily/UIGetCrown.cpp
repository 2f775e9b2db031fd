#include "daily/UIGetCrown.h"

#include "platform/anim/Animation.h"

namespace Tervalo {
void UIGetCrown::Show() {
    gameObject().SetActive(true);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play();
    }
}

void UIGetCrown::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
