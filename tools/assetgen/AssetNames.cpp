/*
 * Builds the strings under which generated pictures and sounds are listed and looked up. Small
 * formatters turn numbers such as suit, rank, style, room or medal into one name, and the list
 * functions loop over the valid ranges and call those same formatters, so a listed name and a
 * requested name agree. The atlas choosers for faces and backs must agree with what the cards and
 * court lists hold. Nothing here keeps changing state, so calls may come in any order, and each
 * list is built afresh and handed to the caller. The order of entries within a list matters,
 * because it is the order the generator writes them in.
 */
#include "tools/assetgen/AssetNames.h"

#include <cstdio>

#include "tools/assetgen/DogPoses.h"

namespace assetgen {

// Suits alternate black and red from 1, so the even ones, 2 and 4, are red. There is no range
// check: 0 also counts as red.
bool IsRed(int suit) {
    return suit % 2 == 0;
}

std::string SuitWord(int suit) {
    switch (suit) {
        case 1:
            return "Clubs";
        case 2:
            return "Hearts";
        case 3:
            return "Spades";
        case 4:
            return "Diamonds";
        default:
            return "";
    }
}

// Ranks without a letter come back as plain digits, including those outside the pack: 0 gives "0"
// and 14 gives "14".
std::string RankLetter(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

// Suit and rank are 1-based while style is 0-based. Suit 1, rank 13, style 2 gives
// "Card-Clubs-K-s3"; suit 2, rank 1, style 5 gives "Card-Hearts-A-s1", because only court cards
// vary by style.
std::string CardFaceName(int suit, int rank, int style) {
    std::string name = "Card-";
    // The hyphen is added together with the word, so a suit outside 1 to 4 gives "Card-A-s1" and
    // not a doubled hyphen.
    if (suit >= 1 && suit <= 4) name += SuitWord(suit) + "-";
    name += RankLetter(rank);
    name += '-';
    name += 's';
    name += std::to_string(rank <= 10 ? 1 : style + 1);
    return name;
}

// Must match the two lists: CourtAtlasNames holds only ranks 11 to 13 of styles 1 and up, and
// CardsAtlasNames holds the style 0 faces, which also serve ranks 1 to 10 of the other styles. The
// parameters run style, rank, the reverse of their order in CardFaceName; both are ints, so the
// compiler will not catch a swap.
std::string CardFaceAtlas(int style, int rank) {
    return style != 0 && rank > 10 ? kCourtAtlas : kCardsAtlas;
}

std::string CardBackName(int style) {
    // An unknown style falls back to the first back: 8 gives "Card-Back-BG-09", while 9 and -1
    // give "Card-Back-BG-01".
    if (style < 0 || style >= kBackCount) style = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "Card-Back-BG-%02d", style + 1);
    return buf;
}

// The style is not clamped here as it is in CardBackName. Style 9 therefore pairs back 01 with the
// court atlas, which still resolves because CourtAtlasNames lists back 01 as well.
std::string CardBackAtlas(int style) {
    return style != 0 ? kCourtAtlas : kCardsAtlas;
}

std::string BackdropName(int index) {
    return "GameBg_" + std::to_string(index);
}

std::string StyleName(int style) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Card-Style-%02d", style + 1);
    return buf;
}

std::string SuitMarkName(int suit) {
    return "Card-Color-" + std::to_string(suit);
}

// Only the colour of the suit enters the name, so hearts and diamonds share one: suit 4, rank 7,
// style 1 gives "Card-Red-Num-07-s2". A style of -1 gives the plain name without a suffix.
std::string RankNumberName(int suit, int rank, int style) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "Card-%s-Num-%02d", IsRed(suit) ? "Red" : "Black", rank);
    std::string name = buf;
    // The card's style renaming knows styles 0 to 4 only and leaves other names unchanged.
    if (style >= 0 && style <= 4) name += "-s" + std::to_string(style + 1);
    return name;
}

namespace table {
std::string FoundationSuit(int suit) {
    return "Stack-Foundation-Suit-" + std::to_string(suit);
}
std::string LandingBurst(int suit) {
    return "Stack-Landing-" + std::to_string(suit);
}
}  // namespace table

