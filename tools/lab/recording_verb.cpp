/*
 * Reads a recording file whole into memory, decodes it and prints it as JSON on stdout, with
 * errors on stderr.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "lab/verb.h"
#include "online/recording/recording_reader.h"

namespace Lab {
namespace {

int PrintRecording(int count, char** arguments) {
    // A single argument that starts with a dash, such as --help, prints the usage and returns 0; a
    // missing or extra argument returns 2.
    if (count != 2 || std::string_view(arguments[1]).starts_with('-')) {
        fmt::print(stderr,
                   "Usage: hockey-lab recording FILE\n"
                   "Prints a gameplay recording as one JSON object.\n");
        return count == 2 ? 0 : 2;
    }
    std::ifstream file(arguments[1], std::ios::binary);
    if (!file) {
        fmt::print(stderr, "Cannot open {}\n", arguments[1]);
        return 1;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto recording = WexmoorPackages::Analytics::GameplayRecording::Read(bytes);
    // No value means the bytes could not be read as a recording.
    if (!recording) {
        fmt::print(stderr, "{} is not a whole gameplay recording\n", arguments[1]);
        return 1;
    }
    fmt::print("{}\n", recording->ToJson());
    return 0;
}

const Verb kVerb("recording", "Prints a gameplay recording as JSON", &PrintRecording);

}  // namespace
}  // namespace Lab
