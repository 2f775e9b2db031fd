/*
 * Builds and drives the collection map's pages, where one shared class does the work and each of
 * three small subclasses supplies only the settings that make it differ. UpdateUI reads the item
 * records, sorts them, makes one tile per item and selects the first. A tap on a tile and a press
 * on an arrow both end in OnItemSelected, which moves the selection, refills the detail panel and
 * drops the item's new mark. The current index and the ownership flag of the next tile are left
 * behind by that selection pass, and Update reads them to switch the arrows.
 */
#include "petrooms/UIMapsPage.h"

#include <algorithm>

#include "foundation/I18NManager.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "petrooms/PetTexts.h"
#include "petrooms/UIMapsPetItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "profile/DataControlManager.h"
#include "profile/RedManager.h"

namespace Tervalo {
namespace {

// Tint for the detail picture of an item not owned; it halves the brightness and leaves the
// picture opaque.
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Fills the fields common to the pages from a template. It is itself a template because the
// registry is given one reader per concrete page class, while the fields are the same for all
// three.
template <class T>
void ReadPage(T& c, const platform::Json& j, const platform::TemplateContext& ctx) {
    const TemplateRefs::Fields f(j, ctx);
    f.Obj("contentTr", c.contentTr);
    f.Comp("desTitleText", c.desTitleText);
    f.Comp("desText", c.desText);
    f.Comp("getTimeText", c.getTimeText);
    f.Comp("progressText", c.progressText);
    f.Comp("propImg", c.propImg);
    f.Comp("leftBtn", c.leftBtn);
    f.Comp("rightBtn", c.rightBtn);
}

// An arrow that cannot be used is faded, so the player sees why it does nothing.
void SetArrow(platform::Button* arrow, bool on) {
    if (!arrow) return;
    arrow->interactable = on;
    if (auto* image = arrow->gameObject().GetComponent<platform::Image>()) image->color.a = on ? 1.0f : 0.4f;
}

// An unset or expired handle is skipped, so a page whose template lacks a text still works.
void SetText(const platform::Handle<platform::Text>& text, std::string value) {
    if (auto* t = text.get()) t->SetText(std::move(value));
}

}  // namespace

// The settings are positional, in the order MapsPageKind declares them. Pets keep the owned-first
// order, grey out what is not owned, still show its description, and let the right arrow reach
// owned items only.
UIMapsPetUI::UIMapsPetUI()
    : UIMapsPage({static_cast<int32_t>(AttributionType::pet), false, true, false, true}) {}
// Furniture turns on every option. The unlock-level text relies on the by-level order being on
// too, since UpdateUI copies the level to a tile only then.
UIMapsFurnitureUI::UIMapsFurnitureUI()
    : UIMapsPage({static_cast<int32_t>(AttributionType::furniture), true, true, true, true}) {}
// Properties turn every option off: an item not owned keeps its full colours and the right arrow
// can step onto it.
UIMapsPropertyUI::UIMapsPropertyUI()
    : UIMapsPage({static_cast<int32_t>(AttributionType::property), false, false, false, false}) {}

// One name stands for the whole group, so a repeated call returns before registering anything
// twice. The tile type is included because the pages instantiate tiles from a template and look
// for that component on them.
void UIMapsPage::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    if (ComponentRegistry::Find("UIMapsPetUI")) return;
    ComponentRegistry::Register<UIMapsPetUI>("UIMapsPetUI", ReadPage<UIMapsPetUI>);
    ComponentRegistry::Register<UIMapsFurnitureUI>("UIMapsFurnitureUI", ReadPage<UIMapsFurnitureUI>);
    ComponentRegistry::Register<UIMapsPropertyUI>("UIMapsPropertyUI", ReadPage<UIMapsPropertyUI>);
    UIMapsPetItem::RegisterTemplateType();
}

void UIMapsPage::Start() {
    Bind();
}

