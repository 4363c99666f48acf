/*
 * Turns SVG text into a Picture by running rsvg-convert as a child process, with one temporary
 * file as its standard input and another as its standard output. The child is waited for before
 * its PNG is read back and decoded. Failures to read the source, start the tool or render surface
 * as runtime errors, and rendering from a file puts the path in front of the message. Two small
 * helpers build SVG text for callers.
 */
#include "bake/picture/svg.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/content/formats/image.h"

namespace Bake {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Unnamed files stand in for pipes, so neither side can block on the other.
File TemporaryFile() {
    // The pointer closes the file on every way out, exceptions included, and closing a tmpfile
    // deletes it.
    File file(std::tmpfile(), std::fclose);
    if (!file) throw std::runtime_error("Cannot make a temporary file");
    return file;
}

// Takes the words by value because posix_spawnp wants mutable character pointers. They point into
// `words`, which must not change until the child is started.
void Run(std::vector<std::string> words, std::FILE* input, std::FILE* output) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The redirection happens in the child alone, so this process keeps its own standard streams.
    posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("Cannot start {}", words[0]));

    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} refused the drawing", words[0]));
    }
}

std::vector<std::uint8_t> ReadWhole(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    // Shrinks the buffer to what was really read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

}  // namespace

Picture RenderSvg(std::string_view document, int width, int height) {
    const File input = TemporaryFile();
    const File output = TemporaryFile();
    std::fwrite(document.data(), 1, document.size(), input.get());
    // Rewinding also flushes the buffered text. The child shares this file's offset, so without it
    // the child would start reading past the beginning or miss the end.
    std::rewind(input.get());

    std::vector<std::string> words = {"rsvg-convert", "--format=png"};
    if (width > 0) words.push_back(fmt::format("--width={}", width));
    if (height > 0) words.push_back(fmt::format("--height={}", height));
    Run(std::move(words), input.get(), output.get());
    return Picture(Engine::Image::Decode(ReadWhole(output.get())));
}

Picture RenderSvgFile(const std::filesystem::path& file, int width, int height) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    const std::string document(std::istreambuf_iterator<char>(stream), {});
    try {
        return RenderSvg(document, width, height);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string SvgDocument(int width, int height, std::string_view elements) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                       R"(viewBox="0 0 {0} {1}">{2}</svg>)",
                       width, height, elements);
}

// Works character by character, so the ampersands it adds are not escaped again: "a<b" becomes
// "a&lt;b". Quotes pass unchanged, so the result suits text content, not attribute values.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace Bake
