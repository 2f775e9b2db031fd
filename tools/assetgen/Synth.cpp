/*
 * Synthesises short sounds into float sample buffers and saves them as WAV. AddNote and AddBurst
 * add onto what a Clip already holds, so layers mix and may pass 1.0, while LowPass, Echo,
 * Normalize and FadeEdges rework the whole buffer in place. WriteWav clamps, so a mix that is too
 * loud is cut flat unless Normalize has scaled it down first.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

double Oscillator(Wave w, double phase) {
    // Keeps only the fraction, also for negative phases: -0.25 becomes 0.75.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2 * p - 1;
    }
    return 0;
}

double NoteHz(int midi) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void AddNote(Clip& clip, const Note& n, bool wrap) {
    const size_t total = clip.samples.size();
    const long start = std::lround(n.start * clip.rate);
    const long count = std::lround(n.length * clip.rate);
    double f1 = n.f1 > 0 ? n.f1 : n.f0;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        long at = start + i;
        if (wrap)
            at = ((at % long(total)) + long(total)) % long(total);
        else if (at < 0 || at >= long(total))
            continue;
        // Time runs from the note's own start, even when its first samples fall outside the clip.
        double t = double(i) / clip.rate;
        double f = n.f0 + (f1 - n.f0) * (double(i) / count);
        // Summing the steps keeps the wave continuous while the pitch glides.
        phase += f / clip.rate;
        // A zero attack takes the second branch, so nothing is divided by it.
        double env = t < n.attack ? t / n.attack : std::exp(-(t - n.attack) / n.decay);
        double tail = n.length - t;
        if (tail < n.release) env *= std::max(0.0, tail / n.release);
        double v = Oscillator(n.wave, phase);
        // Phase is not folded here, so a multiple such as 2.5 does not jump at each cycle.
        for (auto [mult, g] : n.harmonics) v += g * std::sin(2 * M_PI * phase * mult);
        clip.samples[at] += static_cast<float>(v * env * n.gain);
    }
}

void AddBurst(Clip& clip, const Burst& b) {
    Rng rng(b.seed);
    const long start = std::lround(b.start * clip.rate), count = std::lround(b.length * clip.rate);
    double c1 = b.c1 > 0 ? b.c1 : b.c0;
    // State-variable band-pass.
    double low = 0, band = 0;
    for (long i = 0; i < count; ++i) {
        long at = start + i;
        if (at < 0 || at >= long(clip.samples.size())) continue;
        double t = double(i) / clip.rate;
        // Moves by equal ratios: from 2000 to 500 Hz, halfway is 1000.
        double centre = b.c0 * std::pow(c1 / b.c0, double(i) / count);
        // The cap at a sixth of the rate keeps f at most 2 * sin(pi / 6) = 1.
        double f = 2 * std::sin(M_PI * std::min(centre, clip.rate / 6.0) / clip.rate);
        double in = rng.Range(-1, 1);
        low += f * band;
        double high = in - low - band / b.q;
        band += f * high;
        double env = t < b.attack ? t / b.attack : std::exp(-(t - b.attack) / b.decay);
        double tail = (count - i) / double(clip.rate);
        if (tail < 0.004) env *= tail / 0.004;
        clip.samples[at] += static_cast<float>(band * env * b.gain);
    }
}

void LowPass(Clip& clip, double cutoff, bool wrap) {
    double a = 1 - std::exp(-2 * M_PI * cutoff / clip.rate), y = 0;
    // This first pass writes nothing and only brings y to its end-of-clip state.
    if (wrap)
        for (float s : clip.samples) y += a * (s - y);
    for (auto& s : clip.samples) s = static_cast<float>(y += a * (s - y));
}

void Echo(Clip& clip, double delay, double feedback, int taps, bool wrap) {
    // Echoes read this dry copy, so they do not feed on each other; feedback 0.5 gives gains 0.5,
    // 0.25, 0.125.
    std::vector<float> dry = clip.samples;
    const long n = long(dry.size()), d = std::lround(delay * clip.rate);
    double g = feedback;
    for (int k = 1; k <= taps; ++k, g *= feedback)
        for (long i = 0; i < n; ++i) {
            long at = i + k * d;
            if (wrap)
                at %= n;
            else if (at >= n)
                break;
            clip.samples[at] += static_cast<float>(dry[i] * g);
        }
}

void Normalize(Clip& clip, double peak) {
    float top = 0;
    for (float s : clip.samples) top = std::max(top, std::fabs(s));
    // A silent or empty clip would divide by zero.
    if (top <= 0) return;
    float k = static_cast<float>(peak / top);
    for (auto& s : clip.samples) s *= k;
}

void FadeEdges(Clip& clip, double in, double out) {
    const long total = long(clip.samples.size());
    // Half the clip at most, so the two fades never overlap.
    long n = std::min<long>(total / 2, std::lround(in * clip.rate));
    for (long i = 0; i < n; ++i) clip.samples[i] *= float(i) / n;
    n = std::min<long>(total / 2, std::lround(out * clip.rate));
    for (long i = 0; i < n; ++i) {
        double k = double(i) / n;
        // Squared, so halfway through the fade the gain is already down to 0.25.
        clip.samples[total - 1 - i] *= static_cast<float>(k * k);
    }
}

namespace {
void Put16(std::ofstream& o, uint16_t v) {
    char b[2] = {char(v & 0xff), char(v >> 8)};
    o.write(b, 2);
}
void Put32(std::ofstream& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.put(char((v >> (8 * i)) & 0xff));
}
}  // namespace

void WriteWav(const Clip& clip, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    uint32_t bytes = static_cast<uint32_t>(clip.samples.size() * 2);
    o.write("RIFF", 4);
    // 4 bytes for WAVE, 24 for the fmt chunk and 8 for the data header make 36.
    Put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, 1);  // mono
    Put32(o, clip.rate);
    Put32(o, clip.rate * 2);
    Put16(o, 2);
    Put16(o, 16);
    o.write("data", 4);
    Put32(o, bytes);
    for (float s : clip.samples) {
        // Maps -1..1 to -32767..32767; louder samples clip instead of wrapping round.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0);
        Put16(o, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    if (!o) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen
