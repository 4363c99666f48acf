/*
 * Holds the vocabulary of the script language and runs its words. Namespace-scope objects in other
 * files register commands, conditions and set-up steps as they are constructed; commands and
 * conditions go into a table each, keyed by their first word. A script line then runs through
 * RunCommand, and a command that needs a condition calls ReadCondition, which returns a test to be
 * made later.
 */
#include "lab/drive/command.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Lab {
namespace {

template <class Result>
class Table {
public:
    using Function = Result (*)(Driver&, Words&);

    // Built at the first call, so registration works in whatever order the files' globals are
    // constructed.
    static Table& Get() {
        static Table table;
        return table;
    }

    void Add(std::string_view usage, const char* summary, Function function) {
        // "frame [N every TIME]" is filed under "frame"; a usage without a space is its own name.
        // The views are not copies, so the text must live as long as the program, as literals do.
        // A name added twice keeps the later entry.
        _entries[usage.substr(0, usage.find(' '))] = {usage, summary, function};
    }

    Result Run(Driver& driver, Words& words) const {
        const std::string name = words.Next();
        const auto found = _entries.find(name);
        if (found == _entries.end()) throw std::runtime_error("unknown word '" + name + "'");
        return found->second.function(driver, words);
    }

    std::string Describe() const {
        std::string text;
        for (const auto& [name, entry] : _entries) {
            text += fmt::format("  {}\n      {}\n", entry.usage, entry.summary);
        }
        return text;
    }

private:
    struct Entry {
        std::string_view usage;
        const char* summary;
        Function function;
    };

    std::map<std::string_view, Entry> _entries;
};

std::vector<void (*)(Driver&)>& SetUps() {
    static std::vector<void (*)(Driver&)> setUps;
    return setUps;
}

}  // namespace

DriveCommand::DriveCommand(const char* usage, const char* summary, void (*run)(Driver&, Words&)) {
    Table<void>::Get().Add(usage, summary, run);
}

DriveCondition::DriveCondition(const char* usage, const char* summary,
                               Test (*read)(Driver&, Words&)) {
    Table<Test>::Get().Add(usage, summary, read);
}

DriveSetUp::DriveSetUp(void (*setUp)(Driver&)) {
    SetUps().push_back(setUp);
}

void RunCommand(Driver& driver, Words& words) {
    Table<void>::Get().Run(driver, words);
    // Checked after the command has run, so its effects stand even when leftover words end the
    // script.
    if (!words.IsAtEnd()) throw std::runtime_error("'" + words.Rest() + "' is not understood");
}

Test ReadCondition(Driver& driver, Words& words) {
    // Recursive, so `not not carrying` means `carrying`.
    if (words.Accept("not")) return std::not_fn(ReadCondition(driver, words));
    return Table<Test>::Get().Run(driver, words);
}

std::function<bool(double)> ReadComparison(Words& words) {
    const auto against = [&](auto compare) -> std::function<bool(double)> {
        // The limit is read once, here. Narrowing the value lets a double 0.1 equal a limit of
        // 0.1f.
        return [compare, limit = words.Number()](double value) {
            return compare(static_cast<float>(value), limit);
        };
    };
    if (words.Accept("<")) return against(std::less());
    if (words.Accept("<=")) return against(std::less_equal());
    if (words.Accept(">")) return against(std::greater());
    if (words.Accept(">=")) return against(std::greater_equal());
    // The sign is optional: a bare number also means equality.
    words.Accept("=");
    return against(std::equal_to());
}

void RunSetUps(Driver& driver) {
    for (const auto setUp : SetUps()) setUp(driver);
}

std::string DescribeLanguage() {
    return "Commands:\n" + Table<void>::Get().Describe() + "\nConditions:\n" +
           Table<Test>::Get().Describe();
}

}  // namespace Lab
