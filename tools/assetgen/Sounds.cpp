/*
 * Synthesises the sound effects and writes them, along with the composed music loops, as WAV
 * files. Small helpers add notes and noise bursts to a Clip at given times, and larger ones such
 * as Fanfare and Chest layer those helpers. Recipes maps names to a length, a function that fills
 * the clip and a peak level. WriteSounds checks that the names it needs have recipes, then renders
 * on several threads: fill, normalise, fade the edges, save.
 */
#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Music.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {
namespace {

// ---- building blocks ----

void Tap(Clip& c, double t, double pitch = 1.0, double gain = 1.0, uint64_t seed = 1) {
    // A noise click over a short tuned thump. pitch scales both, so 0.5 makes the thump fall from
    // 120 to 75 Hz, a heavier knock, and 1.6 gives a light click.
    AddBurst(c, {t, 0.07, 2400 * pitch, 700 * pitch, 0.9, 0.9 * gain, 0.001, 0.018, seed});
    Note body;
    body.start = t;
    body.length = 0.09;
    body.f0 = 240 * pitch;
    body.f1 = 150 * pitch;
    body.gain = 0.55 * gain;
    body.attack = 0.002;
    body.decay = 0.03;
    AddNote(c, body);
}

void Flip(Clip& c, double t, uint64_t seed = 3) {
    // The tap lands 0.075 s into this 0.11 s rise. Its seed is one higher, so the two bursts do
    // not start from the same seed.
    AddBurst(c, {t, 0.11, 1800, 5200, 1.4, 0.7, 0.03, 0.03, seed});
    Tap(c, t + 0.075, 1.4, 0.45, seed + 1);
}

void Riffle(Clip& c, double t, int cards, double spacing, uint64_t seed) {
    Rng rng(seed);
    // The random delay stays within 30 percent of spacing, so the cards keep their order. For
    // new_deal-wav's 16 cards at 0.065 s the last tap starts by 0.995 s, and its 0.09 s note ends
    // within the 1.2 s clip.
    for (int i = 0; i < cards; ++i)
        Tap(c, t + i * spacing + rng.Range(0, spacing * 0.3), rng.Range(0.85, 1.2), rng.Range(0.6, 0.9),
            seed + i);
}

void Swoosh(Clip& c, double t, double len, double from, double to, double gain = 0.9, uint64_t seed = 5) {
    AddBurst(c, {t, len, from, to, 1.8, gain, len * 0.45, len * 0.22, seed});
}

void Bell(Clip& c, double t, int midi, double gain = 0.4, double decay = 0.35, double length = 0) {
    Note n;
    n.start = t;
    n.f0 = NoteHz(midi);
    // A length of 0 means five decay times, so 0.35 s of decay gives a note of 1.75 s.
    n.length = length > 0 ? length : decay * 5;
    n.gain = gain;
    n.attack = 0.003;
    n.decay = decay;
    // Partials at 3.01 and 4.2 times the pitch are not whole multiples, which is what makes the
    // tone ring like metal.
    n.harmonics = {{2.0, 0.35}, {3.01, 0.12}, {4.2, 0.06}};
    AddNote(c, n);
}

void Brass(Clip& c, double t, int midi, double length, double gain) {
    Note n;
    n.start = t;
    n.f0 = NoteHz(midi);
    n.length = length;
    n.gain = gain;
    n.wave = Wave::Saw;
    n.attack = 0.03;
    n.decay = length * 2.5;
    n.release = 0.12;
    AddNote(c, n);
}

void Buzz(Clip& c, double t, int pulses) {
    // Two close square waves beat against each other; the low-pass keeps the buzz from rasping.
    for (int i = 0; i < pulses; ++i)
        for (double f : {110.0, 116.5}) {
            Note n;
            n.start = t + i * 0.16;
            n.length = 0.13;
            n.f0 = f;
            n.wave = Wave::Square;
            n.gain = 0.35;
            n.attack = 0.004;
            n.decay = 0.5;
            AddNote(c, n);
        }
    // The filter runs over the clip as a whole, not just these notes, so anything added earlier is
    // dulled too.
    LowPass(c, 1400);
}

void Coin(Clip& c, double t, double gain = 0.45) {
    Bell(c, t, 95, gain, 0.06, 0.09);          // B6, short
    Bell(c, t + 0.075, 100, gain, 0.14, 0.5);  // E7, ringing
}

void Sparkle(Clip& c, double t, int notes, double spacing, uint64_t seed, int base = 84) {
    // Notes of a pentatonic scale sound well together, so the picks can be random. Base 84 with
    // pick 3 gives note 91.
    static const int pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Rng rng(seed);
    for (int i = 0; i < notes; ++i) Bell(c, t + i * spacing, base + pentatonic[rng.Next() % 10], 0.22, 0.18);
}

void Chime(Clip& c, double t, std::initializer_list<int> midis, double spacing, double gain = 0.4) {
    int i = 0;
    // A spacing of 0 starts the bells together, as the chord at the end of victoryAni does.
    for (int m : midis) Bell(c, t + spacing * i++, m, gain, 0.4);
}

void Glide(Clip& c, double t, double len, double f0, double f1, double gain, Wave w = Wave::Sine) {
    Note n;
    n.start = t;
    n.length = len;
    n.f0 = f0;
    n.f1 = f1;
    n.gain = gain;
    n.wave = w;
    n.attack = 0.004;
    n.decay = len;
    AddNote(c, n);
}

void Fanfare(Clip& c, double t, bool big) {
    // G4 C5 E5 G5, then a held C major chord.
    double step = big ? 0.14 : 0.11;
    int i = 0;
    // Each note lasts a tenth longer than the step, so it runs into the next without a gap.
    for (int m : {67, 72, 76, 79}) Brass(c, t + step * i++, m, step * 1.1, 0.18);
    double hold = big ? 1.3 : 0.7;
    for (int m : {72, 76, 79, 84}) Brass(c, t + step * 4, m, hold, 0.13);
    // The order matters: the brass is softened first, and the sparkle added after the filter keeps
    // its high partials.
    LowPass(c, 3200);
    if (big) Sparkle(c, t + step * 4 + 0.1, 6, 0.09, 77, 91);
}

void Chest(Clip& c, double t) {
    Glide(c, t, 0.35, 80, 150, 0.35, Wave::Saw);
    // Dulls the saw glide alone, because the tap and the bells come after it.
    LowPass(c, 900);
    Tap(c, t + 0.33, 0.6, 1.0, 9);
    Sparkle(c, t + 0.4, 7, 0.07, 13, 84);
}

void Crunch(Clip& c, double t, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i)
        AddBurst(c, {t + i * 0.11 + rng.Range(0, 0.03), 0.06, rng.Range(1500, 3000), 0, 1.2, 0.8, 0.001,
                     0.015, seed + i});
}

