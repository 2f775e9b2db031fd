#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/json/Json.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;

// What an animation event hands its handler.
struct AnimationEvent {
    double time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A keyframe clip, read from JSON:
//   {"name": "AM_Card_Shake", "length": 0.4, "loop": false,
//    "tracks": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [0.1, -8, "OutQuad"], [0.4,
//    0]]},
//               {"path": "glow", "property": "active", "keys": [[0, 1], [0.4, 0]]}],
//    "events": [{"time": 0.4, "function": "OnShakeStop"}]}
// A track's path leads from the animated object to the object it drives ("" is the object itself). A key's
// optional third entry is the easing to the next key ("Step" holds the value until then; linear otherwise).
// A "sprite" track flips the driven object's image through frames of an atlas:
//   {"path": "", "property": "sprite", "atlas": "SpriteAtlas/Dog", "keys": [[0, "dog_01"], [0.1, "dog_02"]]}
class AnimationClip {
public:
    struct Key {
        double time = 0;
        float value = 0;
        bool step = false;
        Ease ease = Ease::Linear;
    };
    struct Track {
        std::string path;
        std::string property;
        AnimatedProperty::Setter setter = nullptr;  // null for a sprite track
        std::vector<Key> keys;                      // by time; a sprite track's values index frames
        std::string atlas;
        std::vector<std::string> frames;  // looked up when shown: loading a clip loads no pictures
    };

    // Throws JsonError for malformed data (unknown property names included).
    static std::unique_ptr<AnimationClip> FromJson(const Json& json, std::string defaultName);
    // A clip resource by path, cached; nullptr with a warning when missing or malformed.
    static const AnimationClip* Load(std::string_view resourcePath);
    static void ClearCache();

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time

    // Writes every track's value at a time (clamped to the clip) to the objects below root.
    void Sample(SceneObject& root, double time) const;
    static float ValueAt(const Track& track, double time);
    // The clip time, from this one, up to which sampling writes what it writes now: the next key where a
    // value starts to move, the next event or the clip's end. A clip that holds its pose between keys (the
    // frames of a sprite track, step keys) needs a frame only at its keys.
    double StillUntil(double time) const;

private:
    static void SetFrame(const Track& track, class Image& image, size_t frame);
    std::string name_;
    double length_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace platform
