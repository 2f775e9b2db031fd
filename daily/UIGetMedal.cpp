#include "daily/UIGetMedal.h"

#include "daily/HandleTools.h"
#include "platform/anim/Animation.h"

namespace Tervalo {
void UIGetMedal::Show(int index) {
    gameObject().SetActive(true);
    for (size_t i = 0; i < medalList.size(); ++i)
        HandleTools::SetActive(medalList[i], static_cast<int>(i) == index);
    if (auto* a = ani.get()) {
        a->Rewind();
        a->Play();
    }
}

void UIGetMedal::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tervalo
