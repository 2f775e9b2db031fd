// klondike-dealbuilder: seeded shuffles -> solver -> a designer deal file (a JSON array of solved deals,
// gzip-compressed when the output name ends in ".gz"). Deals are solved in parallel, but the file depends
// only on the arguments: candidate k is always the shuffle of seed (draw, k), and the first COUNT winnable
// candidates in seed order are written.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Deal.h"
#include "Difficulty.h"
#include "Parallel.h"
#include "Solver.h"

namespace {

constexpr int kShuffledDealCode = 709394;  // the game's code for a shuffled deal; never a catalogue code

struct Candidate {
    solver::DealOrder deal{};
    solver::SolveResult result;
    int rate = 0;
    int k = 0;
};

uint64_t SeedOf(int draw, int k) {
    return (static_cast<uint64_t>(draw) << 40) ^ (0x4b6c6f6e64696b65ull + static_cast<uint64_t>(k));
}

int CodeOf(int draw, int k) {
    return draw * 100000 + k;
}

std::string JsonLine(int draw, const Candidate& c) {
    std::string s = "{\"id\":" + std::to_string(CodeOf(draw, c.k)) +
                    ",\"difficulty\":" + std::to_string(dealbuilder::DifficultyClass(c.rate)) +
                    ",\"cards\":[";
    for (int i = 0; i < solver::kCards; ++i) {
        if (i) s += ',';
        s += std::to_string(c.deal[static_cast<size_t>(i)]);
    }
    s += "],\"steps\":" + std::to_string(c.result.moves.size()) + ",\"moves\":[";
    for (size_t i = 0; i < c.result.moves.size(); ++i) {
        if (i) s += ',';
        s += '"' + c.result.moves[i] + '"';
    }
    s += "],\"difficultyRate\":" + std::to_string(c.rate) + "}";
    return s;
}

// The alternative loader's text: each deal as two-character card codes, listed in reverse dealing order
// (the loader turns them round again).
std::string LevelDataText(const std::vector<Candidate>& deals, size_t count) {
    static const char suitChar[4] = {'0', '2', '3', '1'};
    static const char rankChar[14] = {'?', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'J', 'Q', 'K'};
    std::string s = "{\"levelDate\":[\n";
    count = std::min(count, deals.size());
    for (size_t i = 0; i < count; ++i) {
        s += "{\"seed\":" + std::to_string(deals[i].k) + ",\"seedStrArr\":[";
        for (int k = solver::kCards - 1; k >= 0; --k) {
            int c = deals[i].deal[static_cast<size_t>(k)];
            s += '"';
            s += suitChar[solver::SuitOf(c)];
            s += rankChar[solver::RankOf(c)];
            s += k ? "\"," : "\"";
        }
        s += i + 1 < count ? "]},\n" : "]}\n";
    }
    return s + "]}\n";
}

// Writes beside the target and renames, so a failed run leaves the old file.
bool WriteFile(const std::string& out, const std::string& text) {
    std::string tmp = out + ".tmp";
    bool gz = out.size() > 3 && out.compare(out.size() - 3, 3, ".gz") == 0;
    bool ok;
    if (gz) {
        gzFile f = gzopen(tmp.c_str(), "wb9");
        ok =
            f && gzwrite(f, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
        ok = f && gzclose(f) == Z_OK && ok;
    } else {
        FILE* f = std::fopen(tmp.c_str(), "wb");
        ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = f && std::fclose(f) == 0 && ok;
    }
    if (!ok || std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return false;
    }
    return true;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: klondike-dealbuilder --draw 1|3 --count N --out FILE[.gz] [--budget NODES] [--threads T]\n"
        "                            [--level-data FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int draw = 0, count = 0;
    unsigned threads = std::thread::hardware_concurrency();
    uint64_t budget = 400000;
    std::string out, levelData;
    for (int i = 1; i < argc; i += 2) {
        std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* v = argv[i + 1];
        if (a == "--draw")
            draw = std::atoi(v);
        else if (a == "--count")
            count = std::atoi(v);
        else if (a == "--out")
            out = v;
        else if (a == "--budget")
            budget = std::strtoull(v, nullptr, 10);
        else if (a == "--threads")
            threads = static_cast<unsigned>(std::atoi(v));
        else if (a == "--level-data")
            levelData = v;
        else
            return Usage();
    }
    if ((draw != 1 && draw != 3) || count <= 0 || out.empty() || budget == 0) return Usage();
    if (threads == 0) threads = 1;

    solver::SolveOptions options;
    options.draw = draw;
    options.budget = budget;

    std::vector<Candidate> found;  // winnable candidates in seed order
    int next = 1, unknown = 0, lost = 0;
    // How many candidates are solved at a time; the file does not depend on it.
    const int batch = std::clamp(count * 2, 32, 512);
    while (static_cast<int>(found.size()) < count) {
        std::vector<Candidate> chunk(batch);
        const solver::ThreadsStarted started =
            solver::ParallelFor(chunk.size(), static_cast<int>(threads), [&](size_t i) {
                Candidate& c = chunk[i];
                c.k = next + static_cast<int>(i);
                if (CodeOf(draw, c.k) == kShuffledDealCode) return;
                c.deal = solver::ShuffledDeal(SeedOf(draw, c.k));
                c.result = solver::Solve(c.deal, options);
                if (c.result.outcome == solver::Outcome::Won)
                    c.rate =
                        dealbuilder::DifficultyRate(dealbuilder::MeasureDifficulty(c.deal, draw, c.result));
            });
        // Told once; the later batches ask only for what the system gave.
        if (!started.refusal.empty()) {
            std::fprintf(stderr, "error: %d of %u threads started (%s); going on with those\n", started.count,
                         threads, started.refusal.c_str());
            threads = static_cast<unsigned>(started.count);
        }
        for (auto& c : chunk) {
            if (static_cast<int>(found.size()) >= count) break;
            if (CodeOf(draw, c.k) == kShuffledDealCode) continue;
            if (c.result.outcome == solver::Outcome::Won)
                found.push_back(std::move(c));
            else if (c.result.outcome == solver::Outcome::Lost)
                ++lost;
            else
                ++unknown;
        }
        next += batch;
        std::fprintf(stderr, "draw %d: %zu of %d winnable deals\n", draw, found.size(), count);
    }
    if (CodeOf(draw, found.back().k) >= CodeOf(draw + 1, 0)) {
        std::fprintf(stderr, "too many candidates for the code range of draw %d\n", draw);
        return 1;
    }

    std::string text = "[\n";
    for (size_t i = 0; i < found.size(); ++i) {
        text += JsonLine(draw, found[i]);
        text += i + 1 < found.size() ? ",\n" : "\n";
    }
    text += "]\n";
    if (!WriteFile(out, text)) return 1;
    if (!levelData.empty() && !WriteFile(levelData, LevelDataText(found, 20))) return 1;
    std::fprintf(stderr, "draw %d: %zu deals written to %s (%d proven unwinnable, %d undecided skipped)\n",
                 draw, found.size(), out.c_str(), lost, unknown);
    return 0;
}
