/*
 * Reuses medal icons by moving them between two holders, whose children are the pool's only record
 * of what is idle and what is flying. GetAnimGo takes the first idle child, and the icon's own
 * landing brings it back. InitPool makes icons ahead of time but is not required, since GetAnimGo
 * makes one when the idle holder is empty.
 */
#include "daily/MedalIconAnimPanel_MissonPanel.h"

#include <vector>

#include "daily/MedalIconAnimGo_MissonPanel.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/TemplateRefs.h"
#include "platform/scene/SceneObject.h"

namespace Tervalo {
namespace {
const bool kTemplateTypeRegistered = [] {
    platform::ComponentRegistry::Register<MedalIconAnimPanel_MissonPanel>(
        MedalIconAnimPanel_MissonPanel::kTypeName,
        [](MedalIconAnimPanel_MissonPanel& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("PoolParent", c.PoolParent);
            f.Obj("ShowingAnimParent", c.ShowingAnimParent);
            // A template without this key keeps the default path from the header.
            c.PrefabGo = j.value("PrefabGo", c.PrefabGo);
        });
    return true;
}();
}  // namespace

void MedalIconAnimPanel_MissonPanel::InitPool() {
    CreatePool(5);
}

void MedalIconAnimPanel_MissonPanel::CreatePool(int count) {
    auto* holder = PoolParent.get();
    if (!holder) {
        QVSdk::QVLog::Error("MedalIconAnimPanel_MissonPanel: no PoolParent");
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto made = QVSdk::ScreenTemplates::Instantiate(PrefabGo, holder);
        if (!made.object) {
            QVSdk::QVLog::Error("MedalIconAnimPanel_MissonPanel: cannot make " + PrefabGo);
            // Icons made before the failure stay in the pool.
            return;
        }
        auto* icon = made.object->GetComponent<MedalIconAnimGo_MissonPanel>();
        // An icon whose template lacks the component still flies, but its ArtNumbers handle is
        // empty, so SetNumber does nothing.
        if (!icon) icon = made.object->AddComponent<MedalIconAnimGo_MissonPanel>();
        icon->SetPoolParent(holder);
        made.object->SetActive(false);
    }
}

MedalIconAnimGo_MissonPanel* MedalIconAnimPanel_MissonPanel::GetAnimGo() {
    auto* holder = PoolParent.get();
    auto* showing = ShowingAnimParent.get();
    if (!holder || !showing) {
        QVSdk::QVLog::Error("MedalIconAnimPanel_MissonPanel: no PoolParent or ShowingAnimParent");
        return nullptr;
    }
    // With five idle icons and six requests before any landing, the sixth makes a new icon, and
    // the pool has six from then on.
    if (holder->childCount() == 0) CreatePool(1);
    auto* object = holder->child(0);
    if (!object) return nullptr;
    object->SetParent(showing);
    object->SetActive(true);
    return object->GetComponent<MedalIconAnimGo_MissonPanel>();
}

void MedalIconAnimPanel_MissonPanel::HidePanelCleanShowingAnimGO() {
    auto* showing = ShowingAnimParent.get();
    if (!showing) return;
    // Each landing moves its icon back to the pool, so the flying ones are listed first.
    std::vector<platform::Handle<MedalIconAnimGo_MissonPanel>> flying;
    for (size_t i = 0; i < showing->childCount(); ++i)
        if (auto* icon = showing->child(i)->GetComponent<MedalIconAnimGo_MissonPanel>())
            flying.push_back(icon->handleAs<MedalIconAnimGo_MissonPanel>());
    // Handles are checked one by one because a landing runs its caller's callback, which may
    // destroy another icon in the list.
    for (auto& icon : flying)
        if (auto* i = icon.get()) i->HideGo();
}

}  // namespace Tervalo
