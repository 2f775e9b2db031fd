#pragma once

namespace Tervalo {

// The automatic play-out. Only its flags live here so far; the rule set's tests read them.
class AutoComplete {
public:
    bool IsRunning() const { return isRunning; }
    bool IsShowAutoButton() const { return showAutoButton; }
    void SetShowAutoButton(bool show) { showAutoButton = show; }

    bool isRunning = false;
    bool showAutoButton = false;
};

}  // namespace Tervalo
