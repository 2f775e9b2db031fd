#pragma once
#include "platform/scene/Component.h"

namespace Tervalo {

// Tells the player through the shared toast, once each, that the saved progress, or some entries of it, could
// not be read (and was kept aside), and that progress cannot be saved. The store's log lines have said it
// already.
class StoreNotice : public platform::Component {
public:
    static constexpr const char* kUnreadableKey = "tobrin_Saved progress could not be read";
    static constexpr const char* kPartlyUnreadableKey = "tobrin_Some saved progress could not be read";
    static constexpr const char* kUnsavableKey = "tobrin_Progress cannot be saved";
    // Long enough to read a sentence; a second notice waits for the first.
    static constexpr double kShowSeconds = 5.0;

    void Update() override;

private:
    double quietUntil_ = 0;
};

}  // namespace Tervalo
