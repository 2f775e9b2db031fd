#pragma once
#include <string>
#include <vector>

// The names of every generated picture and sound, shared by the generator and the tests that check the
// game finds what it asks for.
namespace assetgen {

inline constexpr int kSuitCount = 4;      // 1 Clubs, 2 Hearts, 3 Spades, 4 Diamonds
inline constexpr int kRankCount = 13;     // 1 ace .. 13 king
inline constexpr int kStyleCount = 9;     // front styles 0..8; court art "s1".."s9"
inline constexpr int kBackCount = 9;      // "Card-Back-BG-01".."Card-Back-BG-09"
inline constexpr int kBackdropCount = 6;  // "Texture/Bg/GameBg_0".."GameBg_5"
inline constexpr int kComboCount = 8;     // "chargeCard1".."chargeCard8"
inline constexpr int kCardWidthPx = 200;  // reference card 100 x 128 units drawn at 2x
inline constexpr int kCardHeightPx = 256;
// Every face's corner index (rank and suit mark) lies above this line, so a fanned card that shows this
// much of its top shows the index whole.
inline constexpr int kIndexBottomPx = 56;

inline constexpr const char* kAtlasFolder = "SpriteAtlas";
inline constexpr const char* kCardsAtlas = "SpriteAtlas/Cards_01";
inline constexpr const char* kCourtAtlas = "SpriteAtlas/Cards_02All";
inline constexpr const char* kPreviewAtlas = "SpriteAtlas/Cards";
inline constexpr const char* kTableAtlas = "SpriteAtlas/Table";
inline constexpr const char* kOpenBoxAtlas = "SpriteAtlas/OpenBox";
inline constexpr const char* kDailyAtlas = "SpriteAtlas/Daily";
inline constexpr const char* kDogAtlas = "SpriteAtlas/Dog";
inline constexpr const char* kMissonPanelAtlas = "SpriteAtlas/MissonPanel";
inline constexpr const char* kGameCompleteAtlas = "SpriteAtlas/GameComplete";
inline constexpr const char* kRoomListAtlas = "SpriteAtlas/RoomList";
inline constexpr const char* kBackpackImgAtlas = "SpriteAtlas/BackpackImg";
inline constexpr const char* kPetRoomAtlas = "SpriteAtlas/PetRoom";
inline constexpr const char* kPetShopAtlas = "SpriteAtlas/PetShop";
inline constexpr const char* kStarBoxAtlas = "SpriteAtlas/StarBox";
inline constexpr const char* kUiFolder = "Texture/UI";
inline constexpr const char* kBackdropFolder = "Texture/Bg";
inline constexpr const char* kSoundFolder = "Music";

bool IsRed(int suit);
std::string SuitWord(int suit);    // "Clubs".."Diamonds", empty outside 1..4
std::string RankLetter(int rank);  // "A", "2".."10", "J", "Q", "K"
// "Card-Hearts-A-s1", "Card-Clubs-K-s3": aces and numbers share the default art.
std::string CardFaceName(int suit, int rank, int style);
std::string CardFaceAtlas(int style, int rank);
std::string CardBackName(int style);  // the back list entry at the style, the first outside the list
std::string CardBackAtlas(int style);
std::string BackdropName(int index);  // "GameBg_0"
std::string StyleName(int style);     // "Card-Style-01"

// Small pictures of the card's own name formatters: suit marks and rank numbers.
std::string SuitMarkName(int suit);                         // "Card-Color-2"
std::string RankNumberName(int suit, int rank, int style);  // "Card-Red-Num-07-s2"

// Parts of the card object besides faces and backs (atlas Cards_01).
namespace cardpart {
inline constexpr const char* kLock = "Card-Lock";
inline constexpr const char* kDogFood = "Card-DogFood";
inline constexpr const char* kGlow = "Card-Glow";
}  // namespace cardpart

// Pile, hint and wand pictures (atlas Table).
namespace table {
inline constexpr const char* kPileBg = "Stack-Bg";
inline constexpr const char* kTableauMark = "Stack-Tableau";
inline constexpr const char* kFoundationMark = "Stack-Foundation";
inline constexpr const char* kStockMark = "Stack-Main";
inline constexpr const char* kSpark = "Stack-Spark";
inline constexpr const char* kHintFrame = "Hint-Frame";
inline constexpr const char* kWand = "Magic-Wand";
inline constexpr const char* kWandStar = "Magic-Wand-Star";
inline constexpr const char* kDim = "Magic-Dim";
inline constexpr const char* kDragShadow = "Card-Shadow";
std::string FoundationSuit(int suit);  // "Stack-Foundation-Suit-1"
std::string LandingBurst(int suit);    // "Stack-Landing-1"
}  // namespace table

// The prize screen's chests and burst (atlas OpenBox).
namespace openbox {
inline constexpr int kChestCount = 3;  // 0 gold, 1 silver, 2 wood, as the chest looks are numbered
inline constexpr const char* kSpark = "Box-Spark";
inline constexpr const char* kGlow = "Box-Glow";
// "Box-Gold-Closed", "Box-Silver-Opening", "Box-Wood-Open": stage 0 closed, 1 opening, 2 open.
std::string ChestName(int look, int stage);
}  // namespace openbox

// The missions screen's own pictures (atlas MissonPanel); its chests are the prize screen's.
namespace missonpanel {
inline constexpr const char* kRowBg = "Misson-Row-Bg";        // nine-slice row card
inline constexpr const char* kHeaderBg = "Misson-Header-Bg";  // nine-slice box of the activity totals
inline constexpr const char* kBubble = "Misson-Bubble";       // nine-slice prize-frame bubble
inline constexpr const char* kMarker = "Misson-Marker";       // a chest that can be opened
inline constexpr const char* kButton = "Misson-Button";       // the missions button the medals fly into
inline constexpr const char* kButtonGlow = "Misson-Button-Glow";
}  // namespace missonpanel
// The game-complete screen's own pictures (atlas GameComplete).
namespace gamecomplete {
inline constexpr const char* kPanel = "Complete-Panel";    // nine-slice result panel
inline constexpr const char* kRibbon = "Complete-Ribbon";  // the win ribbon behind the title, no words
inline constexpr const char* kCrown = "Complete-Crown";    // the best score
inline constexpr const char* kMark = "Complete-Mark";      // a finished daily deal of the date
}  // namespace gamecomplete
// The dog-food ladder's and the card-style shop's own pictures (atlas PetShop).
namespace petshop {
inline constexpr const char* kRowLocked = "Food-Row-Locked";          // nine-slice row of a level not reached
inline constexpr const char* kRowUnlocked = "Food-Row-Unlocked";      // nine-slice row of a level reached
inline constexpr const char* kLevelLocked = "Food-Level-Locked";      // level badge, grey
inline constexpr const char* kLevelUnlocked = "Food-Level-Unlocked";  // level badge, gold
inline constexpr const char* kCollected = "Food-Collected";           // green rosette with a tick
inline constexpr const char* kNextFrame = "Food-Next-Frame";          // nine-slice frame of the next prize
inline constexpr const char* kPrizeLock = "Food-Prize-Lock";          // veil and padlock over a later prize
inline constexpr const char* kLevelBarTrack = "Food-LevelBar-Track";  // vertical nine-slice groove
inline constexpr const char* kLevelBarFill = "Food-LevelBar-Fill";    // vertical nine-slice gold fill
inline constexpr const char* kTileFrame = "Shop-Tile-Frame";          // nine-slice frame of a style tile
inline constexpr const char* kLockCover = "Shop-Lock-Cover";          // card-sized cover of a style not owned
inline constexpr const char* kPriceTag = "Shop-Price-Tag";            // nine-slice gold price pill
}  // namespace petshop
// The star box's own pictures (atlas StarBox); its won backs, faces and win stills come from Cards.
namespace starbox {
inline constexpr const char* kClosed = "StarBox-Closed";
inline constexpr const char* kOpening = "StarBox-Opening";
inline constexpr const char* kOpen = "StarBox-Open";
inline constexpr const char* kCard = "StarBox-Card";    // a prize card's frame
inline constexpr const char* kCoins = "StarBox-Coins";  // a slot's coin face
inline constexpr const char* kSpark = "StarBox-Spark";  // white, the effects tint it
inline constexpr const char* kRays = "StarBox-Rays";    // the light behind the opened box
}  // namespace starbox
// The in-game dialogs' choice icons, single pictures under Texture/UI.
namespace dialog {
inline constexpr const char* kResume = "UI-Icon-Resume";
inline constexpr const char* kHome = "UI-Icon-Home";
inline constexpr const char* kReplay = "UI-Icon-Replay";
inline constexpr const char* kNewGame = "UI-Icon-NewGame";
inline constexpr const char* kSetting = "UI-Icon-Setting";
}  // namespace dialog
// The home page and the screens around it (single pictures under Texture/UI, HomeArt.cpp).
namespace home {
inline constexpr const char* kBackdrop = "UI-Home-Bg";  // 720 x 720, stretched over the screen
inline constexpr const char* kLogo = "UI-Home-Logo";    // 720 x 300
inline constexpr const char* kIconMissions = "UI-Icon-Missions";
inline constexpr const char* kIconDaily = "UI-Icon-Daily";
inline constexpr const char* kIconCardStyles = "UI-Icon-CardStyles";
inline constexpr const char* kIconWinningDeal = "UI-Icon-WinningDeal";
inline constexpr const char* kIconSettings = "UI-Home-Settings";
inline constexpr const char* kIconVideo = "UI-Home-Video";
inline constexpr const char* kIconNewGame = "UI-StartBox-New";
inline constexpr const char* kIconReplay = "UI-StartBox-Replay";
inline constexpr const char* kIconHome = "UI-StartBox-Home";
inline constexpr const char* kPageDotOn = "UI-Page-Dot-On";
inline constexpr const char* kPageDotOff = "UI-Page-Dot-Off";
inline constexpr int kRulePages = 5;
std::vector<std::string> IconNames();     // the 128 x 128 icons above
std::string RulePictureName(int page);    // "UI-Rule-1".."UI-Rule-5", 640 x 400
std::vector<std::string> PictureNames();  // every picture of this group
}  // namespace home
// The daily challenge's screens (atlas Daily).
namespace daily {
inline constexpr int kMedalCount = 3;  // 7 days, 14 days, the whole month
// "Daily-Medal-1", "Daily-Medal-1-Off" (not earned yet).
std::string MedalName(int medal, bool earned);
inline constexpr const char* kCrown = "Daily-Crown";
inline constexpr const char* kDayFill = "Daily-Day-Fill";
inline constexpr const char* kDayBefore = "Daily-Day-Before";
inline constexpr const char* kDayAfter = "Daily-Day-After";
inline constexpr const char* kDayEmpty = "Daily-Day-Empty";
inline constexpr const char* kDayRing = "Daily-Day-Ring";
inline constexpr const char* kArrowLeft = "Daily-Arrow-Left";
inline constexpr const char* kArrowRight = "Daily-Arrow-Right";
inline constexpr const char* kSolved = "Daily-Mark-Solved";
inline constexpr const char* kUnsolved = "Daily-Mark-Unsolved";
inline constexpr const char* kChest = "Daily-Chest";
inline constexpr const char* kChestReady = "Daily-Chest-Ready";
inline constexpr const char* kChestTaken = "Daily-Chest-Taken";
inline constexpr const char* kTip = "Daily-Tip";
inline constexpr const char* kHelpButton = "Daily-Button-Help";
inline constexpr const char* kCardsButton = "Daily-Button-Cards";
inline constexpr const char* kLandingGlow = "Daily-Landing-Glow";
}  // namespace daily
// The in-game menu bar's and top bar's pictures (atlas Menu, one layout unit per pixel).
namespace menu {
inline constexpr const char* kAtlas = "SpriteAtlas/Menu";
inline constexpr int kFoodPileCount = 10;  // "Menu-FoodPile-01".."Menu-FoodPile-10"
inline constexpr int kUndoClipFrames = 3;  // "Menu-Chehui-01".."Menu-Chehui-03"
// Every name of the atlas, in the order the generator writes them.
std::vector<std::string> Names();
}  // namespace menu

// Every sprite name of an atlas, in the order the generator writes them.
std::vector<std::string> CardsAtlasNames();
std::vector<std::string> CourtAtlasNames();
std::vector<std::string> PreviewAtlasNames();
std::vector<std::string> TableAtlasNames();
std::vector<std::string> OpenBoxAtlasNames();
std::vector<std::string> DailyAtlasNames();
std::vector<std::string> DogAtlasNames();  // every frame of every pose of the pet dog
std::vector<std::string> MissonPanelAtlasNames();
// The room list's and the collection map's pictures (atlas RoomList).
namespace roomlist {
inline constexpr int kRoomCount = 5;
inline constexpr const char* kEdit = "Room-Edit";         // pencil on a disc: the tile's edit button
inline constexpr const char* kInUse = "Room-InUse";       // nine-slice gold frame of the room in use
inline constexpr const char* kPlate = "Room-Plate";       // nine-slice dark plate under a tile's texts
inline constexpr const char* kLockCover = "Room-Lock";    // nine-slice dim cover of a locked room
inline constexpr const char* kMapTile = "Maps-Tile";      // nine-slice item tile
inline constexpr const char* kMapSelect = "Maps-Select";  // nine-slice selection frame of a tile
inline constexpr const char* kMapDetail = "Maps-Detail";  // nine-slice detail panel
inline constexpr const char* kArrowLeft = "Maps-Arrow-Left";
inline constexpr const char* kArrowRight = "Maps-Arrow-Right";
std::string ThumbName(int room);  // "Room-Thumb-1".."Room-Thumb-5" for rooms 0..4
}  // namespace roomlist
std::vector<std::string> RoomListAtlasNames();
// The rooms seen from above (atlas PetRoom, 1 pixel per layout unit): five floors, the furniture and the
// puppy's frames.
namespace petroom {
std::string FloorName(int room);            // "Room-Floor-1".."Room-Floor-5" for rooms 0..4
std::vector<std::string> FurnitureNames();  // "Room-" + the sImage of each furniture item
std::vector<std::string> PuppyFrames();     // "Puppy-Walk-1", ...
}  // namespace petroom
std::vector<std::string> PetRoomAtlasNames();
// One picture per item of the item table (atlas BackpackImg), by its sImage.
std::vector<std::string> BackpackImgNames();
std::vector<std::string> GameCompleteAtlasNames();
std::vector<std::string> PetShopAtlasNames();
std::vector<std::string> StarBoxAtlasNames();

// Single pictures under Texture/UI; the nine-slice ones carry a sidecar with their borders.
struct UiPicture {
    std::string name;
    bool nineSlice;
};
std::vector<UiPicture> UiPictures();
// Stills of the four win animations for their picker, 400 x 300 under Texture/WinTexture.
inline constexpr const char* kWinStillFolder = "Texture/WinTexture";
// The win animation's skip button, 200 x 110 under Texture/UI.
inline constexpr const char* kWinSkipPicture = "UI-WinSkip";
// The spark of a firework card's burst, 64 x 64 white under Texture/UI (the particles tint it).
inline constexpr const char* kWinSparkPicture = "UI-WinSpark";
std::vector<std::string> WinStillNames();
// The same stills in the card-style pickers' atlas Cards, named for the star box: "card_shape1".."4".
std::vector<std::string> WinShapeNames();
// The win figures' card sheets, one per front style: "EndAction/Action<style>/FangKuai", the eight faces of
// WinFigureFaces() in a 4 x 2 grid of card-sized cells, left to right, top row first.
inline constexpr const char* kWinFigureFolder = "EndAction";
inline constexpr int kWinFigureColumns = 4, kWinFigureRows = 2;
std::string WinFigureSheet(int style);
struct SuitRank {
    int suit, rank;
};
std::vector<SuitRank> WinFigureFaces();
std::string ArtDigitName(char c);  // "UI-Num-7", "UI-Num-x"
// The options screens' pictures under Texture/UI: "UI-Switch-On", "UI-Switch-Off", "UI-Icon-RankMedal" and
// the row icons.
std::vector<std::string> OptionRowIconNames();
std::vector<std::string> OptionPictureNames();

// Clip names under Music/, as the sound player asks for them.
std::vector<std::string> SoundResNames();    // the fifty sound-table names
std::vector<std::string> ComboSoundNames();  // "chargeCard1".."8" and their "_1" variants
std::vector<std::string> MusicNames();       // the two background loops
std::vector<std::string> AllSoundNames();

}  // namespace assetgen