// ---- the clips, by name ----

using Recipe = std::function<void(Clip&)>;
// A recipe with what WriteSounds needs around it: make fills a new Clip of the given seconds, and
// peak is the level passed to Normalize afterwards.
struct Sound {
    double seconds;
    Recipe make;
    double peak = 0.8;  // pure tones and buzzes sound louder than noisy taps at the same peak
};

std::map<std::string, Sound> Recipes() {
    std::map<std::string, Sound> r;
    // These two names are taken by position, the last but one and the last of SoundResNames, so a
    // name appended to that list would shift both recipes onto the wrong entries. The list needs
    // at least two names.
    auto flipName = SoundResNames()[SoundResNames().size() - 2];
    auto collectAllName = SoundResNames().back();
    r["achievement"] = {1.4, [](Clip& c) { Fanfare(c, 0.0, false); }};
    r["new_record"] = {1.8, [](Clip& c) { Fanfare(c, 0.0, true); }};
    r["undo"] = {0.4, [](Clip& c) { Swoosh(c, 0.0, 0.32, 2600, 600); }};
    // An alias copies the finished entry, so it must come after its source is assigned. Reading
    // the source too early would create an entry with no function in it, which the check in
    // WriteSounds would accept and the later call would throw on.
    r["undo_sound"] = r["undo"];
    r["replaceFurniture"] = {0.4, [](Clip& c) {
                                 Glide(c, 0.0, 0.2, 140, 70, 0.7);
                                 Tap(c, 0.0, 0.5, 0.8, 21);
                             }};
    r["replaceFurnitureEffect"] = {0.9, [](Clip& c) { Sparkle(c, 0.0, 6, 0.08, 22); }};
    r["upgradeUnlockProgress"] = {0.9, [](Clip& c) {
                                      Glide(c, 0.0, 0.5, 300, 900, 0.25, Wave::Triangle);
                                      Sparkle(c, 0.45, 3, 0.07, 23, 88);
                                  }};
    r["unlockItem"] = {0.9, [](Clip& c) {
                           Tap(c, 0.0, 1.6, 0.7, 24);
                           Chime(c, 0.08, {79, 86}, 0.1);
                       }};
    r["enterGameOpen"] = {2.0, [](Clip& c) {
                              for (int m : {60, 64, 67, 72}) {
                                  Note n;
                                  n.f0 = NoteHz(m);
                                  n.length = 1.8;
                                  n.gain = 0.12;
                                  n.attack = 0.35;
                                  n.decay = 1.2;
                                  n.release = 0.4;
                                  n.harmonics = {{2.0, 0.2}};
                                  AddNote(c, n);
                              }
                              Chime(c, 0.3, {84, 88, 91}, 0.12, 0.25);
                          }};
    r["turnScene"] = {0.6, [](Clip& c) { Swoosh(c, 0.0, 0.5, 500, 3000, 0.8, 25); }};
    r["coinPlay"] = {0.5, [](Clip& c) { Coin(c, 0.0); }, 0.6};
    r["starFull"] = {1.0, [](Clip& c) { Chime(c, 0.0, {84, 88, 91, 96}, 0.08, 0.3); }};
    r["starFull_openBox"] = {1.3, [](Clip& c) { Chest(c, 0.0); }};
    r["pet_feeding"] = {0.7, [](Clip& c) { Crunch(c, 0.0, 26); }};
    r["pet_shower"] = {1.2, [](Clip& c) {
                           AddBurst(c, {0.0, 1.1, 5000, 3500, 0.7, 0.35, 0.15, 0.6, 27});
                           Rng rng(28);
                           // The drops start every 0.14 s from 0.05 s, the last at 0.89 s, so they
                           // all fall inside the 1.1 s of hiss.
                           for (int i = 0; i < 7; ++i)
                               Glide(c, 0.05 + i * 0.14, 0.05, rng.Range(500, 800), rng.Range(1200, 1600),
                                     0.25);
                       }};
    r["challenge_openBox"] = {1.3, [](Clip& c) { Chest(c, 0.0); }};
    r["openBaoxiang1"] = r["challenge_openBox"];
    r["roomUnlock"] = {1.3, [](Clip& c) {
                           Tap(c, 0.0, 0.6, 1.0, 29);
                           Chime(c, 0.1, {72, 76, 79, 84}, 0.1, 0.35);
                       }};
    r["roomUnlockClick"] = {0.5, [](Clip& c) {
                                Tap(c, 0.0, 1.8, 0.6, 30);
                                Bell(c, 0.04, 84, 0.25, 0.12);
                            }};
    r["licensing_sound"] = {1.0, [](Clip& c) { Chime(c, 0.0, {76, 83}, 0.16, 0.3); }};
    r["smokeCard"] = {0.7, [](Clip& c) { AddBurst(c, {0.0, 0.6, 900, 250, 0.6, 1.0, 0.05, 0.2, 31}); }};
    r["hint_sound"] = {0.8, [](Clip& c) { Chime(c, 0.0, {76, 81}, 0.12, 0.32); }, 0.65};
    r["chargeCard"] = {0.6, [](Clip& c) { Bell(c, 0.0, 84, 0.45, 0.12, 0.5); }};
    r["starIcon"] = {0.5, [](Clip& c) { Bell(c, 0.0, 96, 0.3, 0.1); }};
    r["pause_sound"] = {0.6, [](Clip& c) { Chime(c, 0.0, {79, 74}, 0.12, 0.3); }, 0.6};
    r["game_victory"] = {2.2, [](Clip& c) { Fanfare(c, 0.0, true); }};
    r["victory-wav"] = r["game_victory"];
    r["victoryAni"] = {1.6, [](Clip& c) {
                           Sparkle(c, 0.0, 12, 0.08, 32, 84);
                           Chime(c, 0.9, {72, 79, 84}, 0.0, 0.25);
                       }};
    r["stuffedDog_call"] = {0.6,
                            [](Clip& c) {
                                // A squeaky toy: two quick rising squeaks.
                                Glide(c, 0.0, 0.16, 900, 1500, 0.35, Wave::Triangle);
                                Glide(c, 0.2, 0.22, 1000, 1700, 0.35, Wave::Triangle);
                                LowPass(c, 5000);
                            },
                            0.55};
    r["click_card"] = {0.12,
                       [](Clip& c) {
                           AddBurst(c, {0.0, 0.03, 5000, 3000, 1.0, 0.6, 0.0005, 0.006, 33});
                           Glide(c, 0.0, 0.04, 1400, 1100, 0.3);
                       },
                       0.7};
    r["popupWindow_sound"] = {0.3, [](Clip& c) { Glide(c, 0.0, 0.12, 320, 900, 0.5); }, 0.55};
    r["button_sound"] = {0.15,
                         [](Clip& c) {
                             Glide(c, 0.0, 0.05, 1000, 700, 0.45);
                             AddBurst(c, {0.0, 0.02, 3000, 0, 1.0, 0.4, 0.0005, 0.005, 34});
                         },
                         0.6};
    r["turnPage_sound"] = {0.4, [](Clip& c) { Swoosh(c, 0.0, 0.3, 1200, 3500, 0.7, 35); }};
    r["card_error_new"] = {0.45, [](Clip& c) { Buzz(c, 0.0, 2); }, 0.5};
    r["card_error-wav"] = {0.3, [](Clip& c) { Buzz(c, 0.0, 1); }, 0.5};
    r["tabAppear"] = {0.2, [](Clip& c) { Glide(c, 0.0, 0.09, 600, 900, 0.4); }, 0.55};
    r["tabAndCoin"] = {0.6,
                       [](Clip& c) {
                           Glide(c, 0.0, 0.09, 600, 900, 0.35);
                           Coin(c, 0.1, 0.35);
                       },
                       0.6};
    r["collectCoin"] = {0.7,
                        [](Clip& c) {
                            Coin(c, 0.0, 0.35);
                            Coin(c, 0.16, 0.3);
                        },
                        0.6};
    r["collectExp"] = {0.35, [](Clip& c) { Glide(c, 0.0, 0.2, 400, 1200, 0.45, Wave::Triangle); }, 0.55};
    r["collectStar"] = {0.6, [](Clip& c) { Chime(c, 0.0, {91, 96}, 0.07, 0.3); }};
    r["cardbacksite-wav"] = {0.3, [](Clip& c) { Flip(c, 0.0, 36); }};
    r[flipName] = {0.3, [](Clip& c) { Flip(c, 0.0, 37); }};
    r["draw_card1-wav"] = {0.2, [](Clip& c) { Riffle(c, 0.0, 1, 0.05, 38); }};
    r["draw_card3-wav"] = {0.3, [](Clip& c) { Riffle(c, 0.0, 3, 0.05, 39); }};
    r["new_deal-wav"] = {1.2, [](Clip& c) { Riffle(c, 0.0, 16, 0.065, 40); }};
    r["main_menu_slide_in-wav"] = {0.4, [](Clip& c) { Swoosh(c, 0.0, 0.3, 700, 2600, 0.7, 41); }};
    r["main_menu_slide_out-wav"] = {0.4, [](Clip& c) { Swoosh(c, 0.0, 0.3, 2600, 700, 0.7, 42); }};
    r["place_card-wav"] = {0.15, [](Clip& c) { Tap(c, 0.0, 1.0, 1.0, 43); }};
    r["card-fireworks"] = {1.6, [](Clip& c) {
                               Rng rng(44);
                               // Three bangs 0.45 s apart, each a low thump and then 14 crackles.
                               // The last crackle starts by 0.9 + 0.45 = 1.35 s of the 1.6 s.
                               // Seeds are 45 to 58, 65 to 78 and 85 to 98: the step of 20 exceeds
                               // 14, so no two crackles share one.
                               for (int k = 0; k < 3; ++k) {
                                   double t = k * 0.45;
                                   Glide(c, t, 0.15, 90, 50, 0.6);
                                   for (int i = 0; i < 14; ++i)
                                       AddBurst(c, {t + 0.1 + rng.Range(0, 0.35), 0.02, rng.Range(3000, 7000),
                                                    0, 1.0, 0.35, 0.0005, 0.006, 45u + i + k * 20});
                               }
                           }};
    r[collectAllName] = {1.0, [](Clip& c) {
                             // Eight taps rise from pitch 0.9 to 1.32, and the swoosh sets in at
                             // 0.45 s, just after the last one at 0.42 s.
                             for (int i = 0; i < 8; ++i) Tap(c, i * 0.06, 0.9 + i * 0.06, 0.7, 60 + i);
                             Swoosh(c, 0.45, 0.4, 800, 3000, 0.5, 70);
                         }};
    // The foundation combo climbs the C major scale, one step per card.
    static const int scale[kComboCount] = {72, 74, 76, 77, 79, 81, 83, 84};
    for (int i = 0; i < kComboCount; ++i) {
        // A local copy lets the lambdas hold the note by value, as they run after the loop has
        // ended. A kComboCount above eight would leave 0 in scale for the added steps, and one
        // below eight would not compile.
        int m = scale[i];
        r["chargeCard" + std::to_string(i + 1)] = {0.7, [m](Clip& c) {
                                                       Bell(c, 0.0, m, 0.45, 0.16, 0.6);
                                                       Bell(c, 0.0, m + 12, 0.15, 0.1, 0.4);
                                                   }};
        r["chargeCard" + std::to_string(i + 1) + "_1"] = {0.5, [m](Clip& c) {
                                                              Note n;
                                                              n.f0 = NoteHz(m);
                                                              n.length = 0.45;
                                                              n.wave = Wave::Triangle;
                                                              n.gain = 0.4;
                                                              n.decay = 0.12;
                                                              AddNote(c, n);
                                                          }};
    }
    return r;
}

}  // namespace

