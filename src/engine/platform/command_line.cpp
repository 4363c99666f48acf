/*
 * Binds a program's arguments to the caller's variables through CLI11. Registration comes first
 * and stores references, so the variables must live until Parse, which writes to them and turns
 * the parser's exceptions into an exit code.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

namespace Engine {
namespace {

template <class T>
void AddSingle(CLI::App& parser, const std::string& name, T& value, const std::string& help) {
    // The name alone decides: "--seed" may be left out, "file" may not. The value held at this
    // moment is what the help shows as the default.
    parser.add_option(name, value, help)->required(!name.starts_with('-'))->capture_default_str();
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {}

// Defined here because the unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    AddSingle(*_parser, name, value, help);
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values,
                         const std::string& help) {
    _parser->add_option(name, values, help);
}

void CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    AddSingle(*_parser, name, value, help);
}

void CommandLine::Option(const std::string& name, float& value, const std::string& help) {
    AddSingle(*_parser, name, value, help);
}

void CommandLine::Option(const std::string& name, std::optional<std::uint64_t>& value,
                         const std::string& help) {
    // The callback runs only when the option is given, so an explicit 0 stays distinct from none.
    _parser->add_option_function<std::uint64_t>(
        name, [&value](std::uint64_t given) { value = given; }, help);
}

void CommandLine::Version(const std::string& text) {
    _parser->set_version_flag("--version", text);
}

std::optional<int> CommandLine::Parse(int count, char** arguments) {
    try {
        _parser->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        // Help and version also arrive as exceptions. exit prints their text and returns 0; any
        // other code becomes 2.
        return _parser->exit(outcome) == 0 ? 0 : 2;
    }
}

}  // namespace Engine