// Called from both Start and UpdateUI, whichever comes first; the flag keeps a second call from
// adding the click handlers again, which would make one press move two items.
void UIMapsPage::Bind() {
    // The map rebuilds every page at each show, also pages never shown, so this runs on first need.
    if (bound_) return;
    bound_ = true;
    itemObj = UIMapsPetItem::kTemplate;
    if (auto* b = leftBtn.get())
        QVSdk::UIButtonTools::AddClick(&b->gameObject(), [this] { OnLeftBtnClick(); });
    if (auto* b = rightBtn.get())
        QVSdk::UIButtonTools::AddClick(&b->gameObject(), [this] { OnRightBtnClick(); });
}

void UIMapsPage::UpdateUI() {
    Bind();
    listItemData = DataControlManager::Instance().GetAttributionType(kind_.attributionType);
    // Stable, so items keep their record order within the owned and the unowned group.
    std::stable_sort(listItemData.begin(), listItemData.end(),
                     [](const ItemData& a, const ItemData& b) { return a.isHave && !b.isHave; });
    // This second stable sort makes the level the main key and leaves owned-first as the
    // tie-break. Level 3 unowned, level 3 owned and level 1 unowned end up as level 1, level 3
    // owned, level 3 unowned.
    if (kind_.byUnlockLevel)
        std::stable_sort(listItemData.begin(), listItemData.end(),
                         [](const ItemData& a, const ItemData& b) { return a.iLeveUnlock < b.iLeveUnlock; });
    if (listItemData.empty()) return;

    haveCount = 0;
    auto* content = contentTr.get();
    if (content) {
        for (const auto& child : content->children()) platform::World::Instance().Destroy(child.get());
    }
    std::vector<platform::Handle<UIMapsPetItem>> made;
    for (size_t p = 0; p < listItemData.size(); ++p) {
        const ItemData& item = listItemData[p];
        auto result = QVSdk::ScreenTemplates::Instantiate(itemObj, content);
        auto* tile = result.object ? result.object->GetComponent<UIMapsPetItem>() : nullptr;
        if (!tile) {
            QVSdk::QVLog::Error("UIMapsPage: cannot make the tile " + itemObj);
            // Stops at the first failure; the tiles made so far are still kept and shown.
            break;
        }
        if (p == 0) {
            currentSelectedId = item.sItemId;
            index = 0;
        }
        // The id has to be set before SetImage, which uses it to record an owned item or to look
        // up an unowned one.
        tile->id = item.sItemId;
        tile->SetImage(item.sImage, item.isHave);
        tile->sPetImage = item.sImage;
        tile->strDes = item.sDescribe;
        if (kind_.byUnlockLevel) tile->lockLevel = item.iLeveUnlock;
        tile->strName = item.sName;
        tile->strGetTime = item.getTime;
        tile->isHave = item.isHave;
        if (item.isHave) ++haveCount;
        tile->selectedCallback = [this](const std::string& id) { OnItemSelected(id); };
        tile->SetRed(RedManager::isMapNewUnlock(item.sItemId));
        made.push_back(tile->handleAs<UIMapsPetItem>());
    }
    tiles = std::move(made);
    // Goes past OnItemSelected on purpose of effect: that would skip the refresh, as the id is
    // already current, and would delete the first item's new mark before the player touched it.
    UpdateItemSelected(currentSelectedId);
    std::string progress = I18NManager::Instance().Localize("collection_progress");
    progress = PetTexts::Replace(std::move(progress), "[n]", std::to_string(haveCount));
    progress = PetTexts::Replace(std::move(progress), "[all]", std::to_string(listItemData.size()));
    SetText(progressText, std::move(progress));
}

// Index is updated inside the loop, so the tile after the match is the one that sets nextNoHave
// last. Going from tile 1 to tile 5, tile 2 sets it first and tile 6 then overwrites it. Despite
// its name, the flag is true when the next item is owned. If the match is the last tile the flag
// may be stale, which Update covers by testing for the last tile first.
void UIMapsPage::UpdateItemSelected(const std::string& id) {
    for (size_t p = 0; p < tiles.size(); ++p) {
        auto* tile = tiles[p].get();
        if (!tile) continue;
        const bool match = tile->id == id;
        if (match) index = static_cast<int32_t>(p);
        if (kind_.forwardOnlyToOwned && static_cast<int32_t>(p) == index + 1) nextNoHave = tile->isHave;
        tile->SetSelected(match);
        // A tile with the id "-1" can carry the selection frame but leaves the detail panel
        // unchanged.
        if (match && tile->id != "-1") FillDetail(*tile);
    }
}

