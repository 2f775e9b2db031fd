#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}

// A localised text underlined with a row of underline characters as wide as the text.
class UnderLineText : public platform::Component {
public:
    static constexpr const char* kTypeName = "UnderLineText";
    std::string TypeName() const override { return kTypeName; }

    platform::Text* linkText = nullptr;
    int underLineType = 0;  // 0: "_", else "-"
    bool autoLink = true;
    std::string underLineText = "_";
    std::string LocalizationKey;
    platform::Handle<platform::Text> underline;

    void Localize();
    void CreateLink(platform::Text* text, std::function<void()> onClick);
    // Nearest whole number, halves to the even one (4.5 gives 4, 5.5 gives 6).
    static long long RoundHalfEven(double value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    uint64_t languageHandler_ = 0;
};
