/*
 * Fills a row of prize slots and registers both frame types with one shared reader. Either SetTxts
 * ends in FillSlots, which walks the texts rather than the prizes, so the template fixes how many
 * slots there are.
 */
#include "daily/PopFrameSetNumberTxt.h"

#include "daily/PopFrameSetNumberTxt_ForTypeAndNumber.h"
#include "foundation/TemplateRefs.h"
#include "foundation/TextFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Tervalo {
namespace {
template <class Frame>
void Register(const char* name) {
    platform::ComponentRegistry::Register<Frame>(
        name, [](Frame& c, const platform::Json& j, const platform::TemplateContext& ctx) {
            const TemplateRefs::Fields f(j, ctx);
            f.Comps("texts", c.texts);
            f.Comps("iconImgs", c.iconImgs);
            // Order is the mapping: entry 0 is the picture for award type 0, so inserting a sprite
            // shifts those of the types after it.
            for (const auto& sprite : j.value("rewartTypeIcons", platform::Json::array()))
                c.rewartTypeIcons.push_back(platform::TemplateContext::ToSprite(sprite));
        });
}

const bool kTemplateTypesRegistered = [] {
    Register<PopFrameSetNumberTxt>(PopFrameSetNumberTxt::kTypeName);
    Register<PopFrameSetNumberTxt_ForTypeAndNumber>(PopFrameSetNumberTxt_ForTypeAndNumber::kTypeName);
    return true;
}();

void ShowSlot(platform::Image* icon, platform::Text* text, bool shown) {
    if (icon) icon->gameObject().SetActive(shown);
    if (text) text->gameObject().SetActive(shown);
}
}  // namespace

void PopFrameSetNumberTxt::SetTxts(const MissonActivityBoxData& data) {
    FillSlots(data.boxRewardDatas);
}

void PopFrameSetNumberTxt::FillSlots(const std::vector<std::pair<DailyAwardStruct, float>>& prizes) {
    // With three texts and two prizes, slots 0 and 1 are filled and slot 2 is hidden. The float
    // beside each prize is not used.
    for (size_t i = 0; i < texts.size(); ++i) {
        // Fewer icons than texts is allowed; such a slot shows its amount alone.
        platform::Image* icon = i < iconImgs.size() ? iconImgs[i].get() : nullptr;
        platform::Text* text = texts[i].get();
        if (i >= prizes.size()) {
            // The template's sample icon and amount never show for a slot without a prize.
            ShowSlot(icon, text, false);
            continue;
        }
        const DailyAwardStruct& prize = prizes[i].first;
        ShowSlot(icon, text, true);
        if (icon) {
            const auto kind = static_cast<int64_t>(prize.awardType);
            // With four sprites, kind 4 or a negative kind fails the range test before the list is
            // indexed. An empty sprite entry also counts as unknown.
            const bool known = kind >= 0 && kind < static_cast<int64_t>(rewartTypeIcons.size()) &&
                               rewartTypeIcons[static_cast<size_t>(kind)];
            // A kind without a picture shows its amount alone.
            icon->gameObject().SetActive(known);
            if (known) {
                icon->SetSprite(rewartTypeIcons[static_cast<size_t>(kind)]);
                // The native size comes from the sprite, so it is set after it. The scale is
                // absolute, so filling the frame again does not shrink the icon further.
                icon->SetNativeSize();
                platform::RectTransform::Of(icon->gameObject()).SetLocalScale({0.8f, 0.8f, 1});
            }
        }
        if (text) text->SetText(TextFormat::Format("x{0}", prize.number));
    }
}

}  // namespace Tervalo