// Gives 236 names: 52 faces, one back, three card parts, 24 suit marks and 156 rank numbers. For
// the numbers, suits 1 and 2 stand for black and red, and style -1 adds the plain name ahead of
// its five style variants.
std::vector<std::string> CardsAtlasNames() {
    std::vector<std::string> names;
    for (int suit = 1; suit <= kSuitCount; ++suit)
        for (int rank = 1; rank <= kRankCount; ++rank) names.push_back(CardFaceName(suit, rank, 0));
    names.push_back(CardBackName(0));
    names.push_back(cardpart::kLock);
    names.push_back(cardpart::kDogFood);
    names.push_back(cardpart::kGlow);
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        names.push_back(SuitMarkName(suit));
        // The suffix is put on here because SuitMarkName takes no style. It covers the same styles
        // 0 to 4, written "-s1" to "-s5", as RankNumberName.
        for (int style = 0; style <= 4; ++style)
            names.push_back(SuitMarkName(suit) + "-s" + std::to_string(style + 1));
    }
    // One number picture per colour and rank; the style variants name the same picture.
    for (int suit : {1, 2})
        for (int rank = 1; rank <= kRankCount; ++rank)
            for (int style = -1; style <= 4; ++style) names.push_back(RankNumberName(suit, rank, style));
    return names;
}

// Gives 105 names: eight styles of twelve court cards, then nine backs. Style 0 is left out
// because its court cards are in the cards atlas, where CardFaceAtlas looks for them.
std::vector<std::string> CourtAtlasNames() {
    std::vector<std::string> names;
    for (int style = 1; style < kStyleCount; ++style)
        for (int suit = 1; suit <= kSuitCount; ++suit)
            for (int rank = 11; rank <= 13; ++rank) names.push_back(CardFaceName(suit, rank, style));
    // Starts at 0 although the cards atlas also has that back, so this atlas holds the full set.
    for (int back = 0; back < kBackCount; ++back) names.push_back(CardBackName(back));
    return names;
}

std::vector<std::string> PreviewAtlasNames() {
    std::vector<std::string> names;
    for (int back = 0; back < kBackCount; ++back) names.push_back(CardBackName(back));
    for (int style = 0; style < kStyleCount; ++style) names.push_back(StyleName(style));
    for (const auto& name : WinShapeNames()) names.push_back(name);
    return names;
}

std::vector<std::string> TableAtlasNames() {
    std::vector<std::string> names{table::kPileBg, table::kTableauMark, table::kFoundationMark,
                                   table::kStockMark};
    for (int suit = 1; suit <= kSuitCount; ++suit) names.push_back(table::FoundationSuit(suit));
    for (int suit = 1; suit <= kSuitCount; ++suit) names.push_back(table::LandingBurst(suit));
    for (const char* n :
         {table::kSpark, table::kHintFrame, table::kWand, table::kWandStar, table::kDim, table::kDragShadow})
        names.push_back(n);
    return names;
}

// Since the name is qualified, the body sees the constants of openbox without a prefix.
std::string openbox::ChestName(int look, int stage) {
    static const char* const kLooks[] = {"Gold", "Silver", "Wood"};
    static const char* const kStages[] = {"Closed", "Opening", "Open"};
    // Guards the two array reads below. The word tables must keep as many entries as these limits
    // allow, so raising kChestCount needs a new word in kLooks too.
    if (look < 0 || look >= kChestCount || stage < 0 || stage > 2) return {};
    return std::string("Box-") + kLooks[look] + "-" + kStages[stage];
}

std::vector<std::string> OpenBoxAtlasNames() {
    std::vector<std::string> names;
    for (int look = 0; look < openbox::kChestCount; ++look)
        for (int stage = 0; stage < 3; ++stage) names.push_back(openbox::ChestName(look, stage));
    names.push_back(openbox::kSpark);
    names.push_back(openbox::kGlow);
    return names;
}

// Medals count from 0 but are named from 1: medal 2 not yet earned gives "Daily-Medal-3-Off". A
// number out of range gives an empty string.
std::string daily::MedalName(int medal, bool earned) {
    if (medal < 0 || medal >= kMedalCount) return {};
    return "Daily-Medal-" + std::to_string(medal + 1) + (earned ? "" : "-Off");
}

