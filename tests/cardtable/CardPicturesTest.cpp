// Card pictures: names and atlases of fronts and backs, every card of every style drawn from a real
// sprite, the face sides, and the clips that end through their events.
#include <gtest/gtest.h>

#include "cardtable/MagicMoveCard.h"
#include "cardtable/UICardAnimCallback.h"
#include "foundation/SpriteAtlasTools.h"
#include "platform/anim/Animation.h"
#include "platform/log/HostLog.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "profile/SettingManager.h"
#include "support/CardTableDriver.h"

using testsupport::CardTableDriver;
using namespace testsupport::table;

namespace {

// One expected picture. The style is an index from 0, while the names carry a number from 1, so
// style 4 goes with a name ending in s5.
struct FrontCase {
    int id, style;
    const char* name;
    const char* atlas;
};

// Only jack, queen and king change with the style: the queen of diamonds in style 4 is s5 from the
// second atlas, and in style 0 it is s1 from the first. Aces and number cards keep s1 and the
// first atlas in any style, as the 10 of clubs shows for style 7.
TEST(CardPicturesTest, FrontNamesAndAtlases) {
    CardTableDriver table;
    const FrontCase cases[] = {
        {Diamonds(12), 0, "Card-Diamonds-Q-s1", "SpriteAtlas/Cards_01"},
        {Diamonds(12), 4, "Card-Diamonds-Q-s5", "SpriteAtlas/Cards_02All"},
        {Clubs(10), 0, "Card-Clubs-10-s1", "SpriteAtlas/Cards_01"},
        {Clubs(10), 7, "Card-Clubs-10-s1", "SpriteAtlas/Cards_01"},
        {Hearts(1), 5, "Card-Hearts-A-s1", "SpriteAtlas/Cards_01"},
        {Spades(7), 2, "Card-Spades-7-s1", "SpriteAtlas/Cards_01"},
        {Clubs(13), 2, "Card-Clubs-K-s3", "SpriteAtlas/Cards_02All"},
        {Spades(11), 8, "Card-Spades-J-s9", "SpriteAtlas/Cards_02All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tervalo::Card* card = C(c.id);
        EXPECT_EQ(card->GetTextureName(c.style), c.name);
        EXPECT_EQ(Tervalo::Card::GetSpriteAtlasName(c.style, card->Rank), c.atlas);
    }
}

// Index 3 gives back 04, one higher than the index. The valid range is 0 to 8, so 9 and -1, one
// step outside at either end, both give back 01.
TEST(CardPicturesTest, BackFollowsTheStyleIndexAndFallsBackToTheFirst) {
    EXPECT_EQ(Tervalo::SettingManager::GetCardBackStyleId(3), "Card-Back-BG-04");
    EXPECT_EQ(Tervalo::Card::GetCardBackSpriteAtlasName(3), "SpriteAtlas/Cards_02All");
    EXPECT_EQ(Tervalo::Card::GetCardBackSpriteAtlasName(0), "SpriteAtlas/Cards_01");
    EXPECT_EQ(Tervalo::SettingManager::GetCardBackStyleId(9), "Card-Back-BG-01");
    EXPECT_EQ(Tervalo::SettingManager::GetCardBackStyleId(-1), "Card-Back-BG-01");
}

// The number picture takes its colour word from the suit, pads the rank to two digits and adds one
// to the style: hearts 7 in style 1 gives Red, 07 and s2.
TEST(CardPicturesTest, FormattersOfTheUnusedPictureNames) {
    CardTableDriver table;
    EXPECT_EQ(C(Hearts(7))->GetNumSpriteName(1), "Card-Red-Num-07-s2");
    EXPECT_EQ(C(Spades(12))->GetNumSpriteName(0), "Card-Black-Num-12-s1");
    EXPECT_EQ(C(Clubs(3))->GetSuitSpriteName(6), "Card-Color-1") << "styles beyond 4 keep the plain name";
    // Suits are numbered 1 to 4, so 5 has no word and gives an empty text.
    EXPECT_EQ(Tervalo::Card::SuitWord(5), "");
    // Ids run from 0 in blocks of 13 for each suit: the 2 of diamonds is 3 * 13 + 1 = 40.
    EXPECT_EQ(C(Diamonds(2))->DebugName(), "UICard[id:40 color:4 rank:2]");
}

// Each style shows its own front and back pictures, from real sprites of the atlases, and only its own
// style object is active; the back shows exactly while the card lies face down.
TEST(CardPicturesTest, EveryCardOfEveryStyleShowsFrontAndBack) {
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    for (int style = 0; style < Tervalo::Card::STYLE_COUNT; ++style) {
        for (Tervalo::Card* card : Tervalo::ShareData::cards) {
            SCOPED_TRACE(card->GetTextureName(style));
            card->SetStyle(style);
            // Must hold before the loop below, which indexes all nine entries.
            ASSERT_EQ(card->styleList.size(), 9u);
            for (int s = 0; s < 9; ++s) EXPECT_EQ(card->styleList[s]->activeSelf(), s == style);
            // Both pictures are required to exist first; otherwise two missing sprites would
            // compare equal below and the test would pass with nothing to draw.
            ASSERT_TRUE(card->GetCardSprite());
            ASSERT_TRUE(card->GetCardBackSprite());
            EXPECT_EQ(card->GetCardSprite(),
                      Tervalo::SpriteAtlasTools::GetSprite(
                          Tervalo::Card::GetSpriteAtlasName(style, card->Rank), card->GetTextureName(style)));
            // Turned without animation, so the back can be checked at once, with no frames stepped
            // in between.
            card->FlipDown(false);
            EXPECT_TRUE(card->cardBackStyle[style]->gameObject().activeSelf());
            card->FlipUp(false);
            EXPECT_FALSE(card->cardBackStyle[style]->gameObject().activeSelf());
        }
    }
}

// The wand's flying copy shows the card's own pictures in every style, number cards included (their
// pictures are shared by all styles, so a style-suffixed name would find nothing).
TEST(CardPicturesTest, TheWandCopyShowsTheCardsOwnPictures) {
    platform::HostLog::SetStderr(false);
    CardTableDriver table;
    for (int style : {0, 2, 8}) {
        // A number card, an Ace and a king: the first two share one picture across the styles, the
        // king has one for each.
        for (int id : {Spades(7), Hearts(1), Clubs(13)}) {
            Tervalo::Card* card = C(id);
            SCOPED_TRACE(card->GetTextureName(style));
            card->SetStyle(style);
            // Checked before the comparison, since a null copy picture would equal a null card
            // picture.
            ASSERT_TRUE(Tervalo::MagicMoveCard::GetCardSprite(*card));
            EXPECT_EQ(Tervalo::MagicMoveCard::GetCardSprite(*card), card->GetCardSprite());
        }
    }
}

// Plays each clip from a face-down card and checks the state on both sides of its end: the card
// must stay busy while the clip runs and return to idle without any call from the test.
TEST(CardPicturesTest, ClipsHoldTheCardUntilTheirEndEvents) {
    CardTableDriver table;
    CardTableDriver::Arrange({{0, {Clubs(5), Clubs(4)}, 1}});
    testsupport::StepFrames(1);  // a card shown for the first time starts at rest
    Tervalo::Card* card = C(Clubs(5));

    // A face-down turn is immediate whatever the flag, and leaves the state alone.
    card->state = Tervalo::Card::State::Idle;
    // Asks for the animated turn on purpose; the state must still be idle straight after the call.
    card->FlipDown(true);
    EXPECT_FALSE(card->isUp);
    EXPECT_EQ(card->GetState(), Tervalo::Card::State::Idle);

    struct Clip {
        const char* name;
        void (Tervalo::Card::*play)();
        Tervalo::Card::State during;
    };
    auto flipUp = &Tervalo::Card::FlipWithAnim;
    const Clip clips[] = {{"AM_Card_Show", flipUp, Tervalo::Card::State::Flip},
                          {"AM_Card_Shake", &Tervalo::Card::Shake, Tervalo::Card::State::Shake},
                          {"AM_Card_Jump", &Tervalo::Card::Jump, Tervalo::Card::State::Jump}};
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        // Puts the card back face down, since the clip before may have left it face up.
        card->FlipDown(false);
        (card->*c.play)();
        EXPECT_EQ(card->GetState(), c.during);
        EXPECT_TRUE(card->animations[0]->IsPlaying(c.name));
        const double length = card->animations[0]->ClipLength(c.name);
        // Stops two frames short of the end, and the four frames after that reach two past it. A
        // clip of 0.5 s would take 30 frames and be checked at 28 and 32, which leaves room for
        // rounding either way.
        testsupport::StepFrames(static_cast<int>(length * 60) - 2);
        EXPECT_EQ(card->GetState(), c.during) << "still playing";
        testsupport::StepFrames(4);
        EXPECT_TRUE(card->IsIdel()) << "the clip's end event";
        EXPECT_FALSE(card->isJumping);
    }
}

// The jump is cut off partway, so its end event never comes; StopJump itself has to undo what the
// clip did to the glow, the height and the state.
TEST(CardPicturesTest, StoppingAJumpHidesTheGlowAndPutsTheRelayBack) {
    CardTableDriver table;
    CardTableDriver::Arrange({{11, {Hearts(3)}}});
    Tervalo::Card* card = C(Hearts(3));
    card->Jump();
    // Lets the clip run far enough to switch the glow on, which the next check needs.
    testsupport::StepFrames(6);
    auto* relay = &card->animations[0]->gameObject();
    EXPECT_TRUE(relay->Find("glow")->activeSelf());
    card->StopJump();
    EXPECT_FALSE(relay->Find("glow")->activeSelf());
    EXPECT_FALSE(card->isJumping);
    EXPECT_TRUE(card->IsIdel());
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*relay).localPosition().y, 0);
}

