// tablec: the data-table compiler.
//   tablec compile <RowName> <in.txt> <out.bytes>   text form to binary form; the header's column
//                                                   names and types must match the row class
//   tablec dump <RowName> <in.bytes>                binary form to JSON, one row object per line
//   tablec build-content <srcContentDir> <outContentDir>
//                                                   every DataTables/*.txt to its .bytes, headers
//                                                   checked, then the content manifest of the output
//   tablec manifest <contentDir>                     writes the content manifest anew (after a copy of
//                                                   the content was edited on purpose)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/resource/ContentManifest.h"
#include "game/data/DataAssetSource.h"
#include "game/data/TableCompiler.h"

namespace {

int Usage() {
    std::cerr << "usage:\n"
                 "  tablec compile <RowName> <in.txt> <out.bytes>\n"
                 "  tablec dump <RowName> <in.bytes>\n"
                 "  tablec build-content <srcContentDir> <outContentDir>\n"
                 "  tablec manifest <contentDir>\n";
    return 2;
}

std::string ReadOrThrow(const std::string& path) {
    game::AssetBytes file = game::DataAssetSource::ReadFile(path);
    if (!file.ok) throw std::runtime_error(file.error);
    return std::string(file.bytes.begin(), file.bytes.end());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "compile" && argc == 5) {
            const auto bytes = game::TableCompiler::CompileAuthored(argv[2], ReadOrThrow(argv[3]), argv[3]);
            game::TableCompiler::WriteTable(argv[4], bytes);
            return 0;
        }
        if (command == "dump" && argc == 4) {
            const std::string bytes = ReadOrThrow(argv[3]);
            const auto rows = game::TableCompiler::Dump(
                argv[2],
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                argv[3]);
            std::cout << game::TableCompiler::DumpText(rows);
            return 0;
        }
        if (command == "build-content" && argc == 4) {
            const int count = game::TableCompiler::BuildContent(argv[2], argv[3]);
            const size_t files = fw::ContentManifest::Write(argv[3]);
            std::cout << "tablec: compiled " << count << " tables; the content manifest lists " << files
                      << " files\n";
            return 0;
        }
        if (command == "manifest" && argc == 3) {
            const size_t files = fw::ContentManifest::Write(argv[2]);
            std::cout << "tablec: wrote "
                      << (std::filesystem::path(argv[2]) / fw::ContentManifest::FileName).string()
                      << " listing " << files << " files\n";
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "tablec: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