std::vector<std::string> DailyAtlasNames() {
    std::vector<std::string> names;
    for (int medal = 0; medal < daily::kMedalCount; ++medal) {
        names.push_back(daily::MedalName(medal, true));
        names.push_back(daily::MedalName(medal, false));
    }
    for (const char* name :
         {daily::kCrown, daily::kDayFill, daily::kDayBefore, daily::kDayAfter, daily::kDayEmpty,
          daily::kDayRing, daily::kArrowLeft, daily::kArrowRight, daily::kSolved, daily::kUnsolved,
          daily::kChest, daily::kChestReady, daily::kChestTaken, daily::kTip, daily::kHelpButton,
          daily::kCardsButton, daily::kLandingGlow})
        names.push_back(name);
    return names;
}

// Names come from the pose table itself, so a pose or frame added there appears here without a
// change to this function.
std::vector<std::string> DogAtlasNames() {
    std::vector<std::string> names;
    for (const auto& pose : dog::Poses())
        for (size_t i = 0; i < pose.frames.size(); ++i) names.push_back(dog::FrameName(pose, i));
    return names;
}

std::vector<std::string> MissonPanelAtlasNames() {
    return {missonpanel::kRowBg,  missonpanel::kHeaderBg, missonpanel::kBubble,
            missonpanel::kMarker, missonpanel::kButton,   missonpanel::kButtonGlow};
}

std::string roomlist::ThumbName(int room) {
    if (room < 0 || room >= kRoomCount) return {};
    return "Room-Thumb-" + std::to_string(room + 1);
}

std::vector<std::string> RoomListAtlasNames() {
    std::vector<std::string> names;
    for (int room = 0; room < roomlist::kRoomCount; ++room) names.push_back(roomlist::ThumbName(room));
    for (const char* n :
         {roomlist::kEdit, roomlist::kInUse, roomlist::kPlate, roomlist::kLockCover, roomlist::kMapTile,
          roomlist::kMapSelect, roomlist::kMapDetail, roomlist::kArrowLeft, roomlist::kArrowRight})
        names.push_back(n);
    return names;
}

// Uses the room count of the room list, so floors and thumbnails cover the same rooms.
std::string petroom::FloorName(int room) {
    if (room < 0 || room >= roomlist::kRoomCount) return {};
    return "Room-Floor-" + std::to_string(room + 1);
}

// These are the first eight non-pet entries of BackpackImgNames with "Room-" in front. A furniture
// item added to one list needs its counterpart in the other.
std::vector<std::string> petroom::FurnitureNames() {
    return {"Room-Carpet_Round",        "Room-Carpet_Striped", "Room-Furniture_DogBed", "Room-Furniture_Sofa",
            "Room-Furniture_SideTable", "Room-Furniture_Lamp", "Room-Wall_Painting",    "Room-Window_Arched"};
}

std::vector<std::string> petroom::PuppyFrames() {
    std::vector<std::string> names;
    for (const char* n : {"Walk-1", "Walk-2", "Run-1", "Run-2", "Sit", "Lie", "Sleep", "Dig-1", "Dig-2",
                          "Pounce", "Idle-1", "Idle-2"})
        names.push_back(std::string("Puppy-") + n);
    return names;
}

std::vector<std::string> PetRoomAtlasNames() {
    std::vector<std::string> names;
    for (int room = 0; room < roomlist::kRoomCount; ++room) names.push_back(petroom::FloorName(room));
    for (auto& n : petroom::FurnitureNames()) names.push_back(n);
    for (auto& n : petroom::PuppyFrames()) names.push_back(n);
    return names;
}

std::vector<std::string> BackpackImgNames() {
    return {"Pet_Corgi",      "Pet_Shiba",           "Carpet_Round",   "Carpet_Striped", "Furniture_DogBed",
            "Furniture_Sofa", "Furniture_SideTable", "Furniture_Lamp", "Wall_Painting",  "Window_Arched",
            "Food_Biscuit",   "Food_Bowl",           "Food_Steak",     "Cleaning_Soap",  "Cleaning_Shampoo"};
}

std::vector<std::string> GameCompleteAtlasNames() {
    return {gamecomplete::kPanel, gamecomplete::kRibbon, gamecomplete::kCrown, gamecomplete::kMark};
}

std::vector<std::string> PetShopAtlasNames() {
    using namespace petshop;
    return {kRowLocked, kRowUnlocked,   kLevelLocked,  kLevelUnlocked, kCollected, kNextFrame,
            kPrizeLock, kLevelBarTrack, kLevelBarFill, kTileFrame,     kLockCover, kPriceTag};
}

std::vector<std::string> StarBoxAtlasNames() {
    return {starbox::kClosed, starbox::kOpening, starbox::kOpen, starbox::kCard,
            starbox::kCoins,  starbox::kSpark,   starbox::kRays};
}

