/*
 * Plays sounds through the SoundManager singleton and judges it by the events the audio device
 * records. The fixture writes WAV files into a temporary folder, makes that folder the one
 * resource root and installs a settings object whose switches the tests flip while the player is
 * in use. Heard picks the recorded events of one kind, which is what the counts of plays, stops
 * and volume changes rest on. Delayed sounds need frames to be stepped before they can show up
 * among the events. The last test stands apart from the fixture and checks the table of sound
 * names.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/PlayerSettings.h"
#include "foundation/ResourcesTools.h"
#include "foundation/SoundManager.h"
#include "foundation/SoundRes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WavFile.h"

using namespace Tervalo;
using platform::AudioDevice;
using platform::AudioEvent;
using Kind = AudioEvent::Kind;

namespace {
// The two switches are plain fields that the overrides read on every call, so a test can flip one
// between two calls to the player, or while a delayed sound is still waiting.
class SwitchSettings : public PlayerSettings {
public:
    bool IsPlaySound() override { return sound; }
    bool IsMuiscOn() override { return music; }
    std::string GetLanguage() override { return {}; }
    void SetLanguage(const std::string&) override {}
    bool sound = true;
    bool music = true;
};

class SoundManagerTest : public ::testing::Test {
protected:
    // The folder is filled before it becomes the resource root. The settings are handed over as a
    // reference to a fixture member, so the provider must be taken back in TearDown before the
    // fixture goes away.
    void SetUp() override {
        // The names must match what the tests ask for letter by letter. A name left out here
        // counts as a clip that cannot be found, which MissingClipsPlayNothingAndWarnOnce relies
        // on.
        for (const char* name : {"click_card", "chargeCard3", "chargeCard9", "place_card-wav", "victory-wav",
                                 "button_sound", "CardBGMusic"})
            testsupport::WriteSilentWav(dir / (std::string("Music/") + name + ".wav"), 0.5);
        platform::Resources::SetRoots({dir.path()});
        AudioDevice::Reset(true);
        ResourcesTools::ResetForTests();
        PlayerSettings::Provide([this]() -> PlayerSettings& { return settings; });
    }
    // The world is reset first, while the settings its objects may ask for are still provided. The
    // roots go back to the normal asset folders because they are shared by the tests that run
    // later in the same process.
    void TearDown() override {
        platform::World::Reset();
        PlayerSettings::Provide(nullptr);
        ResourcesTools::ResetForTests();
        AudioDevice::Reset();
        platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    }
    // The music source of the game scene, made before the player so that it is found.
    platform::AudioSource* AddMusicSource() {
        auto* object = platform::World::Instance().CreateObject("BgMusic");
        object->SetTag("GameBgMusic");
        auto* source = object->AddComponent<platform::AudioSource>();
        source->SetClip(platform::AudioClip::Load("Music/CardBGMusic"));
        source->SetLoop(true);
        return source;
    }
    // The events are copied out, so a result stays valid after the device's own list is cleared or
    // grows.
    static std::vector<AudioEvent> Heard(Kind kind) {
        std::vector<AudioEvent> out;
        for (auto& e : AudioDevice::Instance().events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    testsupport::WorldFixtureGuard world;
    testsupport::TempDir dir;
    SwitchSettings settings;
};

// Card sounds are expected at 0.4 and other effects at 1. The chargeCard family is split by its
// number: 3 is quiet while 9 has full volume.
TEST_F(SoundManagerTest, CardSoundsPlayQuieterThanTheRest) {
    struct Case {
        std::string name;
        float volume;
    };
    const Case cases[] = {
        {std::string(SoundRes::chargeCard) + "3", 0.4f}, {std::string(SoundRes::place_card), 0.4f},
        {std::string(SoundRes::click_card), 0.4f},       {std::string(SoundRes::victory), 1.0f},
        {std::string(SoundRes::chargeCard) + "9", 1.0f}, {std::string(SoundRes::button_sound), 1.0f}};
    auto& player = SoundManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the plays of earlier cases would still be listed, and the count of one
        // would fail from the second case on.
        AudioDevice::Instance().ClearEvents();
        player.PlaySound(c.name);
        auto plays = Heard(Kind::Play);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, c.name);
        EXPECT_FLOAT_EQ(plays[0].volume, c.volume);
        EXPECT_FALSE(plays[0].loop);
    }
    // These two mark the border inside the family: 8 is still quiet and 9 is not, with a suffix
    // such as _1 making no difference. The volume is asked for directly because no clips of these
    // names were written.
    EXPECT_FLOAT_EQ(player.VolumeOf("chargeCard8_1"), 0.4f);
    EXPECT_FLOAT_EQ(player.VolumeOf("chargeCard9_1"), 1.0f);
}

// Both effects run as one-shots on one audio source. A shared volume would change the fanfare when
// the click starts, which the device would record as a Volume event. StopSound ends both and
// leaves one Stop event for each.
TEST_F(SoundManagerTest, EffectsOverlapAndKeepTheirOwnVolume) {
    auto& player = SoundManager::Instance();
    player.PlaySound(SoundRes::victory);
    player.PlaySound(SoundRes::click_card);
    EXPECT_EQ(player.audioSource()->oneShotsPlaying(), 2u);
    EXPECT_TRUE(Heard(Kind::Volume).empty()) << "the quiet click does not turn the sounding fanfare down";
    player.StopSound();
    EXPECT_EQ(player.audioSource()->oneShotsPlaying(), 0u);
    EXPECT_EQ(Heard(Kind::Stop).size(), 2u);
}

// The setting and isCanSound are two separate gates, closed in turn. The log is checked as well as
// the device, since a refused call must not even write its PlaySound line.
TEST_F(SoundManagerTest, NothingLoadsOrPlaysWhileSoundIsOffOrHeldBack) {
    testsupport::LogCapture log;
    auto& player = SoundManager::Instance();
    settings.sound = false;
    player.PlaySound(SoundRes::victory);
    player.PlaySoundDalay(0.1, SoundRes::victory);
    settings.sound = true;
    player.isCanSound = false;
    player.PlaySound(SoundRes::victory);
    // Twelve frames are 0.2 s, past the 0.1 s of the delayed request, so it would have come due by
    // now had it been let through.
    testsupport::StepFrames(12);
    EXPECT_TRUE(AudioDevice::Instance().events().empty());
    EXPECT_FALSE(log.Contains("SoundManager PlaySound:"));
    player.isCanSound = true;
    // The same call with both gates open does play. This shows that the silence before came from
    // the gates and not from the clip.
    player.PlaySound(SoundRes::victory);
    EXPECT_TRUE(log.Contains("SoundManager PlaySound:victory-wav"));
    EXPECT_EQ(Heard(Kind::Play).size(), 1u);
}

// The delay of 0.15 s falls between frame 8 (0.133 s) and frame 10 (0.167 s), so the test needs no
// exact frame for the start.
TEST_F(SoundManagerTest, ADelayedEffectWaitsAndAsksTheSettingAgain) {
    auto& player = SoundManager::Instance();
    player.PlaySoundDalay(0.15, SoundRes::button_sound);
    testsupport::StepFrames(8);  // 0.133 s
    EXPECT_TRUE(Heard(Kind::Play).empty());
    testsupport::StepFrames(2);
    EXPECT_EQ(Heard(Kind::Play).size(), 1u);

    AudioDevice::Instance().ClearEvents();
    player.PlaySoundDalay(0.15, SoundRes::button_sound);
    testsupport::StepFrames(3);
    settings.sound = false;  // switched off before it is due
    // With the three frames before, 23 frames or about 0.38 s have passed, well beyond the due
    // time. The setting has to be read when the sound is due, not just when it is requested.
    testsupport::StepFrames(20);
    EXPECT_TRUE(Heard(Kind::Play).empty());
}

// The second request for the same unknown name must stay quiet in the log, so a sound asked for
// often cannot flood it. The count takes in every warning captured, whatever its text.
TEST_F(SoundManagerTest, MissingClipsPlayNothingAndWarnOnce) {
    testsupport::LogCapture log;
    auto& player = SoundManager::Instance();
    player.PlaySound("no_such_sound");
    player.PlaySound("no_such_sound");
    EXPECT_TRUE(Heard(Kind::Play).empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
}

// The source is added before the first call to Instance, as the player has to find it by its tag.
// Clip and loop flag come from the source itself, so the Play event must carry both unchanged.
TEST_F(SoundManagerTest, BackgroundMusicFollowsTheMusicSetting) {
    auto* music = AddMusicSource();
    auto& player = SoundManager::Instance();
    ASSERT_EQ(player.backgroundMusic(), music);
    settings.music = false;
    player.PlayBGMusic();
    EXPECT_TRUE(Heard(Kind::Play).empty());
    settings.music = true;
    player.PlayBGMusic();
    auto plays = Heard(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "CardBGMusic");
    EXPECT_TRUE(plays[0].loop);
    player.StopBGMusic();
    EXPECT_EQ(Heard(Kind::Stop).size(), 1u);
    EXPECT_FALSE(music->isPlaying());
}

// No object carries the music tag here, so backgroundMusic is null and both music calls must cope
// with that without touching the device.
TEST_F(SoundManagerTest, WithoutATaggedSourceMusicDoesNothing) {
    auto& player = SoundManager::Instance();
    EXPECT_EQ(player.backgroundMusic(), nullptr);
    player.PlayBGMusic();
    player.StopBGMusic();
    EXPECT_TRUE(AudioDevice::Instance().events().empty());
}

// A set drops repeats, so a name used twice in a list of fifty would leave 49. The names compared
// below are file names, where one changed character means the clip is no longer found.
TEST(SoundNames, FiftyDistinctNamesWithTheTwelveThatDiffer) {
    const std::set<std::string_view> names(SoundRes::All.begin(), SoundRes::All.end());
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(SoundRes::filp_Card, "翻牌2");
    EXPECT_EQ(SoundRes::card_TakeUpComplete, "统一收牌");
    EXPECT_EQ(SoundRes::card_fireworks, "card-fireworks");
    EXPECT_EQ(SoundRes::draw_card3, "draw_card3-wav");
}
}  // namespace
