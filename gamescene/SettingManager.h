#pragma once
#include "foundation/SingletonComponent.h"

namespace Tervalo {

// The settings model: every getter reads the preference store on each call.
class SettingManager : public SingletonComponent<SettingManager> {
public:
    static constexpr const char* kObjectName = "SettingManager";

    int GetDifficulty() const;
    bool IsAutoHint() const;
    bool IsAutoCollection() const;
    bool IsLeftHand() const;
    bool IsFlopLift() const;
};

}  // namespace Tervalo
