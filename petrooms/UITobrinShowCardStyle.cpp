/*
 * Lets the player page through owned card styles and put one in use. Init makes one page per style
 * a single time; each Refresh then shows the owned ones and lists them in activeItems. From there
 * on a page number is a position in activeItems, not a style: with styles 0, 2 and 5 owned, page 1
 * is style 2. OnPageChanged makes that translation and stores the style in curPageID, which
 * UsetBtnClick then uses.
 */
#include "petrooms/UITobrinShowCardStyle.h"

#include "cardtable/Card.h"
#include "foundation/EventManager.h"
#include "foundation/HandleTools.h"
#include "foundation/MsgType.h"
#include "foundation/PageView.h"
#include "foundation/QVLog.h"
#include "foundation/ScreenTemplates.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "foundation/TemplateRefs.h"
#include "foundation/UIManager.h"
#include "petrooms/CardStyleInUse.h"
#include "petrooms/UITobrinCardStyle.h"
#include "petrooms/UITobrinShowCardStyleItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "profile/DogGameDataManager.h"
#include "profile/SettingManager.h"
#include "profile/TobrinConst.h"

namespace Tervalo {

void UITobrinShowCardStyle::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinShowCardStyle>(
        kViewName,
        [](UITobrinShowCardStyle& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Obj("CloseBtn", c.CloseBtn);
            f.Obj("BeInUseBtnGO", c.BeInUseBtnGO);
            f.Obj("UsetBtn", c.UsetBtn);
            f.Obj("ContentRt", c.ContentRt);
            c.pagePrefab = j.value("pagePrefab", c.pagePrefab);
            f.Comp("pageView", c.pageView);
            f.Comp("CardBackImg", c.CardBackImg);
        });
}

void UITobrinShowCardStyle::Init() {
    UIView::Init();
    for (int k = 0; k < TobrinConst::MaxStyleFont; ++k) {
        auto made = QVSdk::ScreenTemplates::Instantiate(pagePrefab, ContentRt.get());
        auto* page = made.object ? made.object->GetComponent<UITobrinShowCardStyleItem>() : nullptr;
        // Stopping here rather than skipping keeps each page's position in the vector equal to its
        // style, which Refresh relies on when it asks for ownership by position.
        if (!page) {
            QVSdk::QVLog::Error("UITobrinShowCardStyle: cannot make the page " + pagePrefab);
            break;
        }
        page->Init(k);
        uITobrinShowCardStyleItems.push_back(page->handleAs<UITobrinShowCardStyleItem>());
    }
    HandleTools::BindClick(CloseBtn.get(), *this, &UITobrinShowCardStyle::CloseBtnClick);
    HandleTools::BindClick(UsetBtn.get(), *this, &UITobrinShowCardStyle::UsetBtnClick);
    // The callback holds a handle instead of this, so a page change arriving after the view is
    // gone finds null and does nothing.
    if (auto* pages = pageView.get())
        pages->OnPageChanged = [self = handleAs<UITobrinShowCardStyle>()](int page) {
            if (auto* s = self.get()) s->OnPageChanged(page);
        };
}

void UITobrinShowCardStyle::Layout() {
    auto* pages = pageView.get();
    if (!pages) return;
    auto place = [](platform::SceneObject* o, platform::Vec2 at) {
        if (o) platform::RectTransform::Of(*o).SetAnchoredPosition(at);
    };
    // Held sideways the pages shrink to the height and the back and the buttons stand beside them.
    auto& view = platform::RectTransform::Of(pages->gameObject());
    const float scale = isLandscape ? 0.78f : 1.0f;
    view.SetLocalScale({scale, scale, 1});
    view.SetAnchoredPosition(isLandscape ? platform::Vec2{-200, -10} : platform::Vec2{0, 80});
    place(pages->toggleList, isLandscape ? platform::Vec2{-200, -445} : platform::Vec2{0, -450});
    place(CardBackImg ? &CardBackImg->gameObject() : nullptr,
          isLandscape ? platform::Vec2{400, 150} : platform::Vec2{-300, -640});
    // Both buttons share one spot because OnPageChanged shows just one of them at a time.
    const platform::Vec2 button = isLandscape ? platform::Vec2{400, -150} : platform::Vec2{90, -640};
    place(UsetBtn.get(), button);
    place(BeInUseBtnGO.get(), button);
}

void UITobrinShowCardStyle::Refresh() {
    UIView::Refresh();
    const auto* request = std::any_cast<UITobrinShowCardStyleData>(&data);
    Refresh(request ? request->Index : 0);
}

void UITobrinShowCardStyle::Refresh(int32_t firstStyle) {
    const auto& owned = DogGameDataManager::Instance().tobrinSettingDataController;
    activeItems.clear();
    int target = 0;
    for (size_t k = 0; k < uITobrinShowCardStyleItems.size(); ++k) {
        auto* page = uITobrinShowCardStyleItems[k].get();
        if (!page) continue;
        const bool on = owned.GetCardStyleState(static_cast<int32_t>(k)) == 1;
        page->gameObject().SetActive(on);
        // Pushed before the target is worked out, so an owned first style gets its own position.
        // With 0, 2 and 5 owned, style 2 finds two entries and gives 1; style 3 also finds two and
        // gives 1, the page of style 2.
        if (on) activeItems.push_back(page);
        // A first style that is not owned lands on the last owned page before it.
        if (page->Index == firstStyle) target = static_cast<int>(activeItems.size()) - 1;
    }
    // With no owned style up to the requested one the list is still empty there, which makes the
    // target -1.
    if (target < 0) target = 0;
    // Switching pages on and off changes what the layout has to place; it is rebuilt at once so
    // the positions are current before the page view refreshes and moves.
    if (auto* content = ContentRt.get()) platform::LayoutGroup::RebuildImmediate(*content);
    if (auto* pages = pageView.get()) {
        // One dot per owned page.
        if (auto* dots = pages->toggleList)
            for (size_t k = 0; k < dots->children().size(); ++k)
                dots->children()[k]->SetActive(k < activeItems.size());
        pages->Refresh();
        pages->SetIndexMove(target);
    }
    // Called directly so the back and the buttons are updated even when there is no page view or
    // the page number stays the same.
    OnPageChanged(target);
}

void UITobrinShowCardStyle::OnPageChanged(int page) {
    // Also covers an empty activeItems, where page 0 is out of range and curPageID keeps its
    // value.
    if (page < 0 || static_cast<size_t>(page) >= activeItems.size()) return;
    curPageID = activeItems[static_cast<size_t>(page)]->Index;
    if (auto* back = CardBackImg.get())
        back->SetSprite(SpriteAtlasTools::GetSprite(Card::GetCardBackSpriteAtlasName(curPageID),
                                                    SettingManager::GetCardBackStyleId(curPageID)));
    const bool inUse = SettingManager::Instance().GetCardFrontStyleId() == curPageID;
    HandleTools::SetActive(BeInUseBtnGO, inUse);
    HandleTools::SetActive(UsetBtn, !inUse);
}

void UITobrinShowCardStyle::UsetBtnClick() {
    // The style changes first, as both refreshes below read the style in use to place the mark and
    // pick the button.
    CardStyleInUse::Use(curPageID);
    if (auto* shop = QVSdk::UIManager::GetTView<UITobrinCardStyle>()) shop->Refresh();
    Refresh(SettingManager::Instance().GetCardFrontStyleId());
}

void UITobrinShowCardStyle::CloseBtnClick() {
    SoundManager::Instance().PlaySound(SoundRes::button_sound);
    Hide();
}

}  // namespace Tervalo
