/*
 * Answers the table's settings questions with fixed defaults when no provider is set: draw one,
 * with the automatic aids, left-hand layout and flop lift off.
 */
#include "cardtable/TableSettings.h"

#include "cardtable/Card.h"

namespace Tervalo {

namespace {
class FreshInstallSettings final : public TableSettings {
public:
    int GetDifficulty() override { return 1; }
    bool IsAutoHint() override { return false; }
    bool IsAutoCollection() override { return false; }
    bool IsLeftHand() override { return false; }
    bool IsFlopLift() override { return false; }
    // The back still follows the requested style, through the card's own texture naming.
    std::string GetCardBackInUse(int style) override { return Card::GetCardBackTextureName(style); }
};
}  // namespace

TableSettings& TableSettings::Current() {
    static FreshInstallSettings fallback;
    return Door<TableSettings>::Current(fallback, "table settings");
}

}  // namespace Tervalo
