#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace Tervalo {

// One page of the style preview: a row per suit (Clubs, Hearts, Spades, Diamonds), in each the jack, queen
// and king of the page's style. Template "Prefabs/UITobrinShowCardStyleItem".
class UITobrinShowCardStyleItem : public platform::Component {
public:
    static constexpr const char* kTypeName = "UITobrinShowCardStyleItem";
    std::string TypeName() const override { return kTypeName; }

    int32_t Index = 0;

    static void RegisterTemplateType();

    // The face picture of a suit (1 Clubs .. 4 Diamonds) and rank in a style: "Card-Hearts-Q-s3"; aces and
    // numbers are every style's shared "s1" art. The shop's samples and the preview both name them so.
    static std::string GetTextureName(int Color, int Rank, int Style);

    void Init(int32_t style);
    // Fills a page object's pictures: row i, picture j shows GetTextureName(i + 1, j + 11, style).
    static void SetItemCard(platform::SceneObject& page, int32_t style);
};

}  // namespace Tervalo
