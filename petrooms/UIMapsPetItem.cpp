/*
 * Shows one collection item as a tile and reports taps on it to the page that made it. The page
 * sets the id first, then the picture, the badge and the callback. The lock mark depends on a
 * stored list of item ids that owned tiles add to, so it reflects past ownership as well as the
 * present state.
 */
#include "petrooms/UIMapsPetItem.h"

#include <algorithm>

#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/RedManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

void UIMapsPetItem::RegisterTemplateType() {
    using platform::ComponentRegistry;
    if (ComponentRegistry::Find("UIMapsPetItem")) return;
    ComponentRegistry::Register<UIMapsPetItem>(
        "UIMapsPetItem", [](UIMapsPetItem& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("petImage", c.petImage);
            f.Comp("selectImage", c.selectImage);
            f.Obj("selectedButton", c.selectedButton);
            f.Obj("lockGo", c.lockGo);
            f.Obj("red", c.red);
        });
}

// Only the tap is wired here; the callback it uses is read at tap time, so the page may set it
// later.
void UIMapsPetItem::Awake() {
    QVSdk::UIButtonTools::AddClick(selectedButton.get(), [this] { OnSelectedButtonClick(); });
}

void UIMapsPetItem::SetImage(const std::string& sImage, bool ishave) {
    const auto atlas = platform::SpriteAtlas::Load(kAtlas);
    auto sprite = atlas ? atlas->GetSprite(sImage) : nullptr;
    auto* image = petImage.get();
    if (!sprite) {
        if (image) image->gameObject().SetActive(false);
        return;
    }
    if (image) {
        image->gameObject().SetActive(true);
        image->SetSprite(std::move(sprite));
        image->color = {1, 1, 1, 1};
    }
    if (ishave) {
        RedManager::AddMapGetItemID(id);
        if (auto* lock = lockGo.get()) lock->SetActive(false);
    } else if (auto* lock = lockGo.get()) {
        // Despite its name, isLock is true for an id already in the stored list, hence the
        // negation: an unowned item recorded earlier shows no lock, one never recorded does.
        lock->SetActive(!isLock());
    }
}

bool UIMapsPetItem::isLock() const {
    const std::string stored = QVPlayerPrefs::GetString(PrefsKey::MapGetItemID);
    // The text "-1" counts as an empty list and is not parsed as an id.
    if (stored == "-1") return false;
    const auto ids = QVPlayerPrefs::SaveToUse(stored);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void UIMapsPetItem::SetRed(bool isvalue) {
    if (auto* o = red.get()) o->SetActive(isvalue);
}

void UIMapsPetItem::SetSelected(bool value) {
    selected = value;
    SetSelectedImageActive(value);
}

void UIMapsPetItem::SetSelectedImageActive(bool value) {
    if (auto* frame = selectImage.get()) frame->gameObject().SetActive(value);
}

void UIMapsPetItem::OnSelectedButtonClick() {
    SetRed(false);
    // Calling an empty std::function throws, so a tile without a listener only hides its badge.
    if (selectedCallback) selectedCallback(id);
}

}  // namespace Tervalo
