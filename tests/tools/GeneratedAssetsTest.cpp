/*
 * Checks the generated pictures and sounds as files on disk, parsing atlas tables, images and WAV
 * chunks with its own small readers instead of the sprite and clip loaders. The names to look for
 * come from the asset generator's name functions, which are first compared with literal examples.
 * Atlas lookups go through Resolves, which reads from a cache filled by LoadAtlas on first use and
 * kept for the whole run. Sounds are decoded by ReadWav and measured for level, pitch and loop
 * joins. The last test runs the generator again into a temporary folder and compares the two trees
 * byte for byte.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "support/TempDir.h"
#include "tools/assetgen/AssetNames.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The folder is fixed when the tests are compiled, so the generated files must be in place there
// before the tests run.
const fs::path kGenerated = KLONDIKE_GENERATED_DIR;

// Reads in binary mode so that byte comparisons are exact. A file that can't be opened gives an
// empty string, not an error: the JSON parser then throws, and ReadWav rejects it for its size.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Frame {
    int x, y, w, h;
    // Four widths in pixels. Entries 0 and 2 count against the frame's width, 1 and 3 against its
    // height.
    std::vector<int> border;
};

// A width of 0 means that the image did not load. The names in duplicates are those met again
// after their first frame was stored.
struct LoadedAtlas {
    int width = 0, height = 0, pixelsPerUnit = 0;
    std::map<std::string, Frame> frames;
    std::vector<std::string> duplicates;
};

// Reads an atlas as the sprite loader does: the JSON table and the image it names.
LoadedAtlas LoadAtlas(const std::string& resourcePath) {
    LoadedAtlas atlas;
    fs::path json = kGenerated / (resourcePath + ".json");
    auto doc = nlohmann::json::parse(ReadFile(json));
    // The image name in the table is relative to the folder of the table, not to the root of the
    // generated files.
    fs::path image = json.parent_path() / doc.at("image").get<std::string>();
    SDL_Surface* s = IMG_Load(image.c_str());
    // Returning before the frames are read leaves the atlas empty, so lookups in it fail as
    // missing sprites. The test that checks the atlas width tells this case apart.
    if (!s) return atlas;
    atlas.width = s->w;
    atlas.height = s->h;
    SDL_FreeSurface(s);
    atlas.pixelsPerUnit = doc.at("pixelsPerUnit").get<int>();
    for (const auto& f : doc.at("frames")) {
        // The border is optional in the table; a frame without one gets four zeros, so later code
        // can index all four entries.
        Frame fr{f.at("x"), f.at("y"), f.at("w"), f.at("h"), f.value("border", std::vector<int>{0, 0, 0, 0})};
        std::string name = f.at("name");
        // emplace keeps the first frame of a name and refuses later ones. A name listed three
        // times therefore keeps its first rectangle and appears twice in duplicates.
        if (!atlas.frames.emplace(name, fr).second) atlas.duplicates.push_back(name);
    }
    return atlas;
}

// The returned reference may be held while other atlases are loaded, because inserting into a
// std::map doesn't move its existing elements.
const LoadedAtlas& Atlas(const std::string& path) {
    static std::map<std::string, LoadedAtlas> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, LoadAtlas(path)).first;
    return it->second;
}

::testing::AssertionResult Resolves(const std::string& atlasPath, const std::string& sprite, int w = 0,
                                    int h = 0) {
    // The checks run from the most basic to the most detailed, and the first that fails supplies
    // the message. With w left at 0 the size is not compared, and h is then ignored too.
    const LoadedAtlas& a = Atlas(atlasPath);
    auto it = a.frames.find(sprite);
    if (it == a.frames.end())
        return ::testing::AssertionFailure() << sprite << " is missing from " << atlasPath;
    const Frame& f = it->second;
    // A frame may end exactly at the image's edge: x 312 with width 200 fits an image 512 wide,
    // while x 313 does not.
    if (f.x < 0 || f.y < 0 || f.w <= 0 || f.h <= 0 || f.x + f.w > a.width || f.y + f.h > a.height)
        return ::testing::AssertionFailure() << sprite << " lies outside the image of " << atlasPath;
    if (w && (f.w != w || f.h != h))
        return ::testing::AssertionFailure()
               << sprite << " is " << f.w << "x" << f.h << ", not " << w << "x" << h;
    // The entry count is tested first so that the indexing after it stays in range. At least one
    // pixel must remain between opposite borders: 10 and 10 fit a frame 21 wide but not one 20
    // wide.
    if (f.border.size() != 4 || f.border[0] + f.border[2] >= f.w || f.border[1] + f.border[3] >= f.h)
        return ::testing::AssertionFailure() << sprite << " has nine-slice borders that do not fit";
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---- the card's own naming rules, checked against the names the game's code forms ----

TEST(CardPictureNames, FollowTheCardsNamingRules) {
    // In these cases the court ranks 11 to 13 take the suffix style + 1, so style 4 gives "s5",
    // and leave Cards_01 for styles above 0. The ace, 7 and 10 keep "s1" and Cards_01 whatever the
    // style.
    struct Case {
        int suit, rank, style;
        const char* name;
        const char* atlas;
    } cases[] = {
        {4, 12, 0, "Card-Diamonds-Q-s1", "SpriteAtlas/Cards_01"},
        {4, 12, 4, "Card-Diamonds-Q-s5", "SpriteAtlas/Cards_02All"},
        {1, 10, 0, "Card-Clubs-10-s1", "SpriteAtlas/Cards_01"},
        {1, 10, 7, "Card-Clubs-10-s1", "SpriteAtlas/Cards_01"},
        {2, 1, 3, "Card-Hearts-A-s1", "SpriteAtlas/Cards_01"},
        {3, 7, 0, "Card-Spades-7-s1", "SpriteAtlas/Cards_01"},
        {1, 13, 2, "Card-Clubs-K-s3", "SpriteAtlas/Cards_02All"},
        {3, 11, 8, "Card-Spades-J-s9", "SpriteAtlas/Cards_02All"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardFaceName(c.suit, c.rank, c.style), c.name);
        // The argument order differs between the two functions: the name takes suit, rank, style,
        // but the atlas takes style before rank. All are ints, so a swap would compile.
        EXPECT_EQ(CardFaceAtlas(c.style, c.rank), c.atlas) << c.name;
    }
    // Back names count from 01 while styles count from 0, so style 3 asks for back 04.
    EXPECT_EQ(CardBackName(3), "Card-Back-BG-04");
    EXPECT_EQ(CardBackAtlas(3), "SpriteAtlas/Cards_02All");
    EXPECT_EQ(CardBackName(0), "Card-Back-BG-01");
    EXPECT_EQ(CardBackAtlas(0), "SpriteAtlas/Cards_01");
    EXPECT_EQ(CardBackName(9), "Card-Back-BG-01");  // beyond the back list
    // Ranks are padded to two digits, and the colour follows the suit: hearts, suit 2, are red and
    // spades, suit 3, are black.
    EXPECT_EQ(RankNumberName(2, 7, 1), "Card-Red-Num-07-s2");
    EXPECT_EQ(RankNumberName(3, 12, 6), "Card-Black-Num-12");  // the style renaming stops at style 4
}

// ---- every picture the card table asks for is in its atlas ----

TEST(GeneratedCards, EveryFaceOfEveryStyleResolvesInItsAtlasAtCardSize) {
    // EXPECT rather than ASSERT, so one run lists every missing or wrongly sized face instead of
    // stopping at the first.
    for (int style = 0; style < kStyleCount; ++style)
        for (int suit = 1; suit <= kSuitCount; ++suit)
            for (int rank = 1; rank <= kRankCount; ++rank)
                EXPECT_TRUE(Resolves(CardFaceAtlas(style, rank), CardFaceName(suit, rank, style),
                                     kCardWidthPx, kCardHeightPx));
}

TEST(GeneratedCards, TheBackOfEveryStyleResolvesIncludingStylesBeyondTheList) {
    // The bound is inclusive on purpose: the last pass asks for style kBackCount, one past the
    // last back, which must still lead to a picture.
    for (int style = 0; style <= kBackCount; ++style)
        EXPECT_TRUE(Resolves(CardBackAtlas(style), CardBackName(style), kCardWidthPx, kCardHeightPx));
    // The back pickers and the shop show any back from either atlas a style may ask.
    for (int back = 0; back < kBackCount; ++back) EXPECT_TRUE(Resolves(kCourtAtlas, CardBackName(back)));
}

TEST(GeneratedCards, EveryAtlasListsEachNameOnceAndDrawsAtTwiceTheLayout) {
    for (const char* path : {kCardsAtlas, kCourtAtlas, kPreviewAtlas, kTableAtlas, kOpenBoxAtlas, kDogAtlas,
                             kMissonPanelAtlas, kRoomListAtlas, kBackpackImgAtlas, kStarBoxAtlas}) {
        const LoadedAtlas& a = Atlas(path);
        EXPECT_GT(a.width, 0) << path << " image does not load";
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(a.duplicates.empty()) << path << " repeats " << a.duplicates.front();
        EXPECT_EQ(a.pixelsPerUnit, 2) << path;
    }
}

TEST(GeneratedCards, CardPartsAndFormatterPicturesResolve) {
    // Pairs each atlas with the names it must contain. An atlas that gains a name list of its own
    // needs a row here to be covered.
    std::vector<std::pair<std::string, std::vector<std::string>>> tables{
        {kCardsAtlas, CardsAtlasNames()},
        {kCourtAtlas, CourtAtlasNames()},
        {kPreviewAtlas, PreviewAtlasNames()},
        {kTableAtlas, TableAtlasNames()},
        {kOpenBoxAtlas, OpenBoxAtlasNames()},
        {kDogAtlas, DogAtlasNames()},
        {kDailyAtlas, DailyAtlasNames()},
        {menu::kAtlas, menu::Names()},
        {kMissonPanelAtlas, MissonPanelAtlasNames()},
        {kGameCompleteAtlas, GameCompleteAtlasNames()},
        {kRoomListAtlas, RoomListAtlasNames()},
        {kBackpackImgAtlas, BackpackImgNames()},
        {kPetRoomAtlas, PetRoomAtlasNames()},
        {kPetShopAtlas, PetShopAtlasNames()},
        {kStarBoxAtlas, StarBoxAtlasNames()},
    };
    // No size is passed, so a sprite only has to exist, lie within its image and have borders that
    // fit.
    for (auto& [atlas, names] : tables)
        for (auto& name : names) EXPECT_TRUE(Resolves(atlas, name));
    // The suit colour and rank number names are built from parts, so they are walked by suit and
    // rank. Styles stop at 4 because the style renaming does.
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        EXPECT_TRUE(Resolves(kCardsAtlas, "Card-Color-" + std::to_string(suit)));
        for (int rank = 1; rank <= kRankCount; ++rank)
            for (int style = 0; style <= 4; ++style)
                EXPECT_TRUE(Resolves(kCardsAtlas, RankNumberName(suit, rank, style)));
    }
}

namespace {
// The pixels of one frame, so that pictures can be told apart.
std::string FramePixels(const std::string& atlasPath, const std::string& sprite) {
    // Throws when the sprite is not in the table, which ends the calling test as a failure.
    const Frame& f = Atlas(atlasPath).frames.at(sprite);
    // Relies on the image having the same base name as its table, whereas LoadAtlas takes the name
    // from the table itself.
    fs::path png = kGenerated / (atlasPath + ".png");
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return {};
    // The conversion gives four bytes per pixel whatever format the PNG had, which the offsets
    // below depend on and which makes pictures from different files comparable.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::string out;
    // Copies row by row, since a surface row can be longer than its visible pixels and the atlas
    // holds other frames alongside. A frame at x 10 and 200 wide starts 40 bytes into each row and
    // takes 800.
    for (int y = f.y; y < f.y + f.h; ++y)
        out.append(static_cast<const char*>(s->pixels) + y * s->pitch + f.x * 4, f.w * 4);
    SDL_FreeSurface(s);
    return out;
}
}  // namespace

TEST(GeneratedCards, EveryStyleDrawsItsOwnCourtCardsAndEveryBackDiffers) {
    // A style that fell back to another's drawing would show the same picture under two names.
    std::map<std::string, std::string> seen;
    // The king of hearts stands for the court cards of each style. The pixels are the key and the
    // name the value, so a repeated picture can report which earlier name it matches.
    for (int style = 0; style < kStyleCount; ++style) {
        std::string name = CardFaceName(2, 13, style);
        std::string pixels = FramePixels(CardFaceAtlas(style, 13), name);
        // An unreadable image gives an empty string. Without this stop, two such failures would be
        // reported as two styles that look alike.
        ASSERT_FALSE(pixels.empty()) << name;
        auto [it, fresh] = seen.emplace(pixels, name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
    // Backs are compared only with one another, not with the kings collected above.
    seen.clear();
    for (int back = 0; back < kBackCount; ++back) {
        std::string name = CardBackName(back);
        auto [it, fresh] = seen.emplace(FramePixels(kCourtAtlas, name), name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
    // The default back is the same picture in both atlases.
    EXPECT_EQ(FramePixels(kCardsAtlas, CardBackName(0)), FramePixels(kCourtAtlas, CardBackName(0)));
}

// The win figures draw their cards from the sheet of the front style in use: one per style, of eight cells.
TEST(GeneratedCards, EveryFrontStyleHasItsOwnWinFigureSheet) {
    std::set<std::string> seen;
    for (int style = 0; style < kStyleCount; ++style) {
        const fs::path png = kGenerated / (WinFigureSheet(style) + ".png");
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << png;
        EXPECT_EQ(s->w, kWinFigureColumns * kCardWidthPx);
        EXPECT_EQ(s->h, kWinFigureRows * kCardHeightPx);
        SDL_FreeSurface(s);
        // Compares whole files, not decoded pixels; the set refuses a sheet whose bytes are
        // already in it.
        EXPECT_TRUE(seen.insert(ReadFile(png)).second) << "style " << style << " repeats another's sheet";
    }
    // The list of faces must fill the grid exactly, one face for each cell of the sheet.
    EXPECT_EQ(WinFigureFaces().size(), static_cast<size_t>(kWinFigureColumns * kWinFigureRows));
}

// ---- piles, hints and the wand ----

TEST(GeneratedTable, PileHintAndWandPicturesResolve) {
    for (const char* name :
         {table::kPileBg, table::kTableauMark, table::kFoundationMark, table::kStockMark, table::kSpark,
          table::kHintFrame, table::kWand, table::kWandStar, table::kDim, table::kDragShadow})
        EXPECT_TRUE(Resolves(kTableAtlas, name));
    for (int suit = 1; suit <= kSuitCount; ++suit) {
        EXPECT_TRUE(Resolves(kTableAtlas, table::FoundationSuit(suit)));
        EXPECT_TRUE(Resolves(kTableAtlas, table::LandingBurst(suit)));
    }
    // The pile background is laid under a card and must match it.
    EXPECT_TRUE(Resolves(kTableAtlas, table::kPileBg, kCardWidthPx, kCardHeightPx));
    // The hint frame stretches around a fanned run, so it must be a nine-slice picture.
    const Frame& hint = Atlas(kTableAtlas).frames.at(table::kHintFrame);
    // Entry 0 is a border across the width and entry 3 one across the height, so the two checks
    // cover both directions.
    EXPECT_GT(hint.border[0], 0);
    EXPECT_GT(hint.border[3], 0);
}

TEST(GeneratedTable, HomePicturesAreWrittenAtTheirSizes) {
    for (const std::string& name : home::PictureNames()) {
        SDL_Surface* s = IMG_Load((kGenerated / kUiFolder / (name + ".png")).c_str());
        ASSERT_NE(s, nullptr) << name << ": " << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // Unlike the pictures above, the icons must share one size, 128 by 128 pixels.
    for (const std::string& name : home::IconNames()) {
        SDL_Surface* s = IMG_Load((kGenerated / kUiFolder / (name + ".png")).c_str());
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->w, 128) << name;
        EXPECT_EQ(s->h, 128) << name;
        SDL_FreeSurface(s);
    }
}

// Every picture the screen templates name under Texture/UI is shipped or generated.
TEST(GeneratedTable, EveryTemplatePictureUnderTextureUiExists) {
    // The marker includes the opening quote, so only strings that begin with this path match, not
    // a mention in the middle of another string.
    const std::string marker = "\"Texture/UI/";
    for (const char* folder : {"Prefabs", "UI"})
        for (const auto& entry : fs::directory_iterator(fs::path(KLONDIKE_ASSETS_DIR) / folder)) {
            const std::string text = ReadFile(entry.path());
            for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
                // Skips the quote and reads up to the closing one: a match at 20 starts the path
                // at 21. The path keeps its Texture/UI/ prefix and has no extension, which is
                // added for the lookup.
                const size_t start = at + 1, end = text.find('"', start);
                const std::string path = text.substr(start, end - start);
                EXPECT_TRUE(fs::exists(kGenerated / (path + ".png")) ||
                            fs::exists(fs::path(KLONDIKE_ASSETS_DIR) / (path + ".png")))
                    << entry.path().filename() << ": " << path;
            }
        }
}

TEST(GeneratedTable, InterfacePicturesLoadAndNineSliceOnesCarryBordersThatFit) {
    for (const auto& pic : UiPictures()) {
        fs::path png = kGenerated / kUiFolder / (pic.name + ".png");
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << pic.name << ": " << IMG_GetError();
        fs::path sidecar = kGenerated / kUiFolder / (pic.name + ".json");
        // The sidecar table must exist exactly when the picture is nine-slice, so a leftover table
        // beside a plain picture fails too.
        EXPECT_EQ(fs::exists(sidecar), pic.nineSlice) << pic.name;
        // A missing sidecar was only recorded as a failure above, so its presence is tested again
        // before it is parsed.
        if (pic.nineSlice && fs::exists(sidecar)) {
            auto doc = nlohmann::json::parse(ReadFile(sidecar));
            auto b = doc.at("border").get<std::vector<int>>();
            ASSERT_EQ(b.size(), 4u) << pic.name;
            EXPECT_LT(b[0] + b[2], s->w) << pic.name;
            EXPECT_LT(b[1] + b[3], s->h) << pic.name;
            EXPECT_EQ(doc.at("pixelsPerUnit").get<int>(), 1) << pic.name;
        }
        SDL_FreeSurface(s);
    }
    // The digit pictures are looked up by character, the ten digits and the "x".
    for (char c : std::string("0123456789x"))
        EXPECT_TRUE(fs::exists(kGenerated / kUiFolder / (ArtDigitName(c) + ".png"))) << c;
}

// ---- backdrops ----

TEST(GeneratedBackdrops, TheBackdropFolderHoldsExactlyTheBackdropsAndEachLoads) {
    // The vectors are compared in order, so the listing has to return the backdrops in index order
    // as well as hold the same names.
    std::vector<std::string> expected;
    for (int i = 0; i < kBackdropCount; ++i)
        expected.push_back(std::string(kBackdropFolder) + "/" + BackdropName(i));
    // The roots are shared by the whole program. They are narrowed to the generated folder so that
    // pictures in the assets folder can't enter the listing.
    platform::Resources::SetRoots({kGenerated});
    // The settings list every picture under the folder as a backdrop, so nothing else may live there.
    EXPECT_EQ(platform::Resources::List(kBackdropFolder), expected);
    // Both roots go back before anything that could end the test early. The sound test further
    // down resolves its clips through them.
    platform::Resources::SetRoots({KLONDIKE_ASSETS_DIR, KLONDIKE_GENERATED_DIR});
    for (int i = 0; i < kBackdropCount; ++i) {
        fs::path png = kGenerated / kBackdropFolder / (BackdropName(i) + ".png");
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << png << ": " << IMG_GetError();
        // Square, so that both orientations can crop it to fill the screen.
        EXPECT_EQ(s->w, s->h) << png;
        EXPECT_GE(s->w, 1080) << png;
        SDL_FreeSurface(s);
    }
}

// ---- sounds ----

namespace {
// The fields mean something only when ok is true; ReadWav can return with some of them filled and
// ok still false.
struct Wav {
    bool ok = false;
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const fs::path& p) {
    Wav w;
    std::string d = ReadFile(p);
    // WAV numbers are little-endian. Each char goes through uint8_t first, since a negative char
    // would otherwise spread its sign over the upper bits. The bytes 44 AC give 0xAC44, which is
    // 44100.
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    // compare returns 0 on a match, so any non-zero result rejects the file. 44 bytes is the size
    // of a plain PCM header: 12 for RIFF, 24 for the format chunk and 8 for the data chunk's head.
    if (d.size() < 44 || d.compare(0, 4, "RIFF") || d.compare(8, 4, "WAVE")) return w;
    size_t at = 12;
    // Walks the chunks by their stated lengths instead of assuming that the data starts at byte
    // 44, so unknown chunks are passed over.
    while (at + 8 <= d.size()) {
        std::string id = d.substr(at, 4);
        uint32_t len = u32(at + 4);
        if (id == "fmt ") {
            if (u16(at + 8) != 1) return w;  // PCM only
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data") {
            // A data chunk that claims more bytes than the file holds is refused before any sample
            // is read.
            if (at + 8 + len > d.size()) return w;
            // The bound i + 1 < len leaves out a lone last byte, which can't form a 16-bit sample.
            for (uint32_t i = 0; i + 1 < len; i += 2) w.samples.push_back(int16_t(u16(at + 8 + i)));
            w.ok = true;
        }
        // RIFF chunks are padded to an even length, and the padding is not counted in len: a chunk
        // of 7 bytes advances by 8 + 7 + 1 = 16.
        at += 8 + len + (len & 1);
    }
    return w;
}

// Fundamental by autocorrelation over the first tenth of a second, 150 Hz to 2.5 kHz.
double Pitch(const Wav& w) {
    // At 44100 Hz this is at most 4410 samples; a shorter clip is used whole.
    size_t n = std::min<size_t>(w.samples.size(), w.rate / 10);
    double bestScore = -1;
    int bestLag = 0;
    // A lag is a candidate period in samples, so the highest pitch has the shortest lag. At 44100
    // Hz the range is 17 to 294.
    for (int lag = w.rate / 2500; lag <= w.rate / 150; ++lag) {
        double score = 0;
        for (size_t i = 0; i + lag < n; ++i) score += double(w.samples[i]) * w.samples[i + lag];
        // The strict comparison keeps the shorter lag on a tie. A wave also matches itself at
        // multiples of its period, and those would read as a lower pitch.
        if (score > bestScore) {
            bestScore = score;
            bestLag = lag;
        }
    }
    // A best lag of 100 at 44100 Hz gives 441 Hz. The guard avoids dividing by zero for a Wav that
    // was never filled: with rate 0 the only lag tried is 0.
    return bestLag ? double(w.rate) / bestLag : 0;
}
}  // namespace

TEST(GeneratedSounds, EverySoundNameResolvesToAPlayableMonoClip) {
    auto names = AllSoundNames();
    // Pins the length of the sound list, so adding or removing a name there means changing this
    // number as well.
    EXPECT_EQ(SoundResNames().size(), 50u);
    for (const auto& name : names) {
        auto file = platform::Resources::Resolve(std::string(kSoundFolder) + "/" + name);
        // The path is dereferenced below, so a missing clip has to end the test here.
        ASSERT_TRUE(file.has_value()) << name << " has no clip";
        EXPECT_EQ(file->extension(), ".wav") << name;
        Wav w = ReadWav(*file);
        ASSERT_TRUE(w.ok) << name << " is not a PCM WAV";
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << name;
        int peak = 0;
        // Widened to int before abs, because the magnitude of -32768 does not fit in 16 bits.
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << name << " is silent";
        // A sample at full scale in either direction counts as clipping, so the highest peak
        // allowed is 32766.
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

TEST(GeneratedSounds, TheFoundationComboRisesInPitchCardByCard) {
    double previous = 0;
    for (int i = 1; i <= kComboCount; ++i) {
        Wav w = ReadWav(kGenerated / kSoundFolder / ("chargeCard" + std::to_string(i) + ".wav"));
        ASSERT_TRUE(w.ok);
        double pitch = Pitch(w);
        // Each clip must be more than 3% higher than the one before. Pitch moves in whole-sample
        // lags: after 441 Hz the limit is 454.23, so at 44100 Hz a lag of 98 (450 Hz) fails and 97
        // (about 454.6 Hz) passes. The first clip is compared with 0.
        EXPECT_GT(pitch, previous * 1.03) << "chargeCard" << i;
        previous = pitch;
    }
}

TEST(GeneratedSounds, MusicLoopsLastHalfAMinuteToAMinuteAndJoinWithoutAClick) {
    for (const auto& name : MusicNames()) {
        Wav w = ReadWav(kGenerated / kSoundFolder / (name + ".wav"));
        ASSERT_TRUE(w.ok) << name;
        // Samples divided by rate gives seconds only for a mono clip, which the test of all sound
        // names checks.
        double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, 30) << name;
        EXPECT_LE(seconds, 60) << name;
        int steepest = 0;
        for (size_t i = 1; i < w.samples.size(); ++i)
            steepest = std::max(steepest, std::abs(w.samples[i] - w.samples[i - 1]));
        // The jump from the last sample back to the first is judged against the loop's own
        // steepest step between neighbours. If that is 900, a join of up to 450 passes.
        int join = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(join, steepest / 2) << name << ": the loop's end does not meet its start";
        // A loop that starts or ends in silence would leave a gap each time round.
        int edge = 0;
        // Looks at the first tenth of a second, 4410 samples at 44100 Hz.
        for (size_t i = 0; i < size_t(w.rate / 10); ++i) edge = std::max(edge, std::abs(int(w.samples[i])));
        EXPECT_GT(edge, 300) << name << " starts in silence";
    }
}

// ---- the same generator gives the same files ----

TEST(AssetGenerator, ASecondRunWritesByteIdenticalFiles) {
    testsupport::TempDir again;
    // The paths are put in single quotes so that the shell keeps one containing spaces together.
    // Only standard output is discarded, so the generator's error messages still reach the test
    // log.
    std::string cmd = std::string("'") + KLONDIKE_ASSETGEN_EXE + "' --out '" + again.path().string() +
                      "' --threads 4 > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Paths are stored relative to their own root, with forward slashes, so the two trees can be
    // compared as sets.
    std::set<std::string> first, second;
    for (auto& e : fs::recursive_directory_iterator(kGenerated))
        if (e.is_regular_file() && e.path().filename() != ".assetgen-stamp")
            first.insert(fs::relative(e.path(), kGenerated).generic_string());
    for (auto& e : fs::recursive_directory_iterator(again.path()))
        if (e.is_regular_file()) second.insert(fs::relative(e.path(), again.path()).generic_string());
    // A file present in only one tree fails here, including one left in the generated folder that
    // the generator no longer writes.
    EXPECT_EQ(first, second);
    for (const auto& rel : first) {
        // A file absent from the second run has already been reported by the set comparison, so it
        // is not reported again as differing.
        if (!second.count(rel)) continue;
        // EXPECT_TRUE on the comparison, not EXPECT_EQ, keeps a mismatch from printing two whole
        // binary files into the report.
        EXPECT_TRUE(ReadFile(kGenerated / rel) == ReadFile(again.path() / rel))
            << rel << " differs between runs";
    }
}