void UIMapsPage::FillDetail(const UIMapsPetItem& tile) {
    const auto atlas = platform::SpriteAtlas::Load(UIMapsPetItem::kAtlas);
    auto* picture = propImg.get();
    if (picture) picture->SetSprite(atlas ? atlas->GetSprite(tile.sPetImage) : nullptr);
    SetText(desTitleText, PetTexts::LocalizeItem(tile.strName));
    platform::Color colour{1, 1, 1, 1};
    if (tile.isHave) {
        SetText(desText, PetTexts::LocalizeItem(tile.strDes));
        SetText(getTimeText, I18NManager::Instance().Localize("collection_dateobtained") + tile.strGetTime);
    } else {
        // Clears the date, which would otherwise stay from the owned item selected before.
        SetText(getTimeText, {});
        if (kind_.unlockLevelText)
            SetText(desText, PetTexts::Replace(I18NManager::Instance().Localize("exp_nextunlock"),
                                               "[level:n]", std::to_string(tile.lockLevel)));
        else
            SetText(desText, PetTexts::LocalizeItem(tile.strDes));
        if (kind_.greyUnowned) colour = kGrey;
    }
    // Set on each fill, also when white, so the grey of an earlier item does not stick.
    if (picture) picture->color = colour;
}

void UIMapsPage::OnItemSelected(const std::string& id) {
    if (id != currentSelectedId) {
        currentSelectedId = id;
        UpdateItemSelected(id);
    }
    // Outside the test above, so tapping the item already selected, such as the first one after a
    // rebuild, also removes its new mark.
    RedManager::DeleMapNewUnlock(id);
}

void UIMapsPage::OnLeftBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::turnPage_sound);
    // The upper bound is inclusive because the index is lowered before it is used.
    if (index > 0 && static_cast<size_t>(index) <= tiles.size()) {
        --index;
        if (auto* tile = tiles[static_cast<size_t>(index)].get()) OnItemSelected(tile->id);
    }
}

void UIMapsPage::OnRightBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::turnPage_sound);
    // Checks only the end of the list; ownership is enforced by Update, which disables the arrow.
    if (index < static_cast<int32_t>(tiles.size()) - 1) {
        ++index;
        if (auto* tile = tiles[static_cast<size_t>(index)].get()) OnItemSelected(tile->id);
    }
}

void UIMapsPage::LayOut(bool landscape) {
    using platform::Vec2;
    const auto place = [this](const char* child, Vec2 min, Vec2 max, Vec2 offsetMin, Vec2 offsetMax) {
        auto* o = gameObject().Find(child);
        if (!o) return;
        auto& r = platform::RectTransform::Of(*o);
        r.SetAnchors(min, max);
        r.SetOffsetMin(offsetMin);
        r.SetOffsetMax(offsetMax);
    };
    // The grid starts 12 below the progress line in both layouts: 76 against 64 in landscape, 84
    // against 72 in portrait, where both are moved down by 8.
    constexpr float kProgress = 64, kGridTop = 76;
    if (landscape) {
        place("Detail", {0, 0}, {0.42f, 1}, {0, 0}, {0, 0});
        place("Progress", {0.44f, 1}, {1, 1}, {0, -kProgress}, {0, 0});
        place("Grid", {0.44f, 0}, {1, 1}, {0, 0}, {0, -kGridTop});
    } else {
        place("Detail", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
        place("Progress", {0, 0.5f}, {1, 0.5f}, {0, -kProgress - 8}, {0, -8});
        place("Grid", {0, 0}, {1, 0.5f}, {0, 0}, {0, -kGridTop - 8});
    }
}

void UIMapsPage::Update() {
    if (tiles.size() < 2) return;
    const bool last = index == static_cast<int32_t>(tiles.size()) - 1;
    SetArrow(leftBtn.get(), index != 0);
    // With three owned pets listed first, the arrow goes off at index 2 because tile 3 is not
    // owned, though that tile can still be tapped.
    SetArrow(rightBtn.get(), kind_.forwardOnlyToOwned ? !last && nextNoHave : !last);
}

}  // namespace Tervalo
