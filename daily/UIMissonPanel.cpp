/*
 * Runs the missions screen on the mission records, the ledger of points and opened chests, and two
 * displayed totals that may lag behind that ledger. Init binds the controllers, buttons and rows
 * and has to run before the other methods; Refresh then copies the ledger into the displayed
 * totals. After the slide-in a routine claims the rows in order, and each landed medal lets
 * CountUpToLedger tween the displayed totals up to the ledger. Chest taps test the ledger, not the
 * displayed number, and either toggle a pop frame or pay a prize.
 */
#include "daily/UIMissonPanel.h"

#include <algorithm>
#include <exception>

#include "daily/MedalIconAnimGo_MissonPanel.h"
#include "daily/MedalIconAnimPanel_MissonPanel.h"
#include "daily/PopFrameSetNumberTxt.h"
#include "daily/PrizeGrant.h"
#include "daily/UIMissonPanelScrollItem.h"
#include "foundation/ArtNumbers.h"
#include "foundation/DeveloperMode.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "foundation/UIButtonTools.h"
#include "foundation/WeightTools.h"
#include "platform/anim/MotionComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/DogGameDataManager.h"
#include "profile/MissonActivityBoxDataController.h"
#include "profile/MissonDataController.h"

namespace Tervalo {
namespace {
using platform::Json;
using platform::TemplateContext;

// A missing key gives an empty list. Entries keep the order of the template, since RefreshChest
// picks its pictures by position.
std::vector<std::shared_ptr<platform::Sprite>> Sprites(const Json& j, const char* key) {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    for (const auto& s : j.value(key, Json::array())) out.push_back(TemplateContext::ToSprite(s));
    return out;
}

// The constant exists so that its initializer registers the types while static objects are set up,
// without a caller having to ask for it.
const bool kTemplateTypeRegistered = [] {
    UIMissonPanel::RegisterTemplateTypes();
    return true;
}();

// An index past the end gives nullptr, just like a handle that resolves to nothing, so callers
// need one null test for both cases.
template <class T>
T* At(const std::vector<platform::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
void SetActive(platform::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(platform::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}
// A missing object gives a default Vec3, so a flight still gets a start and an end.
platform::Vec3 WorldPosition(platform::SceneObject* object) {
    return object ? platform::RectTransform::Of(*object).position() : platform::Vec3{};
}
std::shared_ptr<platform::Sprite> SpriteAt(const std::vector<std::shared_ptr<platform::Sprite>>& list,
                                           size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

void UIMissonPanel::RegisterTemplateTypes() {
    using platform::ComponentRegistry;
    // The view name stands for the whole group: once it is registered, further calls return here,
    // including those that follow the static initializer above.
    if (ComponentRegistry::Find(kViewName)) return;
    platform::RegisterMotionComponents();
    ComponentRegistry::Register<UIMissonPanel>(
        kViewName, [](UIMissonPanel& c, const Json& j, const TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("closeBtn", c.closeBtn);
            f.Obj("closeBtn1", c.closeBtn1);
            f.Comp("monthBoxSlider", c.monthBoxSlider);
            f.Comp("artNumbers", c.artNumbers);
            f.Obj("uIMissonPanelScrollItemParent", c.uIMissonPanelScrollItemParent);
            // The current value is passed as the default, so a template without this key keeps
            // kRowTemplate.
            c.uIMissonPanelScrollItemPrefab =
                j.value("uIMissonPanelScrollItemPrefab", c.uIMissonPanelScrollItemPrefab);
            f.Comps("everDayActivityPopGos", c.everDayActivityPopGos);
            f.Objs("everDayActivityCanOpenGos", c.everDayActivityCanOpenGos);
            f.Objs("everDayActivityBtns", c.everDayActivityBtns);
            f.Comps("everDayActivityBtnsRequireActivityNumberTxts",
                    c.everDayActivityBtnsRequireActivityNumberTxts);
            // Both picture lists are indexed by look: daily chest i uses entry i and the weekly
            // chests use entry 2.
            c.closeStateSprite = Sprites(j, "closeStateSprite");
            c.openStateSprite = Sprites(j, "openStateSprite");
            f.Comps("everWeekActivityPopGos", c.everWeekActivityPopGos);
            f.Objs("everWeekActivityCanOpenGos", c.everWeekActivityCanOpenGos);
            f.Objs("everWeekActivityBtns", c.everWeekActivityBtns);
            f.Comps("everWeekActivityBtnsRequireActivityNumberTxts",
                    c.everWeekActivityBtnsRequireActivityNumberTxts);
            f.Comps("everWeekActivityBtnBoxImgs", c.everWeekActivityBtnBoxImgs);
            f.Comp("everWeekActivityNumberTxt", c.everWeekActivityNumberTxt);
            f.Comp("dogSpine", c.dogSpine);
            f.Comp("medalIconAnimPanel_MissonPanel", c.medalIconAnimPanel_MissonPanel);
            f.Comp("MissonScrollRect", c.MissonScrollRect);
            f.Comp("MissonVerticalLayout", c.MissonVerticalLayout);
            f.Obj("ClosePopBtn", c.ClosePopBtn);
        });
}

// Maps points to the bar in two straight pieces, so the bar is not proportional: the first 40
// points fill about two thirds of it. For example 30 points give 30 / 0.6 = 50, 60 points give 20
// * 0.55 + 66.66 = 77.66, and 100 points give 99.66. Nothing is clamped here.
float UIMissonPanel::BarPosition(int32_t activity) {
    const double a = activity;
    return static_cast<float>(a <= 40 ? a / 0.6 : (a - 40) * 0.55 + 66.66);
}

void UIMissonPanel::Init() {
    UIViewLeftToRightInAnim::Init();
    if (auto* digits = artNumbers.get()) digits->Init();
    if (auto* pool = medalIconAnimPanel_MissonPanel.get()) pool->InitPool();
    auto& records = DogGameDataManager::Instance();
    // Both pointers borrow members of the DogGameDataManager instance and are not owned. They are
    // set before the rows are made, because each row's Init takes the mission records by
    // reference.
    missonDataController = &records.missonDataController;
    missonActivityBoxDataController = &records.missonActivityBoxDataController;
    const auto& chests = missonActivityBoxDataController->MissonActivityBoxDatas;
    // The bar ends at the need of the third chest row. With fewer than three rows in the table the
    // template's range stays.
    if (auto* bar = monthBoxSlider.get(); bar && chests.size() > 2)
        bar->SetRange(0, static_cast<float>(chests[2].requireActivityNumber));

    QVSdk::UIButtonTools::AddClick(closeBtn.get(), [this] { CloseBtnClick(); });
    QVSdk::UIButtonTools::AddClick(closeBtn1.get(), [this] { CloseBtnClick(); });
    for (int i = 0; i < MissonActivityBoxDataController::kDailyChests; ++i) {
        const auto row = static_cast<size_t>(i);
        if (auto* frame = At(everDayActivityPopGos, row); frame && row < chests.size())
            frame->SetTxts(chests[row]);
        // i is captured by value, so each button keeps its own index. The box type runs against
        // the index: chest 0 passes 2, chest 1 passes 1 and chest 2 passes 0.
        QVSdk::UIButtonTools::AddClick(At(everDayActivityBtns, row),
                                       [this, i] { EverDayActivityBtnClick(i, 2 - i); });
    }
    for (int i = 0; i < MissonActivityBoxDataController::kWeeklyChests; ++i) {
        // The chest table holds the daily rows first and the weekly rows after them, so with three
        // daily chests weekly chest 0 is row 3. Buttons, frames and opened flags of the weekly
        // chests still count from 0.
        const auto row = static_cast<size_t>(i + MissonActivityBoxDataController::kDailyChests);
        if (auto* frame = At(everWeekActivityPopGos, static_cast<size_t>(i)); frame && row < chests.size())
            frame->SetTxts(chests[row]);
        QVSdk::UIButtonTools::AddClick(At(everWeekActivityBtns, static_cast<size_t>(i)),
                                       [this, i] { EverWeekActivityBtnClick(i); });
    }
    QVSdk::UIButtonTools::AddClick(ClosePopBtn.get(), [this] { ClosePopBtnClick(); });

    // Rows are made in table order, and their position in uIMissonPanelScrollItems is also their
    // position in the list; ScrollTo depends on the two being equal.
    for (const auto& misson : missonDataController->MissonDatas) {
        auto made = QVSdk::ScreenTemplates::Instantiate(uIMissonPanelScrollItemPrefab,
                                                        uIMissonPanelScrollItemParent.get());
        auto* row = made.object ? made.object->GetComponent<UIMissonPanelScrollItem>() : nullptr;
        if (!row) {
            QVSdk::QVLog::Error("UIMissonPanel: cannot make the row " + uIMissonPanelScrollItemPrefab);
            // All rows come from the same template, so the first failure ends the loop instead of
            // logging once per mission. Rows already made stay in use.
            break;
        }
        row->Init(misson, *missonDataController, *this);
        uIMissonPanelScrollItems.push_back(row->handleAs<UIMissonPanelScrollItem>());
    }
    // This button is active only while a pop frame is open, and none is open yet.
    SetActive(ClosePopBtn.get(), false);
}

void UIMissonPanel::Layout() {
    auto* panel = uiPanel.get();
    auto* activity = panel ? panel->Find("Activity") : nullptr;
    auto* list = panel ? panel->Find("List") : nullptr;
    // If either part is missing, both keep the placement of the template.
    if (!activity || !list) return;
    auto& a = platform::RectTransform::Of(*activity);
    auto& l = platform::RectTransform::Of(*list);
    // The landscape block hangs from the top left and stretches with the height: it starts 124
    // below the top and is 144 shorter than its parent, which leaves 20 at the bottom. It covers x
    // from 20 to 880, and the list starts at 860 + 40 = 900.
    if (isLandscape) {
        a.SetAnchorMin({0, 0});
        a.SetAnchorMax({0, 1});
        a.SetPivot({0, 1});
        a.SetAnchoredPosition({20, -kTopBarHeight});
        a.SetSizeDelta({kLandscapeActivityWidth, -kTopBarHeight - 20});
        l.SetOffsetMin({kLandscapeActivityWidth + 40, 20});
        l.SetOffsetMax({-20, -kTopBarHeight - 16});
    } else {
        a.SetAnchorMin({0, 1});
        a.SetAnchorMax({1, 1});
        a.SetPivot({0.5f, 1});
        a.SetAnchoredPosition({0, -kTopBarHeight});
        a.SetSizeDelta({0, kPortraitActivityHeight});
        l.SetOffsetMin({20, 20});
        // The list begins under the bar, the activity block and a gap: 124 + 760 + 16 = 900 below
        // its upper anchor. Its anchors are not set in either branch, so the offsets rely on those
        // of the template.
        l.SetOffsetMax({-20, -kTopBarHeight - kPortraitActivityHeight - 16});
    }
}

void UIMissonPanel::Refresh() {
    UIViewLeftToRightInAnim::Refresh();
    // The pointer form of any_cast gives null instead of throwing when data is empty or holds
    // another type. The callback is then cleared, so one from an earlier showing is not kept.
    const auto* request = std::any_cast<UIMissonPanelData>(&data);
    onHideCallback = request ? request->ClosePanelCallBack : nullptr;
    missonDataController->SetMissonArchiveTime();
    // The displayed totals jump to the ledger here without a tween, which gives later count-ups
    // their starting values.
    curEverDayActivity = missonActivityBoxDataController->EverDayActivity();
    curEverWeekActivity = missonActivityBoxDataController->EverWeekActivity();
    ShowDailyNumber(curEverDayActivity);
    if (auto* t = everWeekActivityNumberTxt.get()) t->SetText(TextFormat::Format("{0}", curEverWeekActivity));
    for (auto& row : uIMissonPanelScrollItems)
        if (auto* r = row.get()) r->Refresh();
    RefreshEverDayActivityBtns();
    RefreshEverWeekActivityBtns();
    // Track 0 with looping off: the dog plays its animation once per Refresh.
    if (auto* dog = dogSpine.get()) dog->SetAnimation(0, kDogAnimation, false);
}

void UIMissonPanel::OnActiveAnimComplete() {
    UIViewLeftToRightInAnim::OnActiveAnimComplete();
    // A routine still running is stopped first, so two of them never walk the rows at the same
    // time. Starting only after the slide-in matters because the flights use world positions,
    // which shift while the panel moves.
    if (autoClaim_ != 0) StopRoutine(autoClaim_);
    autoClaim_ = StartRoutine(AutoGetActivity());
}

void UIMissonPanel::Hide() {
    UIViewLeftToRightInAnim::Hide();
    // The medal pool is told as soon as hiding begins, while the count-ups and pop frames wait for
    // OnHideAnimComplete.
    if (auto* pool = medalIconAnimPanel_MissonPanel.get()) pool->HidePanelCleanShowingAnimGO();
}

void UIMissonPanel::OnHideAnimComplete() {
    UIViewLeftToRightInAnim::OnHideAnimComplete();
    // The deactivation has ended the auto-claim routine; the claims it made stand.
    autoClaim_ = 0;
    // The displayed totals may stop halfway; the next Refresh sets them from the ledger again.
    StopCountUps();
    HidePopFrames();
}

void UIMissonPanel::Update() {
    // A developer's replay of row 5's flight, claiming nothing.
    if (!DeveloperMode::Enabled() || !platform::Input::GetKeyDown(platform::KeyCode::V)) return;
    // Index 5 needs at least six rows. The landing still calls CountUpToLedger, which only moves
    // the displayed totals towards what the ledger already holds.
    if (uIMissonPanelScrollItems.size() < 6) return;
    if (auto* row = uIMissonPanelScrollItems[5].get()) FlyRow(*row);
}

// Walks the rows once from top to bottom, claiming one finished mission per round. GetActivity
// books and saves the claim before its medal takes off, so stopping the routine between rounds
// costs only animation. The displayed totals are taken before the first claim, so that the
// count-up starts from the points held until then.
platform::Routine UIMissonPanel::AutoGetActivity() {
    curEverDayActivity = missonActivityBoxDataController->EverDayActivity();
    curEverWeekActivity = missonActivityBoxDataController->EverWeekActivity();
    size_t i = 0;
    while (true) {
        UIMissonPanelScrollItem* claimed = nullptr;
        for (; i < uIMissonPanelScrollItems.size(); ++i) {
            auto* row = uIMissonPanelScrollItems[i].get();
            // GetActivity is test and claim in one: it returns false for a row that cannot be
            // claimed, and the search moves on.
            if (row && row->GetActivity()) {
                claimed = row;
                break;
            }
        }
        if (!claimed) break;
        ScrollTo(*claimed, static_cast<int>(i));
        // The frame in between lets the new scroll position reach the rows before FlyRow reads
        // their world positions.
        co_await platform::WaitFrames{1};
        // Fetched again through the handle, because the row may have gone during the wait and the
        // plain pointer would not show it.
        if (auto* row = uIMissonPanelScrollItems[i].get()) FlyRow(*row);
        co_await platform::WaitSeconds{kClaimInterval};
        // The break above left i on the claimed row. After a claim at row 2 the search goes on at
        // row 3 and does not return to earlier rows in this run.
        ++i;
    }
    autoClaim_ = 0;
}

void UIMissonPanel::ScrollTo(UIMissonPanelScrollItem& row, int index) {
    auto* scroll = MissonScrollRect.get();
    if (!scroll) return;
    const float height = platform::RectTransform::Of(row.gameObject()).rect().h;
    // Movement left over from a swipe would otherwise carry the list away from the position set
    // next.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(CalculateItemInScrollRectRatio(height, index));
}

// Works out how far down the row's top edge lies as a share of the scrollable span, assuming rows
// of equal height. With a height of 180, a spacing of 20 and a span of 1000, row 3 gives 1 - 600 /
// 1000 = 0.4. Row 6 would give -0.2 and is clamped to 0, the bottom. Without a scroll view or
// content the answer is 1.
float UIMissonPanel::CalculateItemInScrollRectRatio(float rowHeight, int index) {
    auto* scroll = MissonScrollRect.get();
    if (!scroll || !scroll->content) return 1;
    // Without a viewport of its own, the scroll object's rectangle counts as the visible area.
    auto& view = scroll->viewport ? *scroll->viewport : platform::RectTransform::Of(scroll->gameObject());
    const float span = scroll->content->rect().h - view.rect().h;
    // A list that fits its view has nowhere to scroll.
    if (span <= 0) return 1;
    const float spacing = MissonVerticalLayout ? MissonVerticalLayout->spacing : 0;
    return std::clamp(1 - (rowHeight + spacing) * static_cast<float>(index) / span, 0.0f, 1.0f);
}

// Positions are read at take-off, so the list has to be scrolled already. A claim has hidden the
// row's medal icon by then, but its place still serves as the start.
void UIMissonPanel::FlyRow(UIMissonPanelScrollItem& row) {
    auto* digits = artNumbers.get();
    ShowItemAnimGo(WorldPosition(row.medalIconGo.get()), row.GetPointsV3Array(),
                   WorldPosition(digits ? &digits->gameObject() : nullptr));
}

// Returns nullptr when there is no pool or the pool gives no icon; then nothing flies and no
// count-up is started from here.
MedalIconAnimGo_MissonPanel* UIMissonPanel::ShowItemAnimGo(platform::Vec3 start,
                                                           const std::vector<platform::Vec3>& path,
                                                           platform::Vec3 end) {
    auto* pool = medalIconAnimPanel_MissonPanel.get();
    auto* icon = pool ? pool->GetAnimGo() : nullptr;
    if (!icon) return nullptr;
    icon->SetStartPosition(start.x, start.y, start.z);
    // The callback holds a handle and not this, so a medal that lands after the screen is gone
    // does nothing.
    icon->StartAnim(path, end, [screen = handleAs<UIMissonPanel>()] {
        if (auto* s = screen.get()) s->CountUpToLedger();
    });
    return icon;
}

// The digits show the plain points and the bar the value from BarPosition. Setting both here keeps
// them in step at each tween step.
void UIMissonPanel::ShowDailyNumber(int32_t activity) {
    if (auto* digits = artNumbers.get()) digits->SetNumber(activity);
    if (auto* bar = monthBoxSlider.get()) bar->SetValue(BarPosition(activity));
}

// The displayed totals keep the value they have reached, so the next count-up goes on from there
// without a jump.
void UIMissonPanel::StopCountUps() {
    platform::Tweens::Kill(everDayTween);
    platform::Tweens::Kill(everWeekTween);
    everDayTween = everWeekTween = 0;
}

void UIMissonPanel::CountUpToLedger() {
    // Two tweens must not write the same total. If the display has reached 15 on its way from 10
    // to 20 and the ledger now holds 30, the new tween runs from 15 to 30.
    StopCountUps();
    everDayTween = CountUp(
        curEverDayActivity, missonActivityBoxDataController->EverDayActivity(),
        [this](int32_t v) { ShowDailyNumber(v); }, everDayTween, &UIMissonPanel::RefreshEverDayActivityBtns);
    everWeekTween = CountUp(
        curEverWeekActivity, missonActivityBoxDataController->EverWeekActivity(),
        [this](int32_t v) {
            if (auto* t = everWeekActivityNumberTxt.get()) t->SetText(TextFormat::Format("{0}", v));
        },
        everWeekTween, &UIMissonPanel::RefreshEverWeekActivityBtns);
}

// shown and running are captured by reference and used long after this call returns, so they must
// be members of the screen and never locals. The chest buttons are refreshed through done only at
// the end, not at each step.
platform::TweenId UIMissonPanel::CountUp(int32_t& shown, int32_t target, std::function<void(int32_t)> show,
                                         platform::TweenId& running, void (UIMissonPanel::*done)()) {
    return platform::Tweens::To<int>([&shown] { return shown; },
                                     [&shown, show = std::move(show)](int v) {
                                         shown = v;
                                         show(v);
                                     },
                                     target, kCountUpDuration)
        .SetEase(platform::Ease::Linear)
        .SetLink(gameObject().handle())
        .OnComplete([this, &running, done] {
            // Cleared before the refresh, so that StopCountUps does not later use the id of a
            // tween that has ended.
            running = 0;
            (this->*done)();
        })
        .id();
}

// The pointer leads into the chest table itself and holds only as long as that table is not
// changed. Callers must test for nullptr.
const MissonActivityBoxData* UIMissonPanel::ChestRow(int row) {
    const auto& chests = missonActivityBoxDataController->MissonActivityBoxDatas;
    if (row >= 0 && static_cast<size_t>(row) < chests.size()) return &chests[static_cast<size_t>(row)];
    QVSdk::QVLog::Error(TextFormat::Format("UIMissonPanel: chest row {0} is not in the chest table", row));
    return nullptr;
}

// look picks the picture and row picks the table entry; they differ for weekly chests, where chest
// 0 has look 2 but row 3. The marker needs an unopened chest and enough points: for a need of 40
// it is off at 39 and on at 40. Without a table row the marker is off and the need text stays as
// it was.
void UIMissonPanel::RefreshChest(platform::Image* picture, platform::SceneObject* marker,
                                 platform::Text* need, bool opened, size_t look, int32_t points, int row) {
    const auto& chests = missonActivityBoxDataController->MissonActivityBoxDatas;
    const MissonActivityBoxData* data =
        row >= 0 && static_cast<size_t>(row) < chests.size() ? &chests[static_cast<size_t>(row)] : nullptr;
    if (picture) picture->SetSprite(SpriteAt(opened ? openStateSprite : closeStateSprite, look));
    SetActive(marker, !opened && data && points >= data->requireActivityNumber);
    if (need && data) need->SetText(TextFormat::Format("{0}", data->requireActivityNumber));
}

void UIMissonPanel::RefreshEverDayActivityBtns() {
    auto& ledger = *missonActivityBoxDataController;
    for (int i = 0; i < MissonActivityBoxDataController::kDailyChests; ++i) {
        const auto at = static_cast<size_t>(i);
        auto* btn = At(everDayActivityBtns, at);
        // The daily picture sits on the button object itself, while the weekly chests have a
        // separate list of images. A flag of 1 means opened.
        RefreshChest(btn ? btn->GetComponent<platform::Image>() : nullptr, At(everDayActivityCanOpenGos, at),
                     At(everDayActivityBtnsRequireActivityNumberTxts, at),
                     ledger.GetEverDayActivityBoxGetRewards(i) == 1, at, ledger.EverDayActivity(), i);
    }
}

void UIMissonPanel::RefreshEverWeekActivityBtns() {
    auto& ledger = *missonActivityBoxDataController;
    for (int i = 0; i < MissonActivityBoxDataController::kWeeklyChests; ++i) {
        const auto at = static_cast<size_t>(i);
        // Both weekly chests wear the gold look, entry 2 of the chest pictures.
        RefreshChest(At(everWeekActivityBtnBoxImgs, at), At(everWeekActivityCanOpenGos, at),
                     At(everWeekActivityBtnsRequireActivityNumberTxts, at),
                     ledger.GetEverWeekActivityBoxGetRewards(i) == 1, 2, ledger.EverWeekActivity(),
                     i + MissonActivityBoxDataController::kDailyChests);
    }
}

// Keeps at most one pop frame open over both groups. A tap on the chest whose frame is open closes
// it; a tap on another chest closes that frame and opens its own. The closing button follows the
// result, so it stays hidden if index has no frame.
void UIMissonPanel::TogglePopFrame(std::vector<platform::Handle<PopFrameSetNumberTxt>>& own, int index,
                                   std::vector<platform::Handle<PopFrameSetNumberTxt>>& others) {
    for (auto& frame : others) SetActive(frame.get(), false);
    bool shown = false;
    for (size_t i = 0; i < own.size(); ++i) {
        auto* frame = own[i].get();
        if (!frame) continue;
        if (static_cast<int>(i) == index) {
            shown = !frame->gameObject().activeSelf();
            frame->gameObject().SetActive(shown);
        } else {
            frame->gameObject().SetActive(false);
        }
    }
    SetActive(ClosePopBtn.get(), shown);
}

void UIMissonPanel::HidePopFrames() {
    for (auto& frame : everWeekActivityPopGos) SetActive(frame.get(), false);
    for (auto& frame : everDayActivityPopGos) SetActive(frame.get(), false);
    SetActive(ClosePopBtn.get(), false);
}

void UIMissonPanel::ClosePopBtnClick() {
    HidePopFrames();
}

// Too few points toggle the frame with the chest's details, an opened chest ignores the tap, and
// otherwise the prize is chosen and paid. boxType is only passed on to the prize screen.
void UIMissonPanel::EverDayActivityBtnClick(int index, int32_t boxType) {
    auto& ledger = *missonActivityBoxDataController;
    const MissonActivityBoxData* row = ChestRow(index);
    if (!row) return;
    if (ledger.EverDayActivity() < row->requireActivityNumber) {
        TogglePopFrame(everDayActivityPopGos, index, everWeekActivityPopGos);
        return;
    }
    if (ledger.GetEverDayActivityBoxGetRewards(index) == 1) return;
    auto& records = DogGameDataManager::Instance();
    // The history flag is separate from the chest's daily flag. Until it is set, chest 0 pays
    // kFirstChestCoins and does not use its prize table, so an empty table does not stop this
    // prize.
    const bool firstPrize = index == 0 && !records.GetMissionPanelIsGetReward_History();
    DailyAwardStruct prize{AwardType::Coin, kFirstChestCoins};
    if (!firstPrize) {
        // Drawn before the chest is marked opened: a chest that cannot pay stays closed.
        if (row->boxRewardDatas.empty()) {
            QVSdk::QVLog::Error(TextFormat::Format("UIMissonPanel: daily chest {0} has no prizes", index));
            return;
        }
        prize = WeightTools::WeightedRandomChoice(row->boxRewardDatas);
    }
    // The flag is set before the prize is paid, so another tap ends at the opened test above. The
    // save follows once both are done.
    ledger.SetEverDayActivityBoxGetRewards(index, 1);
    if (firstPrize) records.SetMissionPanelIsGetReward_History(true);
    BoxGetAward(prize, boxType);
    // The deal in play keeps its food: this is no save point of the card table.
    records.FlushSave(false);
    RefreshEverDayActivityBtns();
}

void UIMissonPanel::EverWeekActivityBtnClick(int index) {
    auto& ledger = *missonActivityBoxDataController;
    // The table row is shifted past the daily chests but the opened flag is not: with three daily
    // chests, weekly chest 1 uses row 4 and flag 1.
    const MissonActivityBoxData* row = ChestRow(index + MissonActivityBoxDataController::kDailyChests);
    if (!row) return;
    if (ledger.EverWeekActivity() < row->requireActivityNumber) {
        TogglePopFrame(everWeekActivityPopGos, index, everDayActivityPopGos);
        return;
    }
    if (ledger.GetEverWeekActivityBoxGetRewards(index) == 1) return;
    if (row->boxRewardDatas.empty()) {
        QVSdk::QVLog::Error(TextFormat::Format("UIMissonPanel: weekly chest {0} has no prizes", index));
        return;
    }
    const DailyAwardStruct prize = WeightTools::WeightedRandomChoice(row->boxRewardDatas);
    ledger.SetEverWeekActivityBoxGetRewards(index, 1);
    // Box type 0 is also what daily chest 2 passes, in line with the picture the weekly chests
    // share with it.
    BoxGetAward(prize, 0);
    DogGameDataManager::Instance().FlushSave(false);
    RefreshEverWeekActivityBtns();
}

void UIMissonPanel::BoxGetAward(const DailyAwardStruct& prize, int32_t boxType) {
    // The prize screen's data is a member and not a local, so it outlives this call.
    PrizeGrant::GrantAndShow(prize, boxType, uIOpenBoxGetRewardData);
}

}  // namespace Tervalo
