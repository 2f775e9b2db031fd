#pragma once
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The settings model: every getter reads the preference store on each call.
class SettingManager : public SingletonComponent<SettingManager> {
public:
    static constexpr const char* kObjectName = "SettingManager";

    // 1 or 3; any other stored value reads as the default 1.
    int GetDifficulty() const;
    // 0 to 8; any other stored value reads as the default 0.
    int GetCardFrontStyleId() const;
    bool IsAutoHint() const;
    bool IsAutoCollection() const;
    bool IsLeftHand() const;
    bool IsFlopLift() const;
};

}  // namespace Tervalo
