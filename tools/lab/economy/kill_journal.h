#pragma once

// What a run that is killed from outside writes down as it goes, and how the next run judges what
// it finds against it. The journal is a text file of lines, each written whole before the next
// step, so a kill leaves at most the last operation unanswered.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/packs/pack.h"

namespace Economy {
struct PackRow;
}  // namespace Economy

namespace Lab {

/// Marks the slot's pack as the one being unlocked.
inline constexpr const char* kCountingDown = "(timer)";

/// Everything of the user's that money moves: the balances, the collection's size, purchases for
/// money, owned arena items, bought offers and the packs waiting in the hub's slots.
struct Holdings {
    std::map<std::string, std::int64_t> balances;
    int cards = 0, purchases = 0, arena = 0, offers = 0;
    /// A pack's kind, with `kCountingDown` after it for the pack whose timer runs, or "-".
    std::array<std::string, 4> slots{"-", "-", "-", "-"};

    std::string Line() const;
    static Holdings Parse(const std::string& line);
    bool operator==(const Holdings&) const = default;
};

/// One operation, as noted before it starts: its kind and what it should cost and give.
struct Work {
    std::string kind;  ///< see `Judge`
    std::string currency;
    std::int64_t amount = 0;  ///< paid (a price) or given, by the kind
    std::string otherCurrency;
    std::int64_t otherAmount = 0;
    Economy::Pack::PackType pack = Economy::Pack::PackType::Free;
    int tier = 0, slot = -1;

    std::string Line() const;
    static Work Parse(const std::string& line);
};

enum class Verdict {
    NotDone,     ///< nothing of it is in the saves
    Done,        ///< all of it is
    Lost,        ///< paid for, and not or only partly given
    PaidTwice,   ///< given twice, or given without being paid for
    Unexplained  ///< the saves changed in a way the operation cannot
};
const char* NameOf(Verdict verdict);

struct Judgement {
    Verdict verdict = Verdict::NotDone;
    std::string detail;
};

/// Compares what a restart found with the last state written before the kill, given the operation
/// that was under way then, if any. Slots may fill as timers run out, so they count only for an
/// opening. `row` describes the pack of a pack operation.
Judgement Judge(const Holdings& before, const Holdings& found, const std::optional<Work>& work,
                const Economy::PackRow* row);

/// The journal's last known state and the operation begun after it, if that was never finished.
struct JournalEnd {
    std::optional<Holdings> state;
    std::optional<Work> unfinished;
};
JournalEnd ReadJournal(const std::filesystem::path& path);

/// Appends a line and hands it to the system at once: a kill cannot lose it once this returns.
void AppendLine(const std::filesystem::path& path, const std::string& line);

}  // namespace Lab
