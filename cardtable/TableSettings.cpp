#include "cardtable/TableSettings.h"

namespace Tervalo {

namespace {
class FreshInstallSettings final : public TableSettings {
public:
    int GetDifficulty() override { return 1; }
    bool IsAutoHint() override { return false; }
    bool IsAutoCollection() override { return false; }
    bool IsLeftHand() override { return false; }
    bool IsFlopLift() override { return false; }
};
}  // namespace

TableSettings& TableSettings::Current() {
    static FreshInstallSettings fallback;
    return Door<TableSettings>::Current(fallback, "table settings");
}

}  // namespace Tervalo
