/*
 * Reads keyframe clips from JSON and applies them to a scene object. FromJson checks the input,
 * throwing on bad data, sorts keys and events by time and resolves the setters; ValueAt and
 * StillUntil rely on that order. Load goes through a shared cache with FromJson as the parser.
 * Sample finds each track's object by path and writes the value for a given time, while StillUntil
 * tells how long the pose will stay unchanged.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "platform/anim/JsonAssetCache.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"

namespace platform {
namespace {
JsonAssetCache<AnimationClip>& cache() {
    static JsonAssetCache<AnimationClip> clips("Animation clip");
    return clips;
}

double Number(const Json& j, const char* what) {
    if (!j.is_number()) throw JsonError(std::string("clip: ") + what + " is not a number");
    return j.get<double>();
}
}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, std::string defaultName) {
    if (!j.is_object()) throw JsonError("clip: not an object");
    auto clip = std::make_unique<AnimationClip>();
    clip->name_ = j.contains("name") ? j.at("name").get<std::string>() : std::move(defaultName);
    clip->loop_ = j.value("loop", false);
    double lastKey = 0;
    for (const auto& t : j.value("tracks", Json::array())) {
        Track track;
        track.path = t.value("path", std::string());
        track.property = t.at("property").get<std::string>();
        const bool sprite = track.property == "sprite";
        track.setter = AnimatedProperty::Find(track.property);
        if (!track.setter && !sprite)
            throw JsonError("clip " + clip->name_ + ": unknown property " + track.property);
        if (sprite) track.atlas = t.at("atlas").get<std::string>();
        for (const auto& k : t.at("keys")) {
            if (!k.is_array() || k.size() < 2)
                throw JsonError("clip " + clip->name_ + ": a key is [time, value]");
            Key key;
            key.time = Number(k[0], "key time");
            if (sprite) {
                if (!k[1].is_string())
                    throw JsonError("clip " + clip->name_ + ": a sprite key names its frame");
                // A sprite key's value is the index of its frame in file order, and it travels
                // with the key when the keys are sorted. Keys [0.5, "b"] and [0, "a"] get 0 and 1;
                // at time 0 the value 1 still finds "a".
                key.value = static_cast<float>(track.frames.size());
                key.step = true;
                track.frames.push_back(k[1].get<std::string>());
                track.keys.push_back(key);
                continue;
            }
            key.value = static_cast<float>(Number(k[1], "key value"));
            if (k.size() > 2) {
                const auto ease = k[2].get<std::string>();
                if (ease == "Step") {
                    key.step = true;
                } else if (auto e = EaseFromName(ease)) {
                    key.ease = *e;
                } else {
                    throw JsonError("clip " + clip->name_ + ": unknown easing " + ease);
                }
            }
            track.keys.push_back(key);
        }
        // Stable, so two keys at the same time keep their file order. In mid-track that makes a
        // jump: with values 0 then 5 at time 1, the value runs towards 0 before it and is 5 from
        // time 1 on.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        if (!track.keys.empty()) lastKey = std::max(lastKey, track.keys.back().time);
        clip->tracks_.push_back(std::move(track));
    }
    for (const auto& e : j.value("events", Json::array())) {
        AnimationEvent ev;
        ev.time = Number(e.at("time"), "event time");
        ev.function = e.at("function").get<std::string>();
        ev.stringParameter = e.value("string", std::string());
        ev.floatParameter = e.value("float", 0.0f);
        ev.intParameter = e.value("int", 0);
        lastKey = std::max(lastKey, ev.time);
        clip->events_.push_back(std::move(ev));
    }
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    // Without a length the clip lasts until its last key or event.
    clip->length_ = j.contains("length") ? Number(j.at("length"), "length") : lastKey;
    // Zero is allowed. A negative length would break std::clamp in Sample, whose lower bound may
    // not exceed the upper.
    if (clip->length_ < 0) throw JsonError("clip " + clip->name_ + ": negative length");
    return clip;
}

const AnimationClip* AnimationClip::Load(std::string_view path) {
    return cache().Load(path, FromJson);
}

void AnimationClip::ClearCache() {
    cache().Clear();
}

void AnimationClip::SetFrame(const Track& t, Image& image, size_t frame) {
    if (frame >= t.frames.size()) return;
    // The atlas cache owns the pictures; a frame it lacks leaves the image as it is.
    auto atlas = SpriteAtlas::Load(t.atlas);
    auto sprite = atlas ? atlas->GetSprite(t.frames[frame]) : nullptr;
    if (sprite && image.sprite() != sprite) image.SetSprite(std::move(sprite));
}

float AnimationClip::ValueAt(const Track& track, double time) {
    const auto& keys = track.keys;
    if (keys.empty()) return 0;
    // Outside its keys a track holds its first or last value. These two returns also guarantee
    // that the search below lands on a key that has another before it.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (a.step || b.time <= a.time) return a.value;
    const float f = static_cast<float>((time - a.time) / (b.time - a.time));
    // The easing belongs to the key the stretch starts from. With a linear ease, 10 at time 1 and
    // 20 at time 3 give f = 0.25 and 12.5 at time 1.5.
    return a.value + (b.value - a.value) * EaseValue(a.ease, f);
}

// Returns time itself when a track is moving, otherwise the nearest moment something can change.
// With length 2, an event at 1.5 and sprite keys at 0, 0.5 and 1, time 0.6 gives 1.
double AnimationClip::StillUntil(double time) const {
    double until = length_;
    if (time >= until) return until;
    // Events are sorted, so the first later one is the nearest. The small margin counts an event
    // at the present time as reached.
    for (const auto& e : events_)
        if (e.time > time + 1e-6) {
            until = std::min(until, e.time);
            break;
        }
    for (const auto& t : tracks_) {
        const auto& keys = t.keys;
        if (keys.size() < 2 || time >= keys.back().time) continue;
        auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](double at, const Key& k) { return at < k.time; });
        // Before its first key a track holds still, so that key's time is the limit.
        if (next != keys.begin()) {
            const Key& a = *(next - 1);
            // Step keys (every sprite track's) hold their value until the next key.
            if (!a.step && next->value != a.value) return time;
        }
        until = std::min(until, next->time);
    }
    return until;
}

void AnimationClip::Sample(SceneObject& root, double time) const {
    time = std::clamp(time, 0.0, length_);
    for (const auto& t : tracks_) {
        SceneObject* target = t.path.empty() ? &root : root.Find(t.path);
        // An object the path does not find, or one being destroyed, loses just this track; the
        // others are still applied.
        if (!target || target->isDestroying()) continue;
        if (t.setter) {
            t.setter(*target, ValueAt(t, time));
        } else if (auto* image = target->GetComponent<Image>()) {
            SetFrame(t, *image, static_cast<size_t>(ValueAt(t, time)));
        }
    }
}

}  // namespace platform
