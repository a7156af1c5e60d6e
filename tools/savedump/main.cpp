// savedump: prints a save as one canonical JSON text (SaveDump.h), so that saves can be compared.
//   savedump --content CONTENT_DIR DATA_DIR   a data folder, read with the content's save-file key
//   savedump --document FILE                  a cloud document
// Exits 0 with the text on standard output, 1 with what is wrong on standard error, 2 on a usage error.
// What the game's readers warn of on the way goes to standard error too.
#include <iostream>
#include <string_view>

#include "SaveDump.h"

int main(int argc, char** argv) {
    savedump::Result result;
    if (argc == 4 && std::string_view(argv[1]) == "--content") {
        result = savedump::DumpFolder(argv[2], argv[3]);
    } else if (argc == 3 && std::string_view(argv[1]) == "--document") {
        result = savedump::DumpDocument(argv[2]);
    } else {
        std::cerr << "usage: savedump --content CONTENT_DIR DATA_DIR\n"
                     "       savedump --document FILE\n";
        return 2;
    }
    for (const std::string& line : result.warnings)
        std::cerr << "savedump: warning: " << line << "\n";
    if (!result.ok) {
        std::cerr << "savedump: " << result.error << "\n";
        return 1;
    }
    std::cout << result.text;
    return 0;
}