std::string ArtDigitName(char c) {
    // The prefix must be a std::string first: adding a char to a bare literal would move the
    // pointer instead of appending the character.
    return std::string("UI-Num-") + c;
}

// The flag beside each name says whether the picture is nine-slice. The home, option-row and win
// pictures have names of their own elsewhere and are not part of this list.
std::vector<UiPicture> UiPictures() {
    std::vector<UiPicture> list{
        {"UI-Icon-Wand", false},     {"UI-Icon-Hint", false},     {"UI-Icon-Undo", false},
        {"UI-Icon-Coin", false},     {"UI-Icon-DogFood", false},  {"UI-Icon-Medal", false},
        {"UI-Badge-Dot", false},     {"UI-Button-Green", true},   {"UI-Button-Blue", true},
        {"UI-Button-Grey", true},    {"UI-Button-Close", false},  {"UI-Box-MessageBox", true},
        {"UI-Box-Toast", true},      {"UI-Box-Tooltip", true},    {"UI-Box-TipBox-Bg", true},
        {"UI-Box-MenuBox-Bg", true}, {"UI-Curtain", false},       {"UI-Loading-Bg", false},
        {"UI-Loading-Logo", false},  {"UI-Progress-Track", true}, {"UI-Progress-Fill", true},
        {"UI-Ad-Frame", true},       {"UI-Ad-Badge", false},
    };
    // the card appearance screens
    for (const char* n : {"UI-Tab-On", "UI-Tab-Off", "UI-Bar-Bg"}) list.push_back({n, true});
    for (const char* n :
         {"UI-Icon-Tick", "UI-Icon-Lock", "UI-Bar-Fill", "UI-Icon-Start", "UI-Icon-Store", "UI-Icon-Map",
          "UI-Icon-Backpack", "UI-Icon-Room", "UI-Guide-Spot", "UI-Guide-Finger"})
        list.push_back({n, false});
    // Walks the string one character at a time, giving eleven pictures from "UI-Num-0" to
    // "UI-Num-x".
    for (char c : std::string("0123456789x")) list.push_back({ArtDigitName(c), false});
    return list;
}

std::vector<std::string> home::IconNames() {
    return {kIconMissions, kIconDaily,   kIconCardStyles, kIconWinningDeal, kIconSettings,
            kIconVideo,    kIconNewGame, kIconReplay,     kIconHome};
}

// Pages count from 0 and names from 1, with no range check; PictureNames stays within kRulePages.
std::string home::RulePictureName(int page) {
    return "UI-Rule-" + std::to_string(page + 1);
}

std::vector<std::string> home::PictureNames() {
    auto list = IconNames();
    for (const char* n : {kBackdrop, kLogo, kPageDotOn, kPageDotOff}) list.push_back(n);
    for (int page = 0; page < kRulePages; ++page) list.push_back(RulePictureName(page));
    return list;
}

std::vector<std::string> OptionRowIconNames() {
    return {"UI-Row-Music",      "UI-Row-Sound",    "UI-Row-Collection",  "UI-Row-DrawCount",
            "UI-Row-LeftHand",   "UI-Row-FlopLift", "UI-Row-Orientation", "UI-Row-Language",
            "UI-Row-Statistics", "UI-Row-Scores",   "UI-Row-Rules",       "UI-Row-Privacy",
            "UI-Row-Backdrop",   "UI-Row-Developer"};
}

std::vector<std::string> OptionPictureNames() {
    std::vector<std::string> names{"UI-Switch-On", "UI-Switch-Off", "UI-Icon-RankMedal"};
    for (const auto& n : OptionRowIconNames()) names.push_back(n);
    return names;
}

std::vector<std::string> WinStillNames() {
    return {"card_win_ani1", "card_win_ani2", "card_win_ani3", "card_win_ani4"};
}

std::vector<std::string> WinShapeNames() {
    return {"card_shape1", "card_shape2", "card_shape3", "card_shape4"};
}

// The style goes in unchanged, without the +1 used in card names: style 0 gives
// "EndAction/Action0/FangKuai".
std::string WinFigureSheet(int style) {
    return std::string(kWinFigureFolder) + "/Action" + std::to_string(style) + "/FangKuai";
}

