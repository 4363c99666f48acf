/*
 * Writes the game's holdings and the operation under way as single lines of text, reads them back
 * after a kill, and judges what became of the operation. AppendLine adds those lines to a journal,
 * and ReadJournal returns the last state together with any operation begun after it. Judge then
 * compares that state with the holdings found later: Change takes the difference, PackGain says
 * whether a difference could be the contents of a pack, and the kind of work decides which
 * differences mean done, lost or paid twice. The prefixes "state " and "begin " and the key=value
 * words are shared between writers and readers, so both sides must change together.
 */
#include "lab/economy/kill_journal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "economy/packs/pack_specification.h"

using Economy::Pack;
using Economy::PackRow;

namespace Lab {
namespace {

/// "key=value" words after the line's first word.
std::map<std::string, std::string> Words(const std::string& line) {
    // The stream splits on whitespace, so no key or value may contain a space. The first word is
    // dropped, a word without "=" is skipped, and a repeated key keeps its last value. "begin
    // kind=gift amount=5" gives kind -> gift and amount -> 5.
    std::map<std::string, std::string> words;
    std::istringstream stream(line);
    std::string word;
    stream >> word;
    while (stream >> word) {
        const auto equals = word.find('=');
        if (equals != std::string::npos) words[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return words;
}

// A missing key reads as 0, but a value that is present and does not start with a number makes
// std::stoll throw.
std::int64_t Number(const std::map<std::string, std::string>& words, const std::string& key) {
    const auto found = words.find(key);
    return found == words.end() ? 0 : std::stoll(found->second);
}

// Undoes the "-" that Work::Line writes for an empty currency; a missing key reads as empty too.
std::string Text(const std::map<std::string, std::string>& words, const std::string& key) {
    const auto found = words.find(key);
    return found == words.end() || found->second == "-" ? "" : found->second;
}

/// The change from one state to another, leaving out the slots.
struct Change {
    std::map<std::string, std::int64_t> currencies;  ///< only those that moved
    int cards = 0, purchases = 0, arena = 0, offers = 0;

    // Slots are not compared here, so a change in the slots alone still gives None(). Judge looks
    // at the slots itself where they matter.
    Change(const Holdings& before, const Holdings& after)
        : cards(after.cards - before.cards),
          purchases(after.purchases - before.purchases),
          arena(after.arena - before.arena),
          offers(after.offers - before.offers) {
        // A currency missing from the earlier state counts as 0 there. Cash going from 100 to 70
        // is stored as -30; an unchanged balance is not stored at all, which None() and
        // OnlyCurrencies() rely on.
        for (const auto& [id, balance] : after.balances) {
            const auto old = before.balances.find(id);
            const std::int64_t moved = balance - (old == before.balances.end() ? 0 : old->second);
            if (moved != 0) currencies[id] = moved;
        }
        // The loop above sees only the currencies of the later state, so one that has vanished
        // from it is entered here as a loss of its whole balance.
        for (const auto& [id, balance] : before.balances) {
            if (!after.balances.contains(id) && balance != 0) currencies[id] = -balance;
        }
    }

    bool None() const { return currencies.empty() && !cards && !purchases && !arena && !offers; }
    // True when exactly these currencies moved by exactly these amounts and nothing else did. Zero
    // amounts are dropped first because `currencies` never holds one: an expected {Cash: -50, "":
    // 0} must match a change of {Cash: -50}.
    bool OnlyCurrencies(std::map<std::string, std::int64_t> expected) const {
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        return currencies == expected && !cards && !purchases && !arena && !offers;
    }
    std::int64_t Of(const std::string& currency) const {
        const auto found = currencies.find(currency);
        return found == currencies.end() ? 0 : found->second;
    }
    // Gives "nothing" exactly when None() is true.
    std::string Text() const {
        std::vector<std::string> parts;
        for (const auto& [id, moved] : currencies)
            parts.push_back(fmt::format("{} {:+}", id, moved));
        for (const auto& [name, moved] : {std::pair{"cards", cards},
                                          {"purchases", purchases},
                                          {"arena items", arena},
                                          {"offers", offers}}) {
            if (moved) parts.push_back(fmt::format("{} {:+}", name, moved));
        }
        return parts.empty() ? "nothing" : fmt::format("{}", fmt::join(parts, ", "));
    }
};

/// What a pack may give: each currency's least and most, and the least number of players.
struct PackGain {
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> ranges;
    int leastPlayers = 0;

    // A lower bound above 0 means the currency is guaranteed. Without it the range is 0 to 0, so
    // any movement of that currency makes the gain Partial.
    explicit PackGain(const PackRow& row) : leastPlayers(row.TotalGuaranteedPlayers()) {
        // Cash and pucks come on one card each, when the row guarantees it.
        ranges["Cash"] =
            row.CashLower > 0 ? std::pair{row.CashLower, row.CashUpper} : std::pair{0, 0};
        ranges["Pucks"] =
            row.PucksLower > 0 ? std::pair{row.PucksLower, row.PucksUpper} : std::pair{0, 0};
        // The random draws may give any number of the others.
        for (const char* id : {"Blueprints", "Training", "Medical", "Contracts", "Strategy"})
            ranges[id] = {0, 1'000'000};
    }

    enum class Fit { Nothing, Whole, Partial };

    /// Whether `change`, with `paid` of `currency` given back, is all of a pack, none, or neither.
    Fit Of(const Change& change, const std::string& currency, std::int64_t paid) const {
        // Giving the price back leaves only what the pack brought. With a price of 500 Cash and a
        // change of -300, the pack must have held 200 Cash, and that figure is held against the
        // range. If the price was paid and nothing came, the sum is 0 and is erased, which leads
        // to Nothing.
        std::map<std::string, std::int64_t> gained = change.currencies;
        if (!currency.empty()) gained[currency] += paid;
        std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
        if (gained.empty() && change.cards == 0) return Fit::Nothing;
        if (change.purchases || change.arena || change.offers) return Fit::Partial;
        // No lower bound is below 0, so a currency that is still negative after the price is given
        // back fails here, as does one that has no range.
        for (const auto& [id, amount] : gained) {
            const auto range = ranges.find(id);
            if (range == ranges.end() || amount < range->second.first ||
                amount > range->second.second)
                return Fit::Partial;
        }
        // Zero amounts were erased from `gained`, so the loop above cannot notice a guaranteed
        // currency that never came. This one does.
        for (const auto& [id, range] : ranges) {
            if (range.first > 0 && !gained.contains(id)) return Fit::Partial;
        }
        // The row promises only a least number of players, so more cards than that still make a
        // whole pack.
        return change.cards >= leastPlayers ? Fit::Whole : Fit::Partial;
    }
};

Judgement Say(Verdict verdict, std::string detail = {}) {
    return {verdict, std::move(detail)};
}

}  // namespace

// Balances are written under their bare currency ids, next to fixed keys such as "cards". An id
// must therefore differ from those keys, and a slot's text must hold neither a space nor a comma,
// or Parse would read the line differently.
std::string Holdings::Line() const {
    std::vector<std::string> words;
    for (const auto& [id, balance] : balances) words.push_back(fmt::format("{}={}", id, balance));
    return fmt::format("state {} cards={} purchases={} arena={} offers={} slots={}",
                       fmt::join(words, " "), cards, purchases, arena, offers,
                       fmt::join(slots, ","));
}

// Any key that is not one of the fixed ones is taken for a currency id. Counts that are missing
// from the line keep the defaults of Holdings.
Holdings Holdings::Parse(const std::string& line) {
    Holdings holdings;
    for (const auto& [key, value] : Words(line)) {
        if (key == "cards")
            holdings.cards = std::stoi(value);
        else if (key == "purchases")
            holdings.purchases = std::stoi(value);
        else if (key == "arena")
            holdings.arena = std::stoi(value);
        else if (key == "offers")
            holdings.offers = std::stoi(value);
        else if (key == "slots") {
            // Slots are matched by position. Entries beyond the size of `slots` are ignored, and
            // with fewer entries the remaining slots keep their defaults.
            std::istringstream list(value);
            std::string slot;
            for (std::size_t index = 0;
                 index < holdings.slots.size() && std::getline(list, slot, ','); ++index)
                holdings.slots[index] = slot;
        } else
            holdings.balances[key] = std::stoll(value);
    }
    return holdings;
}

// The pack type is written as its integer value, which Parse casts back unchecked, so renumbering
// the enum changes the meaning of journals already written.
std::string Work::Line() const {
    return fmt::format(
        "begin kind={} currency={} amount={} other={} otherAmount={} pack={} tier={} slot={}", kind,
        currency.empty() ? "-" : currency, amount, otherCurrency.empty() ? "-" : otherCurrency,
        otherAmount, static_cast<int>(pack), tier, slot);
}

Work Work::Parse(const std::string& line) {
    const auto words = Words(line);
    return {.kind = Text(words, "kind"),
            .currency = Text(words, "currency"),
            .amount = Number(words, "amount"),
            .otherCurrency = Text(words, "other"),
            .otherAmount = Number(words, "otherAmount"),
            .pack = static_cast<Pack::PackType>(Number(words, "pack")),
            .tier = static_cast<int>(Number(words, "tier")),
            .slot = static_cast<int>(Number(words, "slot"))};
}

// There is no default case, so a compiler that checks enum switches can report a verdict added
// without a name. Such a value would come out as "?".
const char* NameOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::NotDone: return "not-done";
        case Verdict::Done: return "done";
        case Verdict::Lost: return "lost";
        case Verdict::PaidTwice: return "paid-twice";
        case Verdict::Unexplained: return "unexplained";
    }
    return "?";
}

// `row` is needed only for the kinds "open" and "pack" and may be null for the others. Within each
// kind the checks run from the exact outcome to the looser ones, so their order matters; what
// matches none of them ends as Unexplained, except for "pack", which ends as Lost.
Judgement Judge(const Holdings& before, const Holdings& found, const std::optional<Work>& work,
                const PackRow* row) {
    const Change change(before, found);
    if (!work) {
        return change.None()
                   ? Say(Verdict::NotDone)
                   : Say(Verdict::Unexplained, "with nothing under way: " + change.Text());
    }
    // What `currency` means depends on the kind: it is the price for "pack", "build" and "rush",
    // but what the user receives for "gift", "exchange", "sale", "offer" and "money". In an
    // exchange `otherCurrency` is the price.
    const Work& w = *work;
    if (w.kind == "open" || w.kind == "pack") {
        if (!row) return Say(Verdict::Unexplained, "no such pack: " + change.Text());
        const PackGain gain(*row);
        using Fit = PackGain::Fit;
        if (w.kind == "pack") {
            if (change.None()) return Say(Verdict::NotDone);
            // The price is given back first, and only a later check tries the gain with no price.
            // For a pack costing 500 Pucks that holds only players, -500 Pucks with enough cards
            // is Done, -500 Pucks alone is Lost, and the cards alone are PaidTwice.
            if (gain.Of(change, w.currency, w.amount) == Fit::Whole) return Say(Verdict::Done);
            if (change.OnlyCurrencies({{w.currency, -w.amount}}))
                return Say(Verdict::Lost, "paid, and no pack");
            if (gain.Of(change, w.currency, 0) == Fit::Whole)
                return Say(Verdict::PaidTwice, "a pack without its price: " + change.Text());
            return Say(Verdict::Lost, "part of a pack: " + change.Text());
        }
        // A pack in a slot is paid for by leaving it. A timer that had lost its slot takes the
        // one that an opening empties at once: that is another pack, not the opened one kept.
        const auto countingDown = [](const std::string& slot) {
            return slot.ends_with(kCountingDown);
        };
        // A slot number outside the array reads as "-", the mark of an empty slot, so `left` is
        // then false and nothing is indexed out of range.
        const bool inRange = w.slot >= 0 && w.slot < std::ssize(before.slots);
        const std::string was = inRange ? before.slots[w.slot] : "-";
        const std::string is = inRange ? found.slots[w.slot] : "-";
        // The pack has left if its slot is now empty, or if the slot now counts down and did not
        // before. A slot that was counting down already and still is has not been left.
        const bool left = was != "-" && (is == "-" || (countingDown(is) && !countingDown(was)));
        // No currency is passed, so nothing is given back: the slot is the price, and `left` says
        // whether it was paid.
        switch (gain.Of(change, "", 0)) {
            case Fit::Nothing:
                return left ? Say(Verdict::Lost, "the pack left its slot and never came")
                            : Say(Verdict::NotDone);
            case Fit::Whole:
                return left ? Say(Verdict::Done)
                            : Say(Verdict::PaidTwice, "opened, and still in its slot");
            case Fit::Partial: break;
        }
        return left ? Say(Verdict::Lost, "the pack left its slot, and part came: " + change.Text())
                    : Say(Verdict::Unexplained, "open: " + change.Text());
    }
    // An operation that moves nothing counted ends here as NotDone even when it was completed, so
    // for such kinds this verdict does not show that the work was left undone.
    if (change.None()) return Say(Verdict::NotDone);
    if (w.kind == "gift") {
        // For a gift of 250 Cash, +250 is Done and +500 is PaidTwice; +100 falls through to
        // Unexplained.
        if (change.OnlyCurrencies({{w.currency, w.amount}})) return Say(Verdict::Done);
        if (change.OnlyCurrencies({{w.currency, 2 * w.amount}}))
            return Say(Verdict::PaidTwice, change.Text());
    } else if (w.kind == "exchange") {
        if (change.OnlyCurrencies({{w.currency, w.amount}, {w.otherCurrency, -w.otherAmount}}))
            return Say(Verdict::Done);
        if (change.OnlyCurrencies({{w.otherCurrency, -w.otherAmount}}))
            return Say(Verdict::Lost, "paid, and nothing given: " + change.Text());
    } else if (w.kind == "build") {
        // The copy without the building lets the money be tested alone, since OnlyCurrencies fails
        // on any arena change. At a price of 300 Cash, one item and -300 is Done, -300 alone is
        // Lost, and one item alone is PaidTwice.
        Change without = change;
        without.arena = 0;
        if (change.arena == 1 && without.OnlyCurrencies({{w.currency, -w.amount}}))
            return Say(Verdict::Done);
        if (change.OnlyCurrencies({{w.currency, -w.amount}}))
            return Say(Verdict::Lost, "paid, and no building");
        if (change.arena == 1 && without.None())
            return Say(Verdict::PaidTwice, "a building without its price");
    } else if (w.kind == "rush") {
        // Only the payment is visible here, because Change leaves out the slots; whether the timer
        // really ended is not checked.
        if (change.OnlyCurrencies({{w.currency, -w.amount}})) return Say(Verdict::Done);
    } else if (w.kind == "sale") {
        // As with a building, the card is taken out of a copy so that the payment can be compared
        // exactly. One card fewer and the full price is Done.
        Change without = change;
        without.cards = 0;
        if (change.cards == -1 && without.OnlyCurrencies({{w.currency, w.amount}}))
            return Say(Verdict::Done);
        if (change.cards == -1 && without.None())
            return Say(Verdict::Lost, "a card sold for nothing");
        if (change.OnlyCurrencies({{w.currency, w.amount}}))
            return Say(Verdict::PaidTwice, "paid for a card that stayed");
    } else if (w.kind == "offer") {
        // Its cash and pucks, and a pack whose cards only add.
        const bool given =
            change.offers == 1 && change.cards >= 0 &&
            std::ranges::all_of(change.currencies,
                                [&](const auto& entry) {
                                    // The offer's own currencies must rise by at least their
                                    // amounts, and any other may rise but not fall, since the pack
                                    // adds to them. This sees only currencies that moved, so the
                                    // Of() tests below are needed as well: with 1000 Cash and 50
                                    // Pucks offered, +1200 Cash and no Pucks passes here and fails
                                    // there.
                                    const std::int64_t least = entry.first == w.currency ? w.amount
                                                               : entry.first == w.otherCurrency
                                                                   ? w.otherAmount
                                                                   : 0;
                                    return entry.second >= least;
                                }) &&
            change.Of(w.currency) >= w.amount && change.Of(w.otherCurrency) >= w.otherAmount;
        if (change.purchases == 1 && given && !change.arena) return Say(Verdict::Done);
        // A single purchase was counted but the goods did not pass the test above, so the money is
        // gone for less than was promised.
        if (change.purchases == 1) return Say(Verdict::Lost, "paid with money: " + change.Text());
        if (change.offers > 0) return Say(Verdict::PaidTwice, "an offer not paid for");
    } else if (w.kind == "money") {
        // Purchases and offers are cleared in the copy so that `given` speaks of the goods alone;
        // the payment is then tested on `change`.
        Change goods = change;
        goods.purchases = 0;
        goods.offers = 0;
        const bool given = goods.OnlyCurrencies({{w.currency, w.amount}});
        if (change.purchases == 1 && given) return Say(Verdict::Done);
        if (change.purchases == 1 && goods.None() && change.offers == 0)
            return Say(Verdict::Lost, "paid with money, and nothing given");
        // With one purchase counted, `given` has already returned Done, so here it means the goods
        // came without exactly one purchase. The doubled amounts are caught whatever the purchase
        // count: for 500 Pucks, +1000 is PaidTwice.
        if (given || goods.OnlyCurrencies(
                         {{w.currency, 2 * w.amount}, {w.otherCurrency, 2 * w.otherAmount}}))
            return Say(Verdict::PaidTwice, change.Text());
    }
    // Unlocking a slot, placing a pack and moving the clock change nothing that is counted.
    return Say(Verdict::Unexplained, w.kind + ": " + change.Text());
}

// A state line closes whatever was begun before it, so `unfinished` is set only when a begin line
// follows the last state. If several follow, the last one counts. Other lines are skipped, and a
// file that cannot be opened gives an end with nothing read into it.
JournalEnd ReadJournal(const std::filesystem::path& path) {
    JournalEnd end;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("state ")) {
            end.state = Holdings::Parse(line);
            end.unfinished.reset();
        } else if (line.starts_with("begin ")) {
            end.unfinished = Work::Parse(line);
        }
    }
    return end;
}

void AppendLine(const std::filesystem::path& path, const std::string& line) {
    // The file is opened anew for each line and O_APPEND puts every write at its end, so no
    // position or buffer is kept between calls.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    const std::string whole = line + "\n";
    // The line and its newline go to the kernel in one call, past any buffer of this process, so a
    // line written before the process is killed is still there for the next run. Nothing is synced
    // to disk, so this does not cover a crash of the machine. A short write counts as a failure
    // and is not retried.
    const bool written = ::write(file, whole.data(), whole.size()) == std::ssize(whole);
    ::close(file);
    // Thrown only after the close above, so that a failed write does not leak the descriptor.
    if (!written) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace Lab
