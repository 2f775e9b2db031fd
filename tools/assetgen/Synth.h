#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "tools/assetgen/Canvas.h"

// Plain PCM synthesis: a few oscillators, envelopes and filters, enough for clicks, chimes and pads.
namespace assetgen {

struct Clip {
    int rate = 44100;
    std::vector<float> samples;
    explicit Clip(double seconds, int sampleRate = 44100)
        : rate(sampleRate), samples(static_cast<size_t>(seconds * sampleRate), 0.0f) {}
    double Seconds() const { return double(samples.size()) / rate; }
};

enum class Wave { Sine, Triangle, Square, Saw };
double Oscillator(Wave w, double phase);  // phase in cycles

// Adds a note: frequency glides from f0 to f1 over the note; attack then exponential decay to `decay` s.
// With wrap the tail past the end continues at the start (seamless loops).
struct Note {
    double start = 0, length = 0.2, f0 = 440, f1 = 0, gain = 0.5;
    double attack = 0.005, decay = 0.15;  // decay: time constant of the fade
    Wave wave = Wave::Sine;
    double release = 0.02;                             // fade at the very end so nothing clicks
    std::vector<std::pair<double, double>> harmonics;  // (multiple, gain) added to the fundamental
};
void AddNote(Clip& clip, const Note& n, bool wrap = false);

// Noise burst shaped by a band-pass whose centre moves from c0 to c1 Hz.
struct Burst {
    double start = 0, length = 0.1, c0 = 2000, c1 = 0, q = 1.0, gain = 0.5, attack = 0.002, decay = 0.05;
    uint64_t seed = 1;
};
void AddBurst(Clip& clip, const Burst& b);

// With wrap the filter starts from the state it has at the end of the clip, so a loop joins smoothly.
void LowPass(Clip& clip, double cutoff, bool wrap = false);
// Echoes at fixed delays; with wrap the echoes of the end fold back to the start.
void Echo(Clip& clip, double delay, double feedback, int taps, bool wrap = false);
void Normalize(Clip& clip, double peak);
// A few milliseconds in at the start; a longer fade out so ringing notes never stop dead at the end.
void FadeEdges(Clip& clip, double in, double out);

// 16-bit PCM, mono.
void WriteWav(const Clip& clip, const std::filesystem::path& path);

double NoteHz(int midi);

}  // namespace assetgen