// The same card goes first from slot 11 to 12 and then to a tableau pile. It is taken off its
// current stack before each move, and no frame is stepped before the checks, so the jump is kept
// or stopped when the card is added and not when it lands.
TEST(CardPicturesTest, AJumpingWasteCardKeepsJumpingOnlyBetweenWasteSlots) {
    CardTableDriver table;
    CardTableDriver::Arrange({{11, {Hearts(3)}}, {12, {Hearts(4)}}});
    Tervalo::Card* card = C(Hearts(3));
    card->Jump();
    card->RemoveFromCurrentStack();
    P(12)->AddCardWithAnim(card, nullptr, 0.25);
    EXPECT_TRUE(card->isJumping) << "a waste slot keeps the hop";
    card->RemoveFromCurrentStack();
    P(0)->AddCardWithAnim(card, nullptr, 0.25);
    EXPECT_FALSE(card->isJumping) << "a tableau pile stops it at once";
}

// A card's position is relative to its pile, so the hint adds the two heights. The third card of a
// fanned pile is used because its own offset matters there; the sideways position comes from the
// pile alone and the depth is fixed at 1.
TEST(CardPicturesTest, HintAndScreenPositions) {
    CardTableDriver table;
    CardTableDriver::Arrange({{3, {Clubs(9), Hearts(8), Spades(7)}, 1}});
    const Tervalo::Card* card = C(Spades(7));
    const platform::Vec3 hint = card->GetHintPosition();
    EXPECT_FLOAT_EQ(hint.x, P(3)->LocalPosition().x);
    EXPECT_FLOAT_EQ(hint.y, P(3)->LocalPosition().y + card->LocalPosition().y);
    EXPECT_FLOAT_EQ(hint.z, 1);
}

}  // namespace