// Position decides the cell: entry i sits in column i % 4 and row i / 4, so entry 5, the king of
// diamonds, is the second cell of the bottom row. Reordering entries changes which face each cell
// holds, and the count must stay at columns times rows, which is 8.
std::vector<SuitRank> WinFigureFaces() {
    // King of spades, queen of diamonds, jack of clubs, ten of hearts; then ace, king, queen and ace.
    return {{3, 13}, {4, 12}, {1, 11}, {2, 10}, {3, 1}, {4, 13}, {1, 12}, {2, 1}};
}

// The last two names are UTF-8 bytes written as escapes. The "2" of the card flip stands in a
// separate literal because a hex escape takes in all hex digits that follow it, so joining them
// would turn "\x8c" and "2" into one oversized escape.
std::vector<std::string> SoundResNames() {
    return {
        "achievement", "new_record", "undo", "replaceFurniture", "replaceFurnitureEffect",
        "upgradeUnlockProgress", "unlockItem", "enterGameOpen", "turnScene", "coinPlay", "starFull",
        "starFull_openBox", "pet_feeding", "pet_shower", "challenge_openBox", "roomUnlock", "roomUnlockClick",
        "licensing_sound", "smokeCard", "hint_sound", "undo_sound", "chargeCard", "starIcon", "pause_sound",
        "game_victory", "stuffedDog_call", "click_card", "popupWindow_sound", "button_sound",
        "turnPage_sound", "card_error_new", "victoryAni", "openBaoxiang1", "tabAppear", "tabAndCoin",
        "collectCoin", "collectExp", "collectStar",
        // the twelve whose clip name differs from the table's constant
        "card_error-wav", "cardbacksite-wav", "draw_card1-wav", "draw_card3-wav", "main_menu_slide_in-wav",
        "main_menu_slide_out-wav", "new_deal-wav", "place_card-wav", "victory-wav", "card-fireworks",
        "\xe7\xbf\xbb\xe7\x89\x8c"
        "2",                                                 // 翻牌2, the card flip
        "\xe7\xbb\x9f\xe4\xb8\x80\xe6\x94\xb6\xe7\x89\x8c",  // 统一收牌, all cards taken up
    };
}

// All plain names come first and the "_1" variants after them, 16 in total. The bare "chargeCard"
// is a separate clip listed in SoundResNames.
std::vector<std::string> ComboSoundNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kComboCount; ++i) names.push_back("chargeCard" + std::to_string(i));
    for (int i = 1; i <= kComboCount; ++i) names.push_back("chargeCard" + std::to_string(i) + "_1");
    return names;
}

std::vector<std::string> MusicNames() {
    return {"HomePageBGMusic", "CardBGMusic"};
}

// Joins the three groups in a fixed order, 50 table names, 16 combo names and 2 music loops, with
// no name repeated.
std::vector<std::string> AllSoundNames() {
    auto names = SoundResNames();
    for (auto& n : ComboSoundNames()) names.push_back(n);
    for (auto& n : MusicNames()) names.push_back(n);
    return names;
}

std::vector<std::string> menu::Names() {
    std::vector<std::string> names = {
        "Menu-Bar-Bg",        "Menu-Top-Bg",     "Menu-Button",        "Menu-Icon-Start", "Menu-Icon-Pause",
        "Menu-Icon-Settings", "Menu-Icon-Skin",  "Menu-Icon-Quit",     "Menu-Icon-Video", "Menu-Icon-Auto",
        "Menu-Icon-Undo-Off", "Menu-Icon-Score", "Menu-Icon-Time",     "Menu-Icon-Moves", "Menu-Mark-Count",
        "Menu-Mark-Add",      "Menu-Mark-Ban",   "Menu-Mark-Infinite", "Menu-Bubble",     "Menu-Food-Bar",
        "Menu-Food-Fill",     "Menu-Food-Glow",  "Menu-Burst",         "Menu-Pop"};
    // Pads to two digits by choosing the prefix: 9 gives "Menu-FoodPile-09" and 10 gives
    // "Menu-FoodPile-10".
    for (int i = 1; i <= kFoodPileCount; ++i)
        names.push_back((i < 10 ? "Menu-FoodPile-0" : "Menu-FoodPile-") + std::to_string(i));
    // The zero is part of the prefix here, so the two-digit form holds only while kUndoClipFrames
    // stays below 10.
    for (int i = 1; i <= kUndoClipFrames; ++i) names.push_back("Menu-Chehui-0" + std::to_string(i));
    return names;
}

}  // namespace assetgen
