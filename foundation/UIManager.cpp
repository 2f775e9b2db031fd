/*
 * Shows screens by name and keeps track of which are open. Show turns the name into a path, and
 * ShowGuarded takes the screen from the cache or builds it, hands it the data and passes it to
 * ShowUIView, which activates and refreshes it; PopView then puts it on the stack and may hide
 * those below. Cache and stack are static and hold handles, so a destroyed screen reads as null
 * and has to be checked for. Update feeds the separate queue of ShowInTurn.
 */
#include "foundation/UIManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/ScreenTemplates.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace QVSdk {

// Shared by all managers and alive until the program ends, so a later manager still finds screens
// an earlier one cached.
std::map<std::string, platform::Handle<UIView>, std::less<>>& UIManager::viewDict() {
    static std::map<std::string, platform::Handle<UIView>, std::less<>> dict;
    return dict;
}

std::vector<platform::Handle<UIView>>& UIManager::viewList() {
    static std::vector<platform::Handle<UIView>> list;
    return list;
}

std::string UIManager::PathOf(std::string_view fileName) {
    return std::string(kTemplateFolder) + std::string(fileName);
}

UIManager* UIManager::CreateUnder(platform::SceneObject& parent) {
    auto* object = parent.AddChild("UIManager");
    platform::RectTransform::Of(*object).FillParent();
    auto* manager = object->AddComponent<UIManager>();
    platform::Handle<platform::SceneObject>* roots[] = {&manager->normalRoot, &manager->fixedRoot,
                                                        &manager->popupRoot};
    const char* names[] = {"NormalRoot", "FixedRoot", "PopupRoot"};
    // Child order is layer order, later siblings being in front: normal at the back, then fixed,
    // then popup.
    for (int i = 0; i < 3; ++i) {
        auto* root = object->AddChild(names[i]);
        platform::RectTransform::Of(*root).FillParent();
        *roots[i] = root->handle();
    }
    return manager;
}

void UIManager::Start() {
    m_Instance = handleAs<UIManager>();
    if (!preLoadChildTrans) return;
    PreLoad(normalRoot.get());
    PreLoad(fixedRoot.get());
    PreLoad(popupRoot.get());
}

void UIManager::OnDestroy() {
    // Another manager may have started since; its registration must stay.
    if (m_Instance.get() == this) m_Instance.reset();
}

UIView* UIManager::Show(std::string_view fileName, std::any data) {
    const std::string path = PathOf(fileName);
    try {
        return ShowGuarded(path, data);
    } catch (const std::exception& e) {
        platform::HostLog::Error(e.what());
    } catch (...) {
        platform::HostLog::Error("[UI] show error with: " + path);
    }
    return nullptr;
}

UIView* UIManager::ShowGuarded(const std::string& path, std::any& data) {
    auto& dict = viewDict();
    UIView* view = nullptr;
    if (auto it = dict.find(path); it != dict.end()) {
        view = it->second.get();
        // A screen destroyed behind the cache's back (a world torn down) is made again.
        if (!view) dict.erase(it);
    }
    if (!view) {
        const ScreenTemplates::Result made = ScreenTemplates::Instantiate(path);
        if (made.status == ScreenTemplates::Status::Missing) return nullptr;
        if (!made.object) {
            platform::HostLog::Error("[UI] show error with: " + path + " can't load");
            return nullptr;
        }
        view = made.object->GetComponent<UIView>();
        if (!view) {
            platform::HostLog::Error("[UI] show error with: " + path + " \"UIView\" script is null");
            platform::World::Instance().Destroy(made.object);
            return nullptr;
        }
        // Cached before Init, so a GetUIView or Show of the same name from inside Init finds this
        // screen and builds no second one.
        dict[path] = view->handleAs<UIView>();
        try {
            view->Init();
        } catch (...) {
            // Not kept half-built: the next show makes the screen afresh.
            dict.erase(path);
            platform::World::Instance().Destroy(&view->gameObject());
            throw;
        }
        view->SetLandscape(isLandscape);
    }
    view->SetData(std::move(data));
    ShowUIView(view);
    return view;
}

UIView* UIManager::ShowInTurn(std::string_view fileName, std::any data) {
    // Busy also covers a queue whose turn has not come yet: if A has closed and B still waits for
    // the next Update, a C raised now goes behind B.
    if (InTurnBusy()) {
        waiting_.push_back({std::string(fileName), std::move(data)});
        return nullptr;
    }
    UIView* view = Show(fileName, std::move(data));
    if (view) inTurn_ = view->handleAs<UIView>();
    return view;
}

bool UIManager::InTurnShown() const {
    const UIView* view = inTurn_.get();
    // UIPopBoxView clears isActived only once its close is over, so the next pop-up does not open
    // on top of the closing one.
    return view && view->isActived;
}

bool UIManager::InTurnBusy() const {
    return InTurnShown() || !waiting_.empty();
}

void UIManager::Update() {
    if (InTurnShown()) return;
    inTurn_.reset();
    if (waiting_.empty()) return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    // A pop-up that cannot be shown does not hold up those after it.
    if (UIView* view = Show(next.fileName, std::move(next.data))) inTurn_ = view->handleAs<UIView>();
}

