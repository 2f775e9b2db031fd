#pragma once

namespace platform {

// Lets templates name the motion and sound components. Their fields (paths are resource paths):
//   Animation:         clips ([paths]), defaultClip (else the first clip), playAutomatically, speed, realTime
//   Animator:          controller (path), speed, realTime
//   SkeletonAnimation: skeletonData (path), animation (set on track 0), loop, timeScale
//   ParticleSystem:    the ParticleSettings fields, colorStart, colorEnd, color, sprite, realTime
//   AudioSource:       clip ("Music/<name>"), loop, volume, playOnAwake
// Run once before the first template is instantiated; repeating it is harmless.
void RegisterMotionComponents();

}  // namespace platform
