/*
 * Draws a string as a row of pictures, one per character, reusing hidden pictures from a pool.
 * Init seeds the pool with the prefab and builds the symbol table, so it belongs before the first
 * SetText. SetText first matches the number of pictures to the number of characters, then assigns
 * a sprite to each by position.
 */
#include "foundation/ArtNumbers.h"

#include "foundation/QVLog.h"
#include "foundation/TextFormat.h"
#include "platform/log/HostLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ArtNumbers::Init() {
    if (auto* prefab = numberPrefab.get()) {
        prefab->SetActive(false);
        cacheNumberGos.push_back(numberPrefab);
    }
    // Characters and sprites pair up by position, so unequal counts would shift the pairs; symbols
    // are then switched off altogether.
    if (!isUseSymbol) return;
    const auto chars = platform::DecodeUtf8(symbolChars);
    if (chars.size() != symbolSprites.size()) {
        platform::HostLog::Error("symbolChars长度和symbolSprites无法对应");
        isUseSymbol = false;
        return;
    }
    for (size_t i = 0; i < chars.size(); ++i) symbolDict[chars[i].cp] = symbolSprites[i];
}

platform::SceneObject* ArtNumbers::GetCacheNumberGo() {
    // A pooled object may have been destroyed meanwhile, so dead handles are dropped until a live
    // one turns up.
    while (!cacheNumberGos.empty()) {
        platform::SceneObject* pooled = cacheNumberGos.front().get();
        cacheNumberGos.pop_front();
        if (pooled) return pooled;
    }
    platform::SceneObject* prefab = numberPrefab.get();
    if (!prefab) return nullptr;
    if (auto* clone = platform::Template::Clone(*prefab, &gameObject())) return clone;
    // A picture made in code: a new image of the same size and colour.
    auto* made = gameObject().AddChild(prefab->name());
    auto& rect = platform::RectTransform::Of(*made);
    rect.SetSizeDelta(platform::RectTransform::Of(*prefab).sizeDelta());
    auto* image = made->AddComponent<platform::Image>();
    if (auto* original = prefab->GetComponent<platform::Image>()) image->color = original->color;
    return made;
}

// Pooled pictures stay children of the row, so they have to be hidden here.
void ArtNumbers::RecycleNumberGo(platform::SceneObject* picture) {
    if (!picture) return;
    picture->SetActive(false);
    cacheNumberGos.push_back(picture->handle());
}

void ArtNumbers::SetText(const std::string& text) {
    const auto chars = platform::DecodeUtf8(text);
    std::erase_if(numberGos, [](const auto& h) { return !h.get(); });
    const size_t n = chars.size();
    while (numberGos.size() < n) {
        platform::SceneObject* picture = GetCacheNumberGo();
        if (!picture) break;
        if (picture->parent() != &gameObject()) picture->SetParent(&gameObject());
        // A reused picture can sit anywhere among the children; moving it last keeps the sibling
        // order equal to the order in numberGos.
        picture->SetAsLastSibling();
        picture->SetActive(true);
        numberGos.push_back(picture->handle());
    }
    if (numberGos.size() > n) {
        // Surplus pictures leave from the front: going from five characters to three recycles the
        // first two. The rest keep their order, and the loop below gives them new sprites.
        const size_t extra = numberGos.size() - n;
        for (size_t i = 0; i < extra; ++i) RecycleNumberGo(numberGos[i].get());
        numberGos.erase(numberGos.begin(), numberGos.begin() + static_cast<std::ptrdiff_t>(extra));
    }
    for (size_t i = 0; i < numberGos.size() && i < n; ++i) {
        auto* image = numberGos[i]->GetComponent<platform::Image>();
        if (!image) continue;
        const char32_t c = chars[i].cp;
        if (c >= U'0' && c <= U'9') {
            const size_t digit = static_cast<size_t>(c - U'0');
            if (digit < numberSprites.size()) image->SetSprite(numberSprites[digit]);
        } else if (!isUseSymbol) {
            // With symbols off, any character that is not a digit gets the picture of digit 0.
            if (!numberSprites.empty()) image->SetSprite(numberSprites[0]);
        } else if (auto it = symbolDict.find(c); it != symbolDict.end()) {
            image->SetSprite(it->second);
        } else {
            std::string character;
            platform::AppendUtf8(character, c);
            QVSdk::QVLog::Error(Tervalo::TextFormat::Format("不包含对应的字符:{0}", character));
        }
    }
}
