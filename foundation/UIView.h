#pragma once
#include <any>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace QVSdk {

enum class UIType { Normal = 0, Fixed = 1, PopUp = 2 };
enum class UIMode { None = 0, HideOther = 1 };

using UIViewOnShowCallback = std::function<void()>;
using UIViewOnHideCallback = std::function<void()>;

// Base of every screen: the component on the root object of a screen template. The screen manager drives a
// screen only through the virtual operations below; on every show it calls Active (which lays the screen
// out first) and then Refresh.
//
// A screen class names itself with kViewName (its template is "Prefabs/" + kViewName).
class UIView : public platform::Component {
public:
    std::any data;
    bool isActived = false;
    bool isLandscape = false;
    UIViewOnShowCallback onShowCallback;
    UIViewOnHideCallback onHideCallback;

    virtual UIType GetUIType() const { return UIType::Normal; }
    virtual UIMode GetUIMode() const { return UIMode::None; }
    // Once per screen. Subclasses call the base first, then find their children and bind their buttons.
    virtual void Init();
    // Every show, after Active: fill the screen from its data.
    virtual void Refresh() {}
    // Every show, and on an orientation change while active.
    virtual void Layout() {}
    virtual void OnFocus(bool /*focus*/) {}
    // Each time the screen's object becomes active.
    virtual void OnViewEnable() {}
    virtual void Active();
    virtual void Hide();
    // The screen the others open over (the home page): a dialog over it leaves it in view, and the back key
    // closes what is over it but never it, so no way of closing a screen leaves nothing on show.
    virtual bool IsBaseScreen() const { return false; }

    // Moves the screen under the layer root of its type, keeping its template layout.
    void AnchorUI();
    bool CheckIfNeedBack() const { return GetUIType() != UIType::Fixed; }
    bool IsActive() const { return isActived; }
    const std::any& GetData() const { return data; }
    void SetData(std::any value) { data = std::move(value); }
    bool IsLandscape() const { return isLandscape; }
    void SetLandscape(bool landscape) { isLandscape = landscape; }
    void SafeOnShowCallback();
    void SafeOnHideCallback();
    // The child "Mask" becomes maxSize x maxSize, so it covers the screen in either orientation.
    void SetupMask(float maxSize);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace QVSdk
