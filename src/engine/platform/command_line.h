#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Engine {

/// Reads a program's arguments into variables, whose values beforehand are the defaults. A name
/// with dashes ("--seed") is an option; one without is a positional argument, required unless it
/// is a list.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Option(const std::string& name, int& value, const std::string& help);
    void Option(const std::string& name, float& value, const std::string& help);
    void Option(const std::string& name, std::optional<std::uint64_t>& value,
                const std::string& help);
    void Version(const std::string& text);

    /// The exit code if the program should end here: after help, the version, or a mistake.
    std::optional<int> Parse(int count, char** arguments);

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace Engine
