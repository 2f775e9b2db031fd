/*
 * Fills a page with face cards purely by position: the row gives the suit and the place in the row
 * gives the rank, so the template's child order decides which card appears where. Init does this
 * for its own page; SetItemCard is static and takes any page object.
 */
#include "petrooms/UITobrinShowCardStyleItem.h"

#include "cardtable/Card.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace Tervalo {

void UITobrinShowCardStyleItem::RegisterTemplateType() {
    platform::ComponentRegistry::Register<UITobrinShowCardStyleItem>(kTypeName);
}

std::string UITobrinShowCardStyleItem::GetTextureName(int Color, int Rank, int Style) {
    return Card::FaceTextureName(Color, Rank, Style);
}

void UITobrinShowCardStyleItem::Init(int32_t style) {
    Index = style;
    SetItemCard(gameObject(), style);
}

void UITobrinShowCardStyleItem::SetItemCard(platform::SceneObject& page, int32_t style) {
    const auto& rows = page.children();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& pictures = rows[i]->children();
        for (size_t j = 0; j < pictures.size(); ++j) {
            auto* image = pictures[j]->GetComponent<platform::Image>();
            if (!image) continue;
            // Row 1, picture 2 is suit 2, rank 13. A child without an Image is skipped but still
            // uses up its rank.
            const int rank = static_cast<int>(j) + 11;
            image->SetSprite(SpriteAtlasTools::GetSprite(
                Card::GetSpriteAtlasName(style, rank), GetTextureName(static_cast<int>(i) + 1, rank, style)));
        }
    }
}

}  // namespace Tervalo
