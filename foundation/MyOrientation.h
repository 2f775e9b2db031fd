#pragma once

namespace Tervalo {

// The game's layout orientation.
enum class MyOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

}  // namespace Tervalo