void UIManager::ShowUIView(UIView* view) {
    if (!view) return;
    view->Active();
    if (ShownUnder(normalRoot.get(), view) || ShownUnder(popupRoot.get(), view))
        view->gameObject().SetAsLastSibling();
    view->Refresh();
    // Last, so that a throw from Active or Refresh leaves the screens below still open.
    PopView(view);
}

bool UIManager::ShownUnder(const platform::SceneObject* root, const UIView* view) const {
    if (!root || view->GetUIType() == UIType::Fixed) return false;
    std::vector<UIView*> shown;
    root->GetComponentsInChildren<UIView>(shown);
    return std::find(shown.begin(), shown.end(), view) != shown.end();
}

void UIManager::PopView(UIView* view) {
    if (!CheckIfNeedBack(view)) return;
    auto& list = viewList();
    // Showing A again on a stack of A, B, C gives B, C, A, so a screen is not on it twice. Handles
    // of destroyed screens go at the same time.
    std::erase_if(list, [&](const platform::Handle<UIView>& h) { return h.get() == view || !h.get(); });
    list.push_back(view->handleAs<UIView>());
    HideOldViews();
}

void UIManager::HideOldViews() {
    // Stack gives a copy, so a Hide that changes the list does not disturb the loop. With three
    // screens the loop visits index 1, then 0, and leaves out the top.
    auto stack = Stack();
    if (stack.size() < 2 || stack.back()->GetUIMode() != UIMode::HideOther) return;
    for (size_t i = stack.size() - 1; i-- > 0;)
        if (stack[i]->isActived && !stack[i]->IsBaseScreen()) stack[i]->Hide();
}

bool UIManager::CloseTop() {
    auto stack = Stack();
    for (size_t i = stack.size(); i-- > 0;) {
        UIView* view = stack[i];
        if (!view->isActived || view->IsBaseScreen()) continue;
        // Off the stack before Hide: a UIDialog keeps isActived true while it slides out, and a
        // second back key must reach the screen below it.
        RemoveFromStack(view);
        view->Hide();
        return true;
    }
    return false;
}

bool UIManager::CloseView(UIView* view) {
    if (!view || !view->isActived) return false;
    // The screen stays on the stack, and true means only that closing has begun.
    view->Hide();
    return true;
}

bool UIManager::RemoveFromStack(const UIView* view) {
    auto& list = viewList();
    const auto before = list.size();
    std::erase_if(list, [&](const platform::Handle<UIView>& h) { return h.get() == view; });
    return list.size() != before;
}

std::vector<UIView*> UIManager::Stack() {
    std::vector<UIView*> out;
    for (auto& h : viewList())
        if (UIView* v = h.get()) out.push_back(v);
    return out;
}

bool UIManager::IsShowDialog() const {
    for (UIView* v : Stack())
        if (v->isActived) return true;
    return false;
}

bool UIManager::IsLastUI(const UIView* view) const {
    const platform::SceneObject* normal = normalRoot.get();
    const platform::SceneObject* popup = popupRoot.get();
    if (!normal || !popup) return false;
    std::vector<UIView*> popups;
    popup->GetComponentsInChildren<UIView>(popups);
    // One active pop-up is enough for false. Without one, the last active screen in child order
    // counts: of normals A, B, C with C inactive it is B.
    for (UIView* v : popups)
        if (v->isActived) return false;
    std::vector<UIView*> normals;
    normal->GetComponentsInChildren<UIView>(normals);
    UIView* last = nullptr;
    for (UIView* v : normals)
        if (v->isActived) last = v;
    return last && last == view;
}

void UIManager::ChangeUIOrientation(bool landscape) {
    isLandscape = landscape;
    for (auto& [path, handle] : viewDict()) {
        UIView* view = handle.get();
        if (!view) continue;
        view->SetLandscape(landscape);
        if (view->isActived) view->Layout();
    }
}

UIView* UIManager::GetUIView(std::string_view fileName) {
    auto& dict = viewDict();
    auto it = dict.find(PathOf(fileName));
    return it == dict.end() ? nullptr : it->second.get();
}

void UIManager::RemoveAll() {
    for (auto& [path, handle] : viewDict())
        if (UIView* view = handle.get()) platform::World::Instance().Destroy(view);
    viewDict().clear();
    viewList().clear();
}

void UIManager::PreLoad(platform::SceneObject* root) {
    if (!root) return;
    auto& dict = viewDict();
    // Copied first: Init may move a screen to another root.
    std::vector<platform::SceneObject*> children;
    for (auto& child : root->children()) children.push_back(child.get());
    for (platform::SceneObject* child : children) {
        UIView* view = child->GetComponent<UIView>();
        if (!view) continue;
        // The child's name makes the same key as Show does: a child named UILoading is cached as
        // Prefabs/UILoading, so showing it builds no new one.
        const std::string path = PathOf(child->name());
        // A stale entry whose screen is destroyed is simply replaced; only a live one of the same
        // name is an error.
        if (auto it = dict.find(path); it != dict.end() && it->second.get())
            throw std::runtime_error("[UI] preload error: two screens named " + path);
        dict[path] = view->handleAs<UIView>();
        view->Init();
        view->SetLandscape(isLandscape);
        child->SetActive(false);
    }
}

}  // namespace QVSdk
