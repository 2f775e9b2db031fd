// The scene controller's orientation: the layout chosen at start, device turns, setting changes and the
// two layout routines, plus the canvas fit that follows every change of the window's size.
#include <algorithm>
#include <charconv>
#include <string>

#include "cardtable/Card.h"
#include "cardtable/GameController.h"
#include "cardtable/ShareData.h"
#include "foundation/DeviceOrientationChange.h"
#include "foundation/PrefsKey.h"
#include "foundation/QVPlayerPrefs.h"
#include "foundation/ScreenOrientationTools.h"
#include "foundation/UIManager.h"
#include "gamescene/scene/GameManager.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/GameAdHelper.h"

namespace Tervalo {

using platform::Screen;
using platform::ScreenOrientation;

namespace {

// Settles whether the game is laid out upright or sideways and refits canvases, table panel and
// drag limits to match. SetupOrientation does this at once at start; later device turns and
// setting messages lock the screen and meet in ChangeOrientation, which records myOrientation and
// starts LayoutRoutine. That routine works across two fixed steps and ends in ApplySceneLayout,
// which a plain resolution change calls directly. Canvas reference sizes must be set before
// ApplySceneLayout, because the fit is computed from them. A stored setting other than 1 or 2
// counts as Portrait.
MyOrientation OrientationSetting() {
    const int v = QVSdk::QVPlayerPrefs::GetInt(PrefsKey::Setting_Orientation, 0);
    return v == 1 ? MyOrientation::Landscape : v == 2 ? MyOrientation::Auto : MyOrientation::Portrait;
}

const char* Name(MyOrientation o) {
    switch (o) {
        case MyOrientation::Portrait:
            return "Portrait";
        case MyOrientation::Landscape:
            return "Landscape";
        case MyOrientation::Auto:
            return "Auto";
    }
    return "?";
}

std::string Number(ScreenOrientation o) {
    return std::to_string(static_cast<int>(o));
}

// Anything but Landscape locks Portrait, Auto included, so callers deal with Auto first. Landscape
// means LandscapeLeft here, whereas a device turn may lock another side.
void LockFor(MyOrientation o) {
    Screen::LockOrientation(o == MyOrientation::Landscape ? ScreenOrientation::LandscapeLeft
                                                          : ScreenOrientation::Portrait);
}

// A payload's text form read as an orientation: its name or its number.
bool ParseOrientation(const std::string& text, MyOrientation& out) {
    for (MyOrientation o : {MyOrientation::Portrait, MyOrientation::Landscape, MyOrientation::Auto}) {
        if (text == Name(o)) {
            out = o;
            return true;
        }
    }
    int v = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be one number from 0 to 2: "2" passes, while "2x" stops short of the
    // end, "3" is out of range and an empty text fails in from_chars.
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > 2) return false;
    out = static_cast<MyOrientation>(v);
    return true;
}

// Tries the payload types in turn and brings each to text, so an int 1 arrives as "1" and an enum
// as its number. An unlisted type gives an empty text, which ParseOrientation refuses.
std::string PayloadText(const EventManager::Message& message) {
    if (const int* v = message.Data<int>()) return std::to_string(*v);
    if (const auto* o = message.Data<MyOrientation>()) return std::to_string(static_cast<int>(*o));
    if (const auto* s = message.Data<std::string>()) return *s;
    if (const auto* c = message.Data<const char*>()) return *c ? *c : "";
    return {};
}

}  // namespace

void GameManager::DebugOrientationChange(const std::string& text) {
    platform::HostLog::Log(text);
}

void GameManager::SetupOrientation() {
    myOrientation = OrientationSetting();
    // Auto gives way to the layout the screen has now, since the steps below need a concrete one.
    // The stored setting is untouched, and OnDeviceOrientationChange reads it afresh.
    if (myOrientation == MyOrientation::Auto)
        myOrientation = ScreenOrientationTools::ScreenOrientationToMyOrientation(Screen::orientation());
    if (auto* ui = QVSdk::UIManager::Instance()) ui->ChangeUIOrientation(IsLandscape());
    LockFor(myOrientation);
    UpdateReferenceResolution();
    SetupGameTableSize(true);
}

