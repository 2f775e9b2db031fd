/*
 * Runs the map screen: three pages behind toggles, a row of hub buttons, and the red badges on
 * both. Init wires the buttons, the toggles and a badge listener that lives until OnDestroy. Each
 * Refresh updates the three pages, shown or not, and may switch to a tab requested in the stored
 * preferences. Page changes end in ShowPage, which activates the page of the given type and hides
 * the others.
 */
#include "petrooms/UIMaps.h"

#include "foundation/MsgType.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIButtonTools.h"
#include "foundation/UIManager.h"
#include "petrooms/HubBar.h"
#include "petrooms/UIMapsPage.h"
#include "petrooms/UIRoomList.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Toggle.h"
#include "profile/DataControlManager.h"
#include "profile/RedManager.h"

namespace Tervalo {

using QVSdk::QVPlayerPrefs;

void UIMaps::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The screen's name stands for the group, so the map pages and the room list are skipped along
    // with it.
    if (ComponentRegistry::Find(kViewName)) return;
    ComponentRegistry::Register<UIMaps>(
        kViewName, [](UIMaps& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comp("petToggle", c.petToggle);
            f.Comp("furnitureToggle", c.furnitureToggle);
            f.Comp("propertyToggle", c.propertyToggle);
            f.Comp("petUIGo", c.petUIGo);
            f.Comp("furnitureUIGo", c.furnitureUIGo);
            f.Comp("propertyUIGo", c.propertyUIGo);
            f.Obj("store_redGo", c.store_redGo);
            f.Obj("maps_redGo", c.maps_redGo);
            f.Obj("backpack_redGo", c.backpack_redGo);
            f.Obj("room_redGo", c.room_redGo);
            f.Obj("topbar_pet_redGo", c.topbar_pet_redGo);
            f.Obj("topbar_Furniture_redGo", c.topbar_Furniture_redGo);
            f.Obj("topbar_Decoration_redGo", c.topbar_Decoration_redGo);
        });
    UIMapsPage::RegisterTemplateTypes();
    UIRoomList::RegisterTemplateTypes();
}

void UIMaps::Init() {
    UIView::Init();
    auto& root = gameObject();
    startBtn = HubBar::Bind(root, "StartButton", [this] { OnStartBtnClick(); });
    storeBtn = HubBar::Bind(root, "StoreButton", [this] { OnStoreBtnClick(); });
    mapBtn = HubBar::Bind(root, "MapButton", [this] { OnMapBtnClick(); });
    backpackBtn = HubBar::Bind(root, "BackpackButton", [this] { OnBackpackBtnClick(); });
    roomBtn = HubBar::Bind(root, "RoomButton", [this] { OnRoomBtnClick(); });
    if (auto* o = root.Find("Panel/TopBar/CloseButton")) closeBtn = o->handle();
    if (auto* o = root.Find("Mask")) maskcloseBtn = o->handle();
    // The close button and the mask share one handler, so a tap on either closes the screen.
    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { OnCloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(maskcloseBtn.get(), [this] { OnCloseBtnClick(); });
    if (auto* t = petToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnPetUIValueChanged(on); });
    if (auto* t = furnitureToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnFurnitureUIValueChanged(on); });
    if (auto* t = propertyToggle.get())
        t->onValueChanged.AddListener([this](bool on) { OnPropertyUIValueChanged(on); });
    // Called directly, without touching the toggle, so that one page is active before any toggle
    // has changed.
    OnPetUIValueChanged(true);
    // Kept while the screen is hidden: a badge removed elsewhere is shown right when the map opens.
    newGetItemListener_ = EventManager::Instance().AddListener(
        MsgType::NewGetItem, [self = handleAs<UIMaps>()](const EventManager::Message& m) {
            if (auto* maps = self.get()) maps->SetTopBarRedGos(&m);
        });
}

void UIMaps::OnDestroy() {
    // Checked first, since the event manager may already be gone when everything shuts down.
    if (newGetItemListener_ && EventManager::HasInstance())
        EventManager::Instance().RemoveListener(MsgType::NewGetItem, newGetItemListener_);
}

