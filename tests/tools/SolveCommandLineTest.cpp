// klondike-solve as a script calls it: strict numbers on the command line, one answer line per input line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Deal.h"
#include "support/TempDir.h"

namespace {

struct SolveRun {
    int exit = -1;
    std::vector<std::string> lines, errors;  // standard output and error
};

// `shell` goes before the command in the same shell ("ulimit -s 8 && ").
SolveRun Solve(const std::string& options, const std::string& input, const std::string& shell = {}) {
    testsupport::TempDir dir;
    { std::ofstream(dir / "in.txt", std::ios::binary) << input; }
    const std::string cmd = shell + std::string(KLONDIKE_SOLVE) + " " + options + " < " +
                            (dir / "in.txt").string() + " > " + (dir / "out.txt").string() + " 2> " +
                            (dir / "err.txt").string();
    const int status = std::system(cmd.c_str());
    SolveRun r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir / "out.txt"), err(dir / "err.txt");
    for (std::string line; std::getline(out, line);) r.lines.push_back(line);
    for (std::string line; std::getline(err, line);) r.errors.push_back(line);
    return r;
}

}  // namespace

TEST(SolveCommandLine, BadNumbersAreUsageErrors) {
    const char* bad[] = {
        "--budget 1e6",
        "--budget 1.5",
        "--budget -1",
        "--budget 0",
        "--budget +5",
        "--budget 12345678901234567890123",
        "--budget 1000000000001",
        "--budget",
        "--threads 100000",
        "--threads 0",
        "--threads 2x",
        "--bench 0",
        "--bench 99999999999",
        "--bench 5 --seed -3",
        "--bench 5 --seed 1.0",
        "--draw 2",
        "--bogus",
    };
    for (const char* options : bad) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Solve(options, "").exit, 2);
    }
}

TEST(SolveCommandLine, NumbersAtTheEdgesOfTheirRangeAreTaken) {
    const std::string deal = solver::FormatDeal(solver::ShuffledDeal(3));
    EXPECT_EQ(Solve("--budget 1", deal + "\n").lines.size(), 1u);
    EXPECT_EQ(Solve("--budget 1000000000000 --seed 18446744073709551615", "").exit, 0);
    EXPECT_EQ(Solve("--bench 2 --threads 256 --budget 100", "").exit, 0);
}

// Every input line, empty or bad, gives exactly one line, naming its line number and the reason.
TEST(SolveCommandLine, EveryInputLineGivesOneOutputLine) {
    const std::string deal = solver::FormatDeal(solver::ShuffledDeal(5));
    struct Line {
        std::string text;
        std::string expected;  // the start of its output line
    };
    const std::vector<Line> lines = {
        {deal, ""},
        {"", "error line 2: empty line"},
        {"\r", "error line 3: empty line"},
        {"1,2,3", "error line 4: not a deal of 52 distinct card ids"},
        {deal + "\r", ""},
        {deal + ",0", "error line 6: not a deal"},
        {"x", "error line 7: not a deal"},
        {deal, ""},
        {deal + std::string(2000, ' '), "error line 9: longer than any deal (over 1024 characters)"},
        {std::string(3'000'000, '7'), "error line 10: longer than any deal"},
        {deal, ""},
    };
    std::string input;
    for (auto& l : lines) input += l.text + "\n";
    const SolveRun r = Solve("--budget 200", input);
    EXPECT_EQ(r.exit, 1);
    ASSERT_EQ(r.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (lines[i].expected.empty()) {
            EXPECT_EQ(r.lines[i].rfind("error", 0), std::string::npos) << r.lines[i];
        } else {
            EXPECT_EQ(r.lines[i].rfind(lines[i].expected, 0), 0u) << r.lines[i];
        }
    }
}

// A thread the system will not start is one error line, not an abort: the deals run on the threads that did
// start and the figures say how many. Each thread's stack is made too large for the machine to give.
TEST(SolveCommandLine, ThreadsTheSystemRefusesAreOneErrorLine) {
    const SolveRun refused = Solve("--bench 4 --threads 8 --budget 100", "", "ulimit -s 68719476736 && ");
    const SolveRun plain = Solve("--bench 4 --threads 1 --budget 100", "");
    EXPECT_EQ(refused.exit, 0);
    ASSERT_EQ(refused.errors.size(), 1u);
    const std::string& error = refused.errors[0];
    EXPECT_EQ(error.rfind("error: ", 0), 0u) << error;
    const size_t of = error.find(" of 8 threads started (");
    ASSERT_NE(of, std::string::npos) << error;
    const std::string started = error.substr(7, of - 7);
    EXPECT_LT(std::stoi(started), 8) << error;
    ASSERT_EQ(refused.lines.size(), plain.lines.size());
    EXPECT_EQ(refused.lines[1], plain.lines[1]) << "the same deals decided";
    bool timeLine = false;
    for (const auto& line : refused.lines)
        if (line.rfind("time ", 0) == 0) {
            timeLine = true;
            EXPECT_NE(line.find(", " + started + " thread"), std::string::npos) << line;
        }
    EXPECT_TRUE(timeLine);
}
