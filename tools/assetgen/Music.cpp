/*
 * Composes a looping clip from a small table of tunes. For every two bars ComposeLoop lays down a
 * chord as sustained pads, a bass line and a plucked melody, then runs echo, low-pass and level
 * over the whole clip. Notes and effects are all called with their last argument true, which
 * carries tails past the end back to the start; a new voice must do the same or the loop will have
 * a seam.
 */
#include "tools/assetgen/Music.h"

#include <cmath>
#include <vector>

namespace assetgen {
namespace {

// A chord's first note is the bass and the rest feed the pads and melody. It needs at least two
// notes, because the melody divides by the size less one.
struct Tune {
    double bpm;
    int bars;
    std::vector<std::vector<int>> chords;  // one chord per two bars, MIDI notes
    int melodyBase;
    uint64_t seed;
    bool musicBox;
};

// Plays the note twice, 0.12 semitones above and below pitch, so the pair beats slowly and sounds
// wider.
void Pad(Clip& c, double t, double len, int midi, double gain) {
    for (double detune : {-0.12, 0.12}) {
        Note n;
        n.start = t;
        n.length = len + 1.2;  // overlaps the next chord; wraps at the end of the loop
        n.f0 = NoteHz(midi) * std::pow(2.0, detune / 12.0);
        n.gain = gain;
        n.attack = 0.9;
        n.decay = len * 1.6;
        n.release = 1.2;
        n.harmonics = {{2.0, 0.18}, {3.0, 0.05}};
        AddNote(c, n, true);
    }
}

void Pluck(Clip& c, double t, int midi, double gain, bool musicBox) {
    Note n;
    n.start = t;
    n.f0 = NoteHz(midi);
    n.length = 1.6;
    n.gain = gain;
    n.attack = 0.004;
    n.decay = musicBox ? 0.45 : 0.6;
    n.release = 0.3;
    n.harmonics = musicBox ? std::vector<std::pair<double, double>>{{3.0, 0.25}, {5.2, 0.08}}
                           : std::vector<std::pair<double, double>>{{2.0, 0.3}, {4.0, 0.05}};
    AddNote(c, n, true);
}

}  // namespace

Clip ComposeLoop(int which) {
    static const Tune tunes[] = {
        // Home page: F major, a gentle music box.
        {76,
         16,
         {{53, 60, 65, 69},
          {50, 57, 62, 65},
          {46, 58, 62, 65},
          {48, 55, 60, 64},
          {53, 60, 64, 69},
          {50, 57, 60, 65},
          {46, 53, 58, 62},
          {48, 55, 58, 64}},
         77,
         11,
         true},
        // Card table: C major sevenths, soft electric piano.
        {68,
         12,
         {{48, 55, 59, 64},
          {45, 52, 55, 60},
          {41, 53, 57, 64},
          {43, 50, 55, 59},
          {45, 52, 57, 60},
          {41, 48, 57, 64}},
         72,
         12,
         false},
    };
    const Tune& p = tunes[which % 2];
    const double beat = 60.0 / p.bpm, bar = 4 * beat;
    Clip c(p.bars * bar, 22050);
    Rng rng(p.seed);
    struct Step {
        int eighth;
        unsigned toneIndex;
        bool up;
    };
    std::vector<Step> motif;
    for (int e = 0; e < 16; ++e) {
        // All three values are drawn even for a rest, so changing the rest chance leaves the other
        // draws in place.
        bool rest = rng.Unit() < 0.4;
        unsigned tone = static_cast<unsigned>(rng.Next() % 3);
        bool up = rng.Unit() < 0.3;
        if (!rest) motif.push_back({e, tone, up});
    }
    const size_t chordCount = p.chords.size();
    for (int b = 0; b < p.bars; b += 2) {
        const auto& chord = p.chords[(b / 2) % chordCount];
        double t = b * bar;
        for (size_t k = 1; k < chord.size(); ++k) Pad(c, t, 2 * bar, chord[k], 0.05);
        // Bass on the first and third beats.
        for (int beatIndex : {0, 2, 4, 6}) {
            Note n;
            n.start = t + beatIndex * beat;
            // Drops the bass an octave unless that falls below note 28: 41 becomes 29, while 38
            // would stay.
            n.f0 = NoteHz(chord[0] - 12 < 28 ? chord[0] : chord[0] - 12);
            n.length = beat * 1.8;
            n.gain = 0.16;
            n.attack = 0.02;
            n.decay = beat * 1.2;
            n.release = 0.2;
            n.harmonics = {{2.0, 0.25}};
            AddNote(c, n, true);
        }
        // The melody: one two-bar motif sung over every chord, answered with a sparser variant, so the
        // ear hears a tune return rather than random notes.
        const bool answer = (b / 2) % 2 == 1;
        for (const auto& step : motif) {
            if (answer && step.eighth % 3 == 1) continue;
            // Picks an upper chord note and lifts it into the melody's range. With base 77, note
            // 60 rises to 84; an octave jump gives 96, above 93, so it returns to 84.
            int tone = chord[1 + step.toneIndex % (chord.size() - 1)];
            while (tone < p.melodyBase) tone += 12;
            if (step.up) tone += 12;
            if (tone > p.melodyBase + 16) tone -= 12;
            Pluck(c, t + step.eighth * beat / 2, tone, step.eighth % 4 == 0 ? 0.13 : 0.09, p.musicBox);
        }
    }
    Echo(c, beat * 0.75, 0.32, 4, true);
    LowPass(c, 5200, true);
    // Comes last because the echo and the filter both change the level.
    Normalize(c, 0.6);
    return c;
}

}  // namespace assetgen