// The reference size is kept upright, so landscape swaps its sides: 1080 by 1920 would become 1920
// by 1080. ApplySceneLayout follows at once because its scale depends on the new values.
void GameManager::UpdateReferenceResolution() {
    const float w = static_cast<float>(ShareData::GetReferenceScreenWidth());
    const float h = static_cast<float>(ShareData::GetReferenceScreenHeight());
    for (auto& handle : canvasList)
        if (auto* canvas = handle.get())
            canvas->referenceResolution = IsLandscape() ? platform::Vec2{h, w} : platform::Vec2{w, h};
    ApplySceneLayout();
}

TableInsets GameManager::GetGameTableRectOffset() const {
    return TableInsets::For(platformKind, IsLandscape(), Screen::width(), Screen::height(),
                            Screen::safeArea());
}

void GameManager::SetupGameTableSize(bool updateTableSize) {
    const TableInsets in = GetGameTableRectOffset();
    if (auto* panel = panelTrans.get()) {
        auto& rt = platform::RectTransform::Of(*panel);
        // The upper right offset points inwards as a negative: insets of 40 right and 60 top give
        // (-40, -60), while left and bottom below stay positive.
        rt.SetOffsetMax({static_cast<float>(-in.right), static_cast<float>(-in.top)});
        rt.SetOffsetMin({static_cast<float>(in.left), static_cast<float>(in.bottom)});
    }
    // SetupOrientation passes true to record the insets in ShareData; LayoutRoutine passes false
    // and moves just the panel.
    if (updateTableSize) ShareData::SetGameTableSize(myOrientation, in.left, in.right, in.top, in.bottom);
}

void GameManager::SetGameControler() {
    auto* table = platform::World::Instance().FindByName("CardTable");
    if (!table) return;
    if (auto* controller = table->GetComponent<GameController>()) gameController = controller;
}

void GameManager::OnDeviceOrientationChange() {
    if (!gameController) SetGameControler();
    const bool busy = gameController && gameController->IsUpdateGamePlay();
    DebugOrientationChange(std::string("OnDeviceOrientationChange 1: IsUpdateGamePlay ") +
                           (busy ? "True" : "False"));
    // A turn during busy play is dropped, not queued; nothing here repeats it later.
    if (busy) return;
    const MyOrientation setting = OrientationSetting();
    const ScreenOrientation s = ScreenOrientationTools::DeviceOrientationToScreenOrientation(
        QVSdk::DeviceOrientationChange::orientation);
    const ScreenOrientation current = Screen::orientation();
    DebugOrientationChange(std::string("OnDeviceOrientationChange 2: setting ") + Name(setting) + " device " +
                           Number(s) + " screen " + Number(current));
    // With a fixed setting a turn may flip the screen within the same layout, say from one
    // landscape side to the other, but does not swap portrait and landscape. No relayout follows,
    // as the layout stays the same.
    if (setting != MyOrientation::Auto) {
        const bool same = ScreenOrientationTools::IsSameLayout(s, current);
        DebugOrientationChange(std::string("OnDeviceOrientationChange 3: same layout ") +
                               (same ? "True" : "False"));
        if (same) {
            DebugOrientationChange("OnDeviceOrientationChange 4: screen " + Number(s));
            Screen::LockOrientation(s);
        }
        return;
    }
    DebugOrientationChange("OnDeviceOrientationChange 5: " + Number(s) + " == " + Number(current));
    // Under Auto the exact screen orientation is compared, not the layout, so a flip between the
    // two landscape sides also goes on to a full relayout.
    if (s == current) {
        DebugOrientationChange("OnDeviceOrientationChange 6: unchanged");
        return;
    }
    DebugOrientationChange("OnDeviceOrientationChange 7: screen " + Number(s));
    Screen::LockOrientation(s);
    const MyOrientation layout = ScreenOrientationTools::ScreenOrientationToMyOrientation(s);
    DebugOrientationChange(std::string("OnDeviceOrientationChange 8: layout ") + Name(layout));
    ChangeOrientation(layout, true);
}

// Auto would be stored without starting a routine, so callers pass a settled layout.
void GameManager::ChangeOrientation(MyOrientation value, bool resetAd) {
    myOrientation = value;
    if (value == MyOrientation::Landscape) {
        StartRoutine(LayoutRoutine(true));
    } else if (value == MyOrientation::Portrait) {
        StartRoutine(LayoutRoutine(false));
    }
    if (resetAd) GameAdHelper::SetOrientation();
}

