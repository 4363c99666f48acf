#pragma once

// A run of the economy verb through the real game: random purchases for game currency and for
// money, exchanges, pack openings, rewards and sales, with or without kills, and a ledger of every
// payment in and out to compare the balances with.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/packs/pack.h"
#include "engine/core/ref.h"
#include "engine/scene/application.h"
#include "lab/economy/kill_journal.h"
#include "sdk/economy/currency.h"

namespace Economy {
class PackOpening;
struct SpecialOffer;
}  // namespace Economy

namespace Lab::EconomyCheck {

/// The currencies that only change when something is bought, won or opened.
inline constexpr const char* kCurrencies[] = {"Cash",      "Pucks",   "Blueprints", "Training",
                                              "Contracts", "Medical", "Strategy"};
inline constexpr const char* kArenaItems[] = {
    "stadium_02",   "stadium_03", "seats_01", "seats_02", "jumbotron_01",
    "jumbotron_02", "shop_01",    "shop_02",  "food_01",  "food_02"};
/// Each currency card's kind, by `CurrencyCard::CurrencyType`.
inline constexpr const char* kCardCurrencies[] = {"Cash",    "Pucks",     "Blueprints", "Training",
                                                  "Medical", "Contracts", "Strategy"};

std::int64_t BalanceOf(const std::string& id);
std::string IdOf(const Tolvane::Economy::Currency::CurrencyPair& pair);

/// What the user should hold: what he began with, and every payment in and out since.
class Ledger {
public:
    void Begin();
    void Add(const std::string& currency, std::int64_t amount);
    void AddPair(const Tolvane::Economy::Currency::CurrencyPair& pair, int sign);
    void AddPack(const Economy::Pack& pack);
    const std::map<std::string, std::int64_t>& Expected() const { return _expected; }

private:
    std::map<std::string, std::int64_t> _expected;
};

/// A purchase for money that the store has not answered yet.
/// Held by names and amounts, since a restart replaces every wrapper.
struct Pending {
    int countBefore = 0;
    std::string currency;  ///< what a currency product gives
    std::int64_t amount = 0;
    std::string offer;  ///< the special offer's id
};

class Run {
public:
    Run(std::uint64_t seed, const std::filesystem::path& data,
        std::optional<std::filesystem::path> journal = {})
        : _seed(seed), _data(data), _journal(std::move(journal)) {}

    /// A run that is killed from outside: it starts on the saves that the last one left, judges
    /// them against the journal, and goes on noting every operation before and after.
    void Continue(int operations);
    /// A run that kills and restarts the game itself `kills` times among its operations.
    void Operate(int operations, int kills);
    /// Compares the balances with the ledger, and what was bought with what is owned.
    void Check();
    /// One line of JSON.
    std::string Report(int operations) const;
    bool Clean() const { return _violations.empty(); }

private:
    // The run's life: starting the game, its frames, and noting each operation.

    /// What a kill must not change.
    Holdings Snapshot() const;
    static const Economy::PackRow* RowOf(const Work& work) {
        return Economy::Pack::FindRow(work.pack, work.tier);
    }
    /// Before an operation, in a journal.
    void Note(const Work& work);
    /// After it. What an operation does unkilled must read as done, or as not done: this keeps
    /// the judge honest.
    void Record();
    void Launch(bool first);
    /// A new application on the saves, up to its first scene.
    void Start();
    void Frame();
    /// Credits a purchase for money once the store has taken it.
    void Settle();
    static const Economy::SpecialOffer* FindOffer(const std::string& id);
    void OneOperation();
    /// A full collection makes the user sell, as the too-many-players popup does; the sales pay
    /// training points.
    void KeepCollectionInBounds();
    void CloseScreens();

    // The operations, each as the user's taps would do it.

    /// The store's players tab, as its buy button does.
    void BuyStorePack();
    void Exchange();
    /// Sometimes the game dies between the store taking the money and the game hearing of it: the
    /// purchase then waits for delivery into the next run.
    void Answer();
    void BuyForMoney();
    void BuySpecialOffer();
    void Build();
    void AddRewardPack();
    void UnlockOrRushSlot();
    void OpenReadySlot();
    /// Currencies won elsewhere, as match rewards pay them.
    void Gift();

    std::uint64_t _seed;
    std::filesystem::path _data;
    std::optional<std::filesystem::path> _journal;
    std::optional<Holdings> _last;
    std::optional<Work> _work;
    std::optional<Engine::Application> _app;
    int _lives = 0, _kills = 0, _packsOpened = 0, _sold = 0;
    int _paymentKills = 0, _killsAfterPayment = 0;
    bool _paid = false;
    Ledger _ledger;
    /// A reference, not a pointer: the screen goes with its scene, and a reload brings another.
    Engine::Ref<Economy::PackOpening> _opening;
    std::optional<Pending> _pending;
    std::set<std::string> _offersBought;
    std::vector<std::string> _violations;
    std::vector<std::string> _errors;
};

}  // namespace Lab::EconomyCheck
