#pragma once
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace platform {

// A loaded sound: the resource path it came from, its length, and the mixer's samples when a mixer is open.
// Clips live until the program ends, device resets included, so a pointer held anywhere stays valid.
class AudioClip {
public:
    AudioClip(std::string name, double length, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "Music/click_card" -> the clip, loaded once and cached by the audio device; nullptr (with a warning)
    // when there is no such sound or it cannot be read.
    static const AudioClip* Load(std::string_view resourcePath);

    // The resource name without its folder: "click_card".
    const std::string& name() const { return name_; }
    // Seconds.
    double length() const { return length_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string name_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace platform
