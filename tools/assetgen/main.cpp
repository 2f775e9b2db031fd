// assetgen: draws the game's pictures and synthesises its sounds. Same inputs give byte-identical files.
//   assetgen --out <generated-assets folder> [--contact-sheet <png>] [--threads N]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/AssetNames.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/CardSet.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/HomeArt.h"
#include "tools/assetgen/Parallel.h"
#include "tools/assetgen/Scenery.h"
#include "tools/assetgen/Sounds.h"

int main(int argc, char** argv) {
    std::filesystem::path out, contact;
    int threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--contact-sheet"))
            contact = argv[i + 1];
        else if (!std::strcmp(argv[i], "--threads"))
            threads = std::max(1, std::atoi(argv[i + 1]));
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out <folder> [--contact-sheet <png>] [--threads N]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        using namespace assetgen;
        LoadFonts();
        // Start from empty folders: a picture left over from an older generator would otherwise linger,
        // and every file under the backdrop folder counts as a backdrop.
        for (const char* folder :
             {kAtlasFolder, kBackdropFolder, kUiFolder, kWinStillFolder, kWinFigureFolder, kSoundFolder})
            std::filesystem::remove_all(out / folder);
        std::filesystem::create_directories(out);
        {
            CardSet cards;
            std::vector<Surface> backdrops;
            ParallelFor(2, 2, [&](int job) {
                if (job == 0)
                    cards.Draw(threads);
                else
                    backdrops = DrawBackdrops(threads);
            });
            // The rest is independent: atlases, single pictures, sounds and the contact sheet.
            int inner = std::max(1, threads / 2);
            // One job per line: a new group of pictures adds its line at the end.
            const std::vector<std::function<void()>> jobs = {
                [&] { WriteCardAtlases(cards, out, inner); },
                [&] { WriteScenery(out, inner); },
                [&] { WriteBackdrops(backdrops, out, inner); },
                [&] { WriteSounds(out, inner); },
                [&] {
                    if (!contact.empty()) WriteContactSheet(cards, backdrops, contact);
                },
                [&] { WriteOpenBoxAtlas(out); },
                [&] { WriteDogAtlas(out); },
                [&] { WriteDialogIcons(out); },
                [&] { WriteHomeArt(cards, out); },
                [&] { WriteOptionPictures(out); },
                [&] { WriteDailyAtlas(out); },
                [&] { WriteMenuAtlas(out); },
                [&] { WriteMissonPanelAtlas(out); },
                [&] { WriteGameCompleteAtlas(out); },
                [&] { WriteWinAnimPictures(out); },
                [&] { WriteWinFigureSheets(cards, out); },
                [&] { WriteRoomListAtlas(out); },
                [&] { WriteBackpackImgAtlas(out); },
                [&] { WritePetRoomAtlas(out); },
                [&] { WritePetShopAtlas(out); },
                [&] { WriteStarBoxAtlas(out); },
            };
            const int count = static_cast<int>(jobs.size());
            ParallelFor(count, count, [&](int job) { jobs[job](); });
        }
        ReleaseFonts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: wrote %s in %.1f s\n", out.c_str(), seconds);
    return 0;
}
