#pragma once
#include "tools/assetgen/Synth.h"

namespace assetgen {

// The two calm background loops: 0 the home page, 1 the card table. Their ends join without a seam:
// every note and echo that runs past the end continues at the start.
Clip ComposeLoop(int which);

}  // namespace assetgen