void WriteSounds(const std::filesystem::path& out, int threads) {
    const auto recipes = Recipes();
    auto names = SoundResNames();
    for (auto& n : ComboSoundNames()) names.push_back(n);
    // Checked before any thread starts, so a missing recipe stops the run before a file is written
    // here.
    for (auto& n : names)
        if (!recipes.count(n)) throw std::runtime_error("no recipe for sound " + n);
    const auto music = MusicNames();
    // Effects and music share one index range, effects first. With 60 effects, index 61 would be
    // music[1] and loop 1, so the order of MusicNames decides which loop gets which name. An
    // exception in one sound surfaces after the others have been tried.
    ParallelFor(static_cast<int>(names.size() + music.size()), threads, [&](int i) {
        if (i >= static_cast<int>(names.size())) {
            const std::string& name = music[i - names.size()];
            WriteWav(ComposeLoop(i - static_cast<int>(names.size())), out / kSoundFolder / (name + ".wav"));
            return;
        }
        // The threads share recipes without a lock, which works because it is const and only read.
        // Each call builds its own Clip.
        const Sound& s = recipes.at(names[i]);
        Clip clip(s.seconds);
        s.make(clip);
        Normalize(clip, s.peak);
        // The closing fade is a fifth of the clip, at most 0.15 s: 0.024 s for the 0.12 s
        // click_card, and the cap from 0.75 s up.
        FadeEdges(clip, 0.002, std::min(0.15, s.seconds * 0.2));
        WriteWav(clip, out / kSoundFolder / (names[i] + ".wav"));
    });
}

}  // namespace assetgen
