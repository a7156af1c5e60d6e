// bake_anim: the animation baker.
//   bake_anim bake <in.json> <out.bytes>                 one bakeanim/1 document to its baked file
//   bake_anim build-content <srcContentDir> <outContentDir>
//                                                        every EnemyBakeData/*.json of the source
//                                                        content to its .bytes in the output content
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "game/scene_art/loading/AnimGPUDataWriter.h"

namespace {

// Returns 2 so that main can pass it straight on as the exit code, which keeps a wrong command
// line apart from the 1 of a run that threw.
int Usage() {
    std::cerr << "usage:\n"
                 "  bake_anim bake <in.json> <out.bytes>\n"
                 "  bake_anim build-content <srcContentDir> <outContentDir>\n";
    return 2;
}

// Reads the whole input and finishes the bake in memory before the output is opened. The
// truncating open below wipes what was there, so an exception from the reading or baking steps
// leaves an earlier output file untouched.
int Bake(const std::string& in, const std::string& out) {
    std::ifstream source(in, std::ios::binary);
    if (!source) throw std::runtime_error(in + ": cannot be read");
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    const auto bytes = game::AnimGPUDataWriter::Write(game::AnimGPUDataWriter::FromBakeJson(text, in));
    std::ofstream target(out, std::ios::binary | std::ios::trunc);
    target.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state and turns the write into a no-op, so
    // this one test reports both.
    if (!target) throw std::runtime_error(out + ": cannot be written");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    try {
        // The count includes the program name and the command, so two operands make 4. A known
        // command with any other count falls through to the usage text at the end.
        if (command == "bake" && argc == 4) return Bake(argv[2], argv[3]);
        if (command == "build-content" && argc == 4) {
            const int count = game::AnimGPUDataWriter::BuildContent(argv[2], argv[3]);
            std::cout << "bake_anim: baked " << count << " models\n";
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "bake_anim: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
