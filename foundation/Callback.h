#pragma once
#include <functional>

namespace Tervalo {

// The game's callback with no arguments and no result (message box, toast, rating prompt).
using Callback = std::function<void()>;

}  // namespace Tervalo
