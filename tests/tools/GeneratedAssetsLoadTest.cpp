// The generated art and sound seen through the game's own loaders, the way the card table, the screens
// and the sound player ask for them.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ResourcesTools.h"
#include "foundation/SoundRes.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "support/LogCapture.h"
#include "tools/assetgen/AssetNames.h"

using namespace assetgen;
using Tervalo::ResourcesTools;
using Tervalo::SpriteAtlasTools;

namespace {
// Each picture test starts and ends with the loaders reset, so a sprite found by one test can't
// come from what an earlier test left behind.
class GameLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteAtlasTools::ResetForTests();
        ResourcesTools::ResetForTests();
    }
    // No texture may outlive the test: the texture registry is a static that is gone at exit.
    void TearDown() override {
        // Sprite handles held in a test body are already gone when this runs. The loader tools are
        // reset first, then the atlas and sprite caches beneath them are cleared, so neither layer
        // is left holding a texture.
        SpriteAtlasTools::ResetForTests();
        ResourcesTools::ResetForTests();
        platform::SpriteAtlas::ClearCache();
        platform::Sprite::ClearCache();
    }
};
}  // namespace

TEST_F(GameLoaders, EveryCardFaceAndBackOfEveryStyleIsACardSizedSprite) {
    // Styles and backs count from 0, while suits and ranks count from 1.
    for (int style = 0; style < kStyleCount; ++style) {
        for (int suit = 1; suit <= kSuitCount; ++suit)
            for (int rank = 1; rank <= kRankCount; ++rank) {
                std::string name = CardFaceName(suit, rank, style);
                auto sprite = SpriteAtlasTools::GetSprite(CardFaceAtlas(style, rank), name);
                // A null sprite has to end the test here, because the size checks dereference it.
                // The size checks only record a failure, so the loop goes on to the next card.
                ASSERT_NE(sprite, nullptr) << name << " in style " << style;
                EXPECT_FLOAT_EQ(sprite->size().x, 100) << name;
                EXPECT_FLOAT_EQ(sprite->size().y, 128) << name;
            }
        auto back = SpriteAtlasTools::GetSprite(CardBackAtlas(style), CardBackName(style));
        ASSERT_NE(back, nullptr) << CardBackName(style);
        EXPECT_FLOAT_EQ(back->size().x, 100);
    }
}

TEST_F(GameLoaders, PileHintWandAndCardPartSpritesLoadFromTheirAtlases) {
    for (const auto& name : TableAtlasNames())
        EXPECT_NE(SpriteAtlasTools::GetSprite(kTableAtlas, name), nullptr) << name;
    for (const auto& name : CardsAtlasNames())
        EXPECT_NE(SpriteAtlasTools::GetSprite(kCardsAtlas, name), nullptr) << name;
    for (const auto& name : PreviewAtlasNames())
        EXPECT_NE(SpriteAtlasTools::GetSprite(kPreviewAtlas, name), nullptr) << name;
    // The border is read through the loader too, since a table entry whose border got lost on the
    // way would still give a valid sprite.
    auto frame = SpriteAtlasTools::GetSprite(kTableAtlas, table::kHintFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->border().any()) << "the hint frame must stretch as a nine-slice";
}

TEST_F(GameLoaders, InterfacePicturesLoadAsUiSpritesWithTheirBorders) {
    for (const auto& pic : UiPictures()) {
        auto sprite = ResourcesTools::LoadUISprite(pic.name);
        ASSERT_NE(sprite, nullptr) << pic.name;
        // The comparison works both ways: a nine-slice picture without a border fails, and so does
        // a plain picture that arrives with one.
        EXPECT_EQ(sprite->border().any(), pic.nineSlice) << pic.name;
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 1) << pic.name;
    }
}

TEST_F(GameLoaders, EveryBackdropLoadsAndTheFolderHoldsNothingElse) {
    for (int i = 0; i < kBackdropCount; ++i)
        EXPECT_NE(ResourcesTools::LoadBackdropSprite(BackdropName(i)), nullptr) << BackdropName(i);
    // The loop above proves that the named backdrops load. An equal count then leaves no room for
    // an extra picture: one stray file would make it kBackdropCount + 1.
    EXPECT_EQ(ResourcesTools::LoadAllSprites(kBackdropFolder).size(), static_cast<size_t>(kBackdropCount));
}

TEST(GeneratedClips, EverySoundTheSoundPlayerNamesHasAClip) {
    // The names are string views, so each is copied into a std::string before the folder is put in
    // front.
    for (std::string_view name : Tervalo::SoundRes::All) {
        const platform::AudioClip* clip = platform::AudioClip::Load("Music/" + std::string(name));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.05) << name;
    }
    // The foundation combo and its variants, built from "chargeCard" and the count, and the music loops.
    for (const auto& name : ComboSoundNames())
        EXPECT_NE(platform::AudioClip::Load("Music/" + name), nullptr) << name;
    for (const auto& name : MusicNames()) {
        const platform::AudioClip* clip = platform::AudioClip::Load("Music/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->length(), 30) << name;
    }
    // Our own table of names agrees with the sound player's.
    ASSERT_EQ(SoundResNames().size(), Tervalo::SoundRes::All.size());
    // The sizes are asserted equal first, which keeps the index in range for both lists. Order
    // matters as well: the same names in another order fail.
    for (size_t i = 0; i < SoundResNames().size(); ++i)
        EXPECT_EQ(SoundResNames()[i], Tervalo::SoundRes::All[i]);
}