void GameManager::ChangeOrientationOnSetting(MyOrientation value) {
    if (value == MyOrientation::Auto) return;
    LockFor(value);
    ChangeOrientation(value, true);
}

void GameManager::ChangePortraitLayout() {
    StartRoutine(LayoutRoutine(false));
}

void GameManager::ChangeLandscapeLayout() {
    StartRoutine(LayoutRoutine(true));
}

platform::Routine GameManager::LayoutRoutine(bool landscape) {
    // In portrait the in-game bar refreshes its buttons here once it exists.
    co_await platform::WaitFixedStep{};
    // Canvases and insets ask IsLandscape() at this moment, whereas the UI and table below use the
    // argument fixed when the routine began.
    UpdateReferenceResolution();
    SetupGameTableSize(false);
    co_await platform::WaitFixedStep{};
    if (auto* ui = QVSdk::UIManager::Instance()) ui->ChangeUIOrientation(landscape);
    if (!gameController) SetGameControler();
    if (gameController) {
        if (landscape) {
            gameController->ChangeLandscapeLayout();
        } else {
            gameController->ChangePortraitLayout();
        }
    }
    // Repeated because the earlier fit, made inside UpdateReferenceResolution, could not place the
    // drag limits if the controller was found just now.
    ApplySceneLayout();
}

void GameManager::HandleEventSettingOrientation(const EventManager::Message& message) {
    MyOrientation value = MyOrientation::Portrait;
    const std::string text = PayloadText(message);
    if (!ParseOrientation(text, value)) {
        platform::HostLog::Error("UI_Setting_Orientation_Changed: not an orientation: '" + text + "'");
        return;
    }
    ChangeOrientationOnSetting(value);
}

void GameManager::SubscribeOrientation() {
    auto* watcher = orientationChange.get();
    if (!watcher) return;
    // The listeners hold a handle and check it when called, so they do nothing once this object is
    // gone. Calling SubscribeOrientation again would add a second pair.
    watcher->OnOrientationChange.AddListener([self = handleAs<GameManager>()] {
        if (auto* gm = self.get()) gm->OnDeviceOrientationChange();
    });
    watcher->OnResolutionChange.AddListener([self = handleAs<GameManager>()] {
        if (auto* gm = self.get()) gm->ApplySceneLayout();
    });
}

void GameManager::ApplySceneLayout() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    float units = static_cast<float>(ShareData::GetMaxReferenceScreenSzie());
    for (auto& handle : canvasList) {
        auto* canvas = handle.get();
        if (!canvas) continue;
        // Whichever side is tighter fixes the scale, so the whole reference area stays on screen.
        const platform::Vec2 ref = canvas->referenceResolution;
        // Compares w / ref.x with h / ref.y by cross-multiplying. For a 1080 by 2400 window and a
        // 1080 by 1920 reference, 2073600 <= 2592000, so width decides: match is 0, scale 1 and
        // the canvas 2400 units tall.
        const bool widthTighter = w * ref.y <= h * ref.x;
        canvas->matchWidthOrHeight = widthTighter ? 0.0f : 1.0f;
        canvas->UpdateLayout();
        const float scale = widthTighter ? w / ref.x : h / ref.y;
        // A window with a zero side gives scale 0 and is left out, which avoids dividing by zero.
        if (scale > 0) units = std::max({units, w / scale, h / scale});
    }
    // The square backdrop covers the whole canvas.
    if (auto* canvasObject = platform::World::Instance().FindWithTag("GameCanvas"))
        if (auto* bg = canvasObject->Find("Bg"))
            platform::RectTransform::Of(*bg).SetSizeDelta({units, units});
    // A drag stays between the table's top and bottom card rows.
    const float half = ShareData::GetGameTableHeight(IsLandscape()) / 2.0f - Card::height / 2.0f;
    // For a table 1920 high and a card 200 high, half is 960 - 100 = 860, putting the limits at
    // 860 and -860. They are skipped until a controller is known.
    if (gameController && gameController->upLimitTrans)
        platform::RectTransform::Of(*gameController->upLimitTrans).SetLocalPosition({0, half, 0});
    if (gameController && gameController->downLimitTrans)
        platform::RectTransform::Of(*gameController->downLimitTrans).SetLocalPosition({0, -half, 0});
}

}  // namespace Tervalo