void UIMaps::Refresh() {
    UIView::Refresh();
    // Raised before the badges and pages are drawn, so whatever its listeners change is already
    // included.
    _mapsOpenCallback.Invoke(nullptr);
    SetTopBarRedGos(nullptr);
    if (auto* page = petUIGo.get()) page->UpdateUI();
    if (auto* page = furnitureUIGo.get()) page->UpdateUI();
    if (auto* page = propertyUIGo.get()) page->UpdateUI();
    // A one-time request to open on a certain tab. The flag is cleared after use, so the next show
    // leaves the tab as it is.
    if (QVPlayerPrefs::GetBool(PrefsKey::New_Maps_Red, false)) {
        const int tab = QVPlayerPrefs::GetInt(PrefsKey::New_Maps_RedIndex, 0);
        // A stored value that is neither property nor furniture selects the pet tab.
        auto* toggle = tab == static_cast<int>(AttributionType::property)    ? propertyToggle.get()
                       : tab == static_cast<int>(AttributionType::furniture) ? furnitureToggle.get()
                                                                             : petToggle.get();
        // Goes through the toggle instead of ShowPage, so the tab's own mark and the page change
        // together; the toggle's listener then calls ShowPage.
        if (toggle) toggle->SetIsOn(true);
        QVPlayerPrefs::SetBool(PrefsKey::New_Maps_Red, false);
    }
}

void UIMaps::Layout() {
    // Hidden pages are laid out as well, so switching tabs after the screen turns needs no new
    // layout. The casts bring three different page types into one list.
    for (UIMapsPage* page :
         {static_cast<UIMapsPage*>(petUIGo.get()), static_cast<UIMapsPage*>(furnitureUIGo.get()),
          static_cast<UIMapsPage*>(propertyUIGo.get())})
        if (page) page->LayOut(IsLandscape());
}

void UIMaps::Hide() {
    UIView::Hide();
    // Posted from Hide itself and not from the buttons, so each handler here that closes the
    // screen sends it.
    EventManager::Instance().PostMessage(MsgType::New_cardStyle);
}

// The message is ignored: a NewGetItem event and a Refresh, which passes null, both lead to the
// same full redraw.
void UIMaps::SetTopBarRedGos(const EventManager::Message*) {
    const auto show = [](const platform::Handle<platform::SceneObject>& badge, AttributionType type) {
        // A tab's badge is on while its type has at least one id waiting, and goes off when that
        // list is empty.
        if (auto* o = badge.get())
            o->SetActive(!RedManager::GetMapRedPointIDS(static_cast<int>(type)).empty());
    };
    show(topbar_pet_redGo, AttributionType::pet);
    show(topbar_Decoration_redGo, AttributionType::property);
    show(topbar_Furniture_redGo, AttributionType::furniture);
    SetRedGos();
}

void UIMaps::SetRedGos() {
    HubBar::SetRedGos(store_redGo.get(), maps_redGo.get(), backpack_redGo.get(), room_redGo.get());
}

void UIMaps::ShowPage(int attributionType) {
    // While isStartGame is set the click sound is skipped. The first call clears it, so later page
    // changes sound.
    if (!isStartGame) SoundManager::Instance().PlaySound(SoundRes::button_sound);
    isStartGame = false;
    const auto show = [attributionType](platform::Component* page, AttributionType type) {
        if (page) page->gameObject().SetActive(attributionType == static_cast<int>(type));
    };
    show(petUIGo.get(), AttributionType::pet);
    show(furnitureUIGo.get(), AttributionType::furniture);
    show(propertyUIGo.get(), AttributionType::property);
}

void UIMaps::OnPetUIValueChanged(bool value) {
    // Changing tabs also reports false for the toggle that went off; acting on true alone swaps
    // the page and plays the sound once.
    if (value) ShowPage(static_cast<int>(AttributionType::pet));
}

void UIMaps::OnFurnitureUIValueChanged(bool value) {
    if (value) ShowPage(static_cast<int>(AttributionType::furniture));
}

void UIMaps::OnPropertyUIValueChanged(bool value) {
    if (value) ShowPage(static_cast<int>(AttributionType::property));
}

void UIMaps::OnCloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UIMaps::OnRoomBtnClick() {
    // The room list is asked for before this screen hides, and without a manager the map still
    // closes.
    if (auto* manager = QVSdk::UIManager::Instance()) manager->Show<UIRoomList>();
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UIMaps::OnBackpackBtnClick() {
    // Despite the button's name, this opens the daily challenge.
    HubBar::ShowDailyChallenge();
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

void UIMaps::OnMapBtnClick() {
    // The map is already showing, so the tap is answered with the sound alone.
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
}

void UIMaps::OnStoreBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Unlike the room and backpack buttons, this does not call Hide, so New_cardStyle is not
    // posted here.
    HubBar::ShowStore();
}

void UIMaps::OnStartBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    // Closing the map is all this button does; no deal is started from here.
    Hide();
}

}  // namespace Tervalo
