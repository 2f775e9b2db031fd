/*
 * Checks clips, sources and devices through the events that the shared AudioDevice records or, for
 * the mixer, by asking each voice whether it still plays. The fixture writes small silent WAV
 * files into a temporary directory, where resource paths such as Music/click_card then resolve.
 * Sources play through AudioDevice::Instance(), and the tests compare copies of its event list.
 * The mixer test builds a device of its own beside the shared one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MotionDataScope.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::StepFrames;
using Kind = AudioEvent::Kind;

namespace {

// A 16-bit mono PCM WAV of the given length, silent.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 44100) {
    // An ofstream does not create directories, so the parent has to exist before the file is
    // opened.
    std::filesystem::create_directories(file.parent_path());
    // Cut down to whole samples. 0.5 s at 44100 gives 22050 samples, and at 2 bytes each 44100
    // bytes of data.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes as they lie in memory. WAV fields are little-endian, so this relies
    // on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes of its own tag and size field: 36 further header bytes
    // plus the data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Size of the format block that follows, from the PCM tag to the bits per sample.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: one channel of 2 bytes for each sample.
    u32(static_cast<uint32_t>(rate) * 2);
    // Bytes per sample frame, then bits per sample.
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> zeros(dataBytes, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        WriteWav(dir / "Music/click_card.wav", 0.1);
        WriteWav(dir / "Music/button_sound.wav", 0.5);
        // Half the usual sample rate: a length computed as if the rate were 44100 would come out
        // at 0.5 s instead of 1.0 s.
        WriteWav(dir / "Music/CardBGMusic.wav", 1.0, 22050);
        // Exists but cannot be decoded, which tests a different failure from a missing file.
        std::ofstream(dir / "Music/broken.wav") << "not a wav";
    }
    AudioSource* MakeSource(const std::string& name, const std::string& tag = {}) {
        auto* o = World::Instance().CreateObject(name);
        o->SetTag(tag);
        return o->AddComponent<AudioSource>();
    }
    // Returns a copy, so later playback or ClearEvents does not change a list that a test is still
    // comparing.
    static std::vector<AudioEvent> Events() {
        auto& e = AudioDevice::Instance().events();
        return {e.begin(), e.end()};
    }
    testsupport::WorldFixtureGuard guard;
    // Must stay declared before data, whose initializer reads this directory's path.
    testsupport::TempDir dir;
    testsupport::MotionDataScope data{dir.path()};
};

}  // namespace

TEST_F(AudioTest, ClipsLoadOnceByResourcePathAndMissingOnesWarn) {
    testsupport::LogCapture log;
    const AudioClip* click = AudioClip::Load("Music/click_card");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click, AudioClip::Load("Music/click_card"));
    EXPECT_EQ(click->name(), "click_card");
    EXPECT_NEAR(click->length(), 0.1, 1e-3);
    EXPECT_NEAR(AudioClip::Load("Music/CardBGMusic")->length(), 1.0, 1e-3);
    // Checked before the failing loads, to show that successful and repeated loads log nothing.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    EXPECT_EQ(AudioClip::Load("Music/no_such_sound"), nullptr);
    EXPECT_TRUE(log.Contains("Music/no_such_sound"));
    EXPECT_EQ(AudioClip::Load("Music/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Music/broken"));
    // A path that climbs out of the resource directory gives null.
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
}

TEST_F(AudioTest, SilentDeviceRecordsAScriptedSequence) {
    auto* effects = MakeSource("SoundManager");
    auto* music = MakeSource("Music", "GameBgMusic");
    const AudioClip* click = AudioClip::Load("Music/click_card");
    const AudioClip* button = AudioClip::Load("Music/button_sound");
    const AudioClip* bg = AudioClip::Load("Music/CardBGMusic");
    ASSERT_TRUE(AudioDevice::Instance().silent());

    AudioSource* found = AudioSource::FindWithTag("GameBgMusic");
    ASSERT_EQ(found, music);
    EXPECT_EQ(AudioSource::FindWithTag("Nothing"), nullptr);

    effects->PlayOneShot(button, 1.0f);
    effects->PlayOneShot(click, 0.4f);  // overlaps the button sound
    EXPECT_EQ(effects->oneShotsPlaying(), 2u);
    // The source's volume is multiplied into a one-shot when it starts: 0.4 * 0.5 gives the 0.2 of
    // the third expected event. The two already playing get no Volume event.
    effects->SetVolume(0.5f);  // later one-shots only
    effects->PlayOneShot(click, 0.4f);
    found->SetClip(bg);
    found->SetLoop(true);
    found->Play();
    // A change during playback is recorded as a Volume event for the clip, and later Play calls
    // start at 0.8.
    found->SetVolume(0.8f);
    StepFrames(12);  // 0.2 s: the clicks are over, the button sound is not
    EXPECT_EQ(effects->oneShotsPlaying(), 1u);
    // Stop also ends one-shots, which accounts for the Stop of button_sound.
    effects->Stop();
    found->Play();  // from the start again
    // Disabling stops the music at once, and enabling it again does not resume it, so Play has to
    // be called once more.
    found->SetEnabled(false);
    found->Play();  // disabled: nothing
    found->SetEnabled(true);
    found->Play();
    // 120 frames are 2 s, twice the length of the music clip.
    StepFrames(120);
    EXPECT_TRUE(found->isPlaying());  // looping music outlasts its clip
    found->Stop();

    // The clicks that ran out by themselves leave no Stop event. Calling Play on music that is
    // already playing records a Stop followed by a new Play.
    const std::vector<AudioEvent> expected = {
        {Kind::Play, "button_sound", 1.0f, false, 0},  {Kind::Play, "click_card", 0.4f, false, 0},
        {Kind::Play, "click_card", 0.2f, false, 0},    {Kind::Play, "CardBGMusic", 1.0f, true, 0},
        {Kind::Volume, "CardBGMusic", 0.8f, false, 0}, {Kind::Stop, "button_sound", 0, false, 0},
        {Kind::Stop, "CardBGMusic", 0, false, 0},      {Kind::Play, "CardBGMusic", 0.8f, true, 0},
        {Kind::Stop, "CardBGMusic", 0, false, 0},      {Kind::Play, "CardBGMusic", 0.8f, true, 0},
        {Kind::Stop, "CardBGMusic", 0, false, 0},
    };
    auto got = Events();
    for (auto& e : got) e.voice = 0;
    // Stops the test on a size mismatch, because the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].clip, expected[i].clip);
        EXPECT_FLOAT_EQ(got[i].volume, expected[i].volume);
        EXPECT_EQ(got[i].loop, expected[i].loop);
    }
}

TEST_F(AudioTest, DisabledOrInactiveSourcesStaySilent) {
    testsupport::LogCapture log;
    const AudioClip* bg = AudioClip::Load("Music/CardBGMusic");
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence;
    };
    const std::vector<Case> cases = {
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"object destroyed", [](AudioSource& s) { World::Instance().Destroy(&s.gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device and its list are shared by all cases, so each case starts from an empty list.
        AudioDevice::Instance().ClearEvents();
        auto* s = MakeSource("Music");
        s->SetClip(bg);
        s->SetLoop(true);
        s->Play();
        s->PlayOneShot(bg);
        c.silence(*s);
        StepFrames(1);
        auto got = Events();
        // Two Play events, then two Stops: the looping clip and the one-shot have separate voices,
        // and silencing the source must end both.
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got[2].kind, Kind::Stop);
        EXPECT_EQ(got[3].kind, Kind::Stop);
    }
    auto* off = MakeSource("Off");
    off->SetClip(bg);
    off->SetEnabled(false);
    // Cleared after the source is disabled, so that only the two refused calls could add events.
    AudioDevice::Instance().ClearEvents();
    off->Play();
    off->PlayOneShot(bg);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.Contains("disabled audio source"));
}

TEST_F(AudioTest, NullClipPlaysNothing) {
    auto* s = MakeSource("Effects");
    s->PlayOneShot(nullptr);
    // No clip was set on this source, so Play has nothing to start. Neither this call nor the null
    // one-shot may record an event.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Events().empty());
}

TEST_F(AudioTest, DummyDriverGivesTheSilentDevice) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards old serves
    // only to tell whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The variable has to be set before the reset. With false passed here, silent() still answers
    // true under the dummy driver.
    AudioDevice::Reset(false);
    EXPECT_TRUE(AudioDevice::Instance().silent());
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST_F(AudioTest, MixerVoicesKeepTheirOwnChannels) {
    // The mixer with SDL's dummy output: real channels, no sound card.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<MixerAudioDevice> mixer;
    try {
        // The constructor throws when no mixer can be opened, and the test is then skipped, not
        // failed.
        mixer = std::make_unique<MixerAudioDevice>();
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no mixer: " << e.what();
    }
    // Loaded through this mixer and not through AudioClip::Load, because its voices need a clip
    // with a decoded chunk.
    const AudioClip* bg = mixer->LoadClip("Music/CardBGMusic");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->chunk(), nullptr);
    EXPECT_NEAR(bg->length(), 1.0, 1e-2);
    std::vector<VoiceId> voices;
    // The voices loop so that none ends by itself and frees a channel while the test counts them.
    for (int i = 0; i < 32; ++i) voices.push_back(mixer->Play(bg, 0.5f, true));
    for (VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    // 0 is the id for "no voice": a full mixer refuses the sound and does not cut off another.
    EXPECT_EQ(mixer->Play(bg, 0.5f, true), 0u);  // every channel busy
    mixer->Stop(voices[3]);
    EXPECT_FALSE(mixer->IsPlaying(voices[3]));
    const VoiceId again = mixer->Play(bg, 1.0f, true);  // takes the freed channel
    EXPECT_NE(again, 0u);
    // The old id must stay dead although its channel is in use again. If ids were plain channel
    // numbers, stopping an old voice could silence a new one.
    EXPECT_FALSE(mixer->IsPlaying(voices[3]));
    EXPECT_TRUE(mixer->IsPlaying(again));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(again));
    // This device keeps no event list, so tests that compare events need the silent one.
    EXPECT_TRUE(mixer->events().empty());
    // Closes the mixer while the dummy driver is still selected, before the variable is restored.
    mixer.reset();
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST_F(AudioTest, HeldClipOutlivesADeviceReset) {
    const AudioClip* held = AudioClip::Load("Music/click_card");
    ASSERT_NE(held, nullptr);
    // Replaces the shared device while held still points to a clip from the old one. The clip must
    // stay readable and playable.
    AudioDevice::Reset(true);
    EXPECT_EQ(held->name(), "click_card");
    auto* s = MakeSource("Effects");
    s->PlayOneShot(held, 0.5f);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].clip, "click_card");
    EXPECT_NE(AudioClip::Load("Music/click_card"), held);  // the new device loads its own
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    auto* s = MakeSource("Music", "GameBgMusic");
    s->SetClip(AudioClip::Load("Music/CardBGMusic"));
    s->SetLoop(true);
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());  // off by default: enabling alone plays nothing
    // The flag acts at the moment of enabling, so the source is switched off and on again to see
    // its effect.
    s->playOnAwake = true;
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    // Deactivating the object counts like disabling the source: it stops the music, and activation
    // starts it again.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}
