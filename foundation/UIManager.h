#pragma once
#include <any>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/UIView.h"
#include "platform/scene/Handle.h"

namespace platform {
class SceneObject;
}

namespace QVSdk {

// The single owner of every screen: three layer roots, the screens made once from their templates
// ("Prefabs/" + name) and cached by that path, and the stack of non-fixed screens in the order of their
// last show. Closing hides a screen; nothing destroys one but RemoveAll.
class UIManager : public platform::Component {
public:
    static constexpr std::string_view kTemplateFolder = "Prefabs/";

    // A manager on a new child "UIManager" of parent, filling it, with its three layer roots.
    static UIManager* CreateUnder(platform::SceneObject& parent);

    // The current manager: set when its object starts, cleared when it is destroyed.
    static UIManager* Instance() { return m_Instance.get(); }

    platform::Handle<platform::SceneObject> normalRoot;
    platform::Handle<platform::SceneObject> fixedRoot;
    platform::Handle<platform::SceneObject> popupRoot;
    bool isLandscape = false;
    bool preLoadChildTrans = false;

    // Gives the shown screen, or nullptr (missing template, a template that cannot be made or carries no
    // screen, or a failure inside the show, which is logged).
    UIView* Show(std::string_view fileName, std::any data = {});
    template <class T>
    UIView* Show() {
        return Show(T::kViewName);
    }
    template <class T, class D>
    UIView* Show(D&& data) {
        return Show(T::kViewName, std::any(std::forward<D>(data)));
    }
    static UIView* GetUIView(std::string_view fileName);
    // Pop-ups that must not cover one another (those the end of a deal raises): with none of them on screen
    // one shows at once; else it waits, in the order raised, until those before it have closed. Gives the
    // screen when shown at once, nullptr when it waits.
    UIView* ShowInTurn(std::string_view fileName, std::any data = {});
    template <class T, class D>
    UIView* ShowInTurn(D&& data) {
        return ShowInTurn(T::kViewName, std::any(std::forward<D>(data)));
    }
    // One of them is on screen or waiting.
    bool InTurnBusy() const;
    template <class T>
    static UIView* GetUIView() {
        return GetUIView(T::kViewName);
    }
    template <class T>
    static T* GetTView() {
        return dynamic_cast<T*>(GetUIView(T::kViewName));
    }
    template <class T>
    bool Close() {
        return CloseView(GetUIView(T::kViewName));
    }
    // The back key: hides the topmost active screen of the stack that is no base screen and takes it off.
    bool CloseTop();
    bool IsShowDialog() const;
    bool IsLastUI(const UIView* view) const;
    void ChangeUIOrientation(bool landscape);
    // Destroys the screen component of every cached screen and forgets them all.
    static void RemoveAll();

    void PreLoad(platform::SceneObject* root);
    void ShowUIView(UIView* view);
    void PopView(UIView* view);
    void HideOldViews();
    // Takes a screen off the stack without hiding it (the curtain once it has opened).
    static bool RemoveFromStack(const UIView* view);
    static bool CheckIfNeedBack(const UIView* view) { return view && view->CheckIfNeedBack(); }

    // The stack, bottom first (screens destroyed meanwhile are left out).
    static std::vector<UIView*> Stack();

    void Start() override;
    // The next pop-up in turn, once the one on screen has closed.
    void Update() override;
    void OnDestroy() override;

private:
    static std::string PathOf(std::string_view fileName);
    static bool CloseView(UIView* view);
    UIView* ShowGuarded(const std::string& path, std::any& data);
    bool ShownUnder(const platform::SceneObject* root, const UIView* view) const;
    bool InTurnShown() const;

    struct Waiting {
        std::string fileName;
        std::any data;
    };
    std::deque<Waiting> waiting_;
    platform::Handle<UIView> inTurn_;

    static inline platform::Handle<UIManager> m_Instance;
    static std::map<std::string, platform::Handle<UIView>, std::less<>>& viewDict();
    static std::vector<platform::Handle<UIView>>& viewList();
};

}  // namespace QVSdk
