/*
 * Underlines a text with a second text laid over it, holding a row of "_" or "-" of about the same
 * width. On Start, and again at each language change, Localize sets the wording and CreateLink
 * measures it and rebuilds the row. The underline object is made on the first CreateLink and
 * reused after that. OnDestroy removes the language handler, which captures this object.
 */
#include "foundation/UnderLineText.h"

#include <cmath>

#include "foundation/ArabicTextTools.h"
#include "foundation/LocalizationManager.h"
#include "foundation/UIButtonTools.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void UnderLineText::Awake() {
    underLineText.assign(1, underLineType == 0 ? '_' : '-');
}

void UnderLineText::Start() {
    if (!autoLink) return;
    Localize();
    languageHandler_ = Tervalo::LocalizationManager::AddLocalizationChanged([this] { Localize(); });
}

void UnderLineText::OnDestroy() {
    if (languageHandler_) Tervalo::LocalizationManager::RemoveLocalizationChanged(languageHandler_);
    languageHandler_ = 0;
}

void UnderLineText::Localize() {
    if (auto* own = gameObject().GetComponent<platform::Text>()) {
        own->SetText(Tervalo::LocalizationManager::Localize(LocalizationKey));
        Tervalo::ArabicTextTools::FixArabicText(own);
    }
    // Run after the new wording is set, since the row is measured from it. No click is passed, so
    // a language change adds no further click handler.
    CreateLink(linkText, nullptr);
}

long long UnderLineText::RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    auto whole = static_cast<long long>(down);
    // The odd test is != 0 because an odd negative leaves -1: -2.5 has floor -3 and goes up to -2.
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

void UnderLineText::CreateLink(platform::Text* text, std::function<void()> onClick) {
    if (!text) return;
    if (!underline) {
        platform::SceneObject& source = text->gameObject();
        platform::SceneObject* copy = platform::Template::Clone(source, &source);
        if (!copy) {
            copy = source.AddChild("Underline");
            auto* made = copy->AddComponent<platform::Text>();
            made->fontSize = text->fontSize;
            made->fontStyle = text->fontStyle;
            made->color = text->color;
            made->alignment = text->alignment;
        }
        copy->SetName("Underline");
        // The clone brings its own UnderLineText; with autoLink on, its Start would put the
        // localised wording in place of the row.
        if (auto* copied = copy->GetComponent<UnderLineText>()) copied->autoLink = false;
        auto& rect = platform::RectTransform::Of(*copy);
        rect.SetLocalScale({1, 1, 1});
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        rect.SetAnchoredPosition({0, 0});
        if (auto* t = copy->GetComponent<platform::Text>()) underline = t->handleAs<platform::Text>();
    }
    platform::Text* line = underline.get();
    if (!line) return;
    // A single character is set first, to measure its width.
    line->SetText(underLineText);
    const float one = line->preferredWidth();
    // A character that measures nothing gives a single one.
    const long long count = one > 0 ? RoundHalfEven(text->preferredWidth() / one) : 1;
    std::string row = underLineText;
    for (long long i = 1; i < count; ++i) row += underLineText;
    line->SetText(row);
    if (onClick) {
        platform::SceneObject& object = text->gameObject();
        if (!object.GetComponent<platform::Button>()) object.AddComponent<platform::Button>();
        QVSdk::UIButtonTools::AddClick(&object, std::move(onClick));
    }
}
