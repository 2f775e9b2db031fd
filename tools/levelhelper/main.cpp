// LevelHelper: converts the designer deal files into the packaged deal database.
//   LevelHelper --draw1 FILE --draw3 FILE --out assets/level.bytes [--work FOLDER]
// The database is built and checked in the work folder (default: beside --out) and then renamed into
// place, so a failed run leaves the old database as it was.
#include <cstdio>
#include <string>

#include "LevelHelper.h"

int main(int argc, char** argv) {
    Tervalo::LevelHelper::Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--draw1")
            s.levelFile_1 = argv[i + 1];
        else if (a == "--draw3")
            s.levelFile_3 = argv[i + 1];
        else if (a == "--out")
            s.packagedDatabase = argv[i + 1];
        else if (a == "--work")
            s.workFolder = argv[i + 1];
        else
            argc = 0;
    }
    if (argc % 2 == 0 || s.levelFile_1.empty() || s.levelFile_3.empty() || s.packagedDatabase.empty()) {
        std::fprintf(stderr, "usage: LevelHelper --draw1 FILE --draw3 FILE --out DATABASE [--work FOLDER]\n");
        return 2;
    }
    if (s.workFolder.empty())
        s.workFolder = s.packagedDatabase.parent_path().empty() ? "." : s.packagedDatabase.parent_path();
    std::string error;
    if (!Tervalo::LevelHelper::Convert(s, &error)) {
        std::fprintf(stderr, "LevelHelper failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
