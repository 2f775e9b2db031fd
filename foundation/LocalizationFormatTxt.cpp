/*
 * Writes the texts once at the start and again at each language change. The handler captures this,
 * so OnDestroy must remove it; a subscription id of 0 stands for none.
 */
#include "foundation/LocalizationFormatTxt.h"

#include "foundation/QVLog.h"
#include "platform/ui/Text.h"

namespace Tervalo {

void LocalizationFormatTxt::Start() {
    Localize();
    subscription_ = LocalizationManager::AddLocalizationChanged([this] { Localize(); });
}

void LocalizationFormatTxt::OnDestroy() {
    if (subscription_) LocalizationManager::RemoveLocalizationChanged(subscription_);
    subscription_ = 0;
}

void LocalizationFormatTxt::Localize() {
    // Checked before anything is written, because one index runs over both the widgets and the
    // keys.
    if (popTexts.size() != keys.size() || keys.size() != formatStrs.size()) {
        QVSdk::QVLog::Warning("数组长度不相等");
        return;
    }
    for (size_t i = 0; i < popTexts.size(); ++i)
        if (platform::Text* widget = popTexts[i].get())
            widget->SetText(LocalizationManager::Localize(keys[i], "\n"));
}

}  // namespace Tervalo
