#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/api/simulation.h"
#include "club/cards/card.h"
#include "club/cards/player_card.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/offers/special_offer.h"
#include "economy/offers/special_offer_popup.h"
#include "economy/packs/pack_events.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/pack_specification.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/menu_controller.h"
#include "economy/store/pretend_payment_popup.h"
#include "economy/store/purchase_confirm_popup.h"
#include "economy/store/store_players.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "lab/economy/kill_journal.h"
#include "lab/match_setup.h"
#include "lab/verb.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/currency_exchange.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item.h"
#include "shell/menus/menu_navigation.h"

using Club::EconomyController;
using Economy::MenuController;
using Economy::Pack;
using Economy::PackOpening;
using Economy::PackRow;
using Economy::PlayerPackEntry;
using Economy::PretendPaymentPopup;
using Economy::PurchaseConfirmPopup;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOffer;
using Economy::SpecialOfferController;
using Economy::SpecialOfferPopup;

using Club::CurrencyCard;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using WexmoorGameControls::TutorialEvents;

namespace Lab {
namespace {

using namespace Tolvane::Economy;
using Slots = RewardPackSlotsManager;

/// The currencies that only change when something is bought, won or opened.
const char* const kCurrencies[] = {"Cash",      "Pucks",   "Blueprints", "Training",
                                   "Contracts", "Medical", "Strategy"};
const char* const kArenaItems[] = {"stadium_02",   "stadium_03",   "seats_01", "seats_02",
                                   "jumbotron_01", "jumbotron_02", "shop_01",  "shop_02",
                                   "food_01",      "food_02"};
/// Each currency card's kind, by `CurrencyCard::CurrencyType`.
const char* const kCardCurrencies[] = {"Cash",    "Pucks",     "Blueprints", "Training",
                                       "Medical", "Contracts", "Strategy"};

std::int64_t BalanceOf(const std::string& id) {
    const auto currency = EconomyController::Instance()->GetCurrency(id);
    return currency ? currency->Balance() : 0;
}

std::string IdOf(const Currency::CurrencyPair& pair) {
    return pair.Currency ? pair.Currency->ID() : "";
}

/// What the user should hold: what he began with, and every payment in and out since.
class Ledger {
public:
    void Begin() {
        for (const char* id : kCurrencies) _expected[id] = BalanceOf(id);
    }
    void Add(const std::string& currency, std::int64_t amount) {
        if (_expected.contains(currency)) _expected[currency] += amount;
    }
    void AddPair(const Currency::CurrencyPair& pair, int sign) {
        if (pair.Currency) Add(pair.Currency->ID(), sign * pair.Amount);
    }
    void AddPack(const Pack& pack) {
        for (const auto& card : pack.Cards) {
            if (const auto* money = dynamic_cast<const CurrencyCard*>(card.get()))
                Add(kCardCurrencies[static_cast<int>(money->Currency)], money->Amount);
        }
    }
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
    void Continue(int operations) {
        const JournalEnd end = ReadJournal(*_journal);
        Launch(!end.state);
        // A purchase that the kill interrupted may be delivered in the first frames.
        for (int frame = 0; frame < 60; ++frame) Frame();
        const Holdings found = Snapshot();
        if (end.state) {
            const std::optional<Work>& work = end.unfinished;
            const Judgement judged = Judge(*end.state, found, work, work ? RowOf(*work) : nullptr);
            AppendLine(*_journal,
                       fmt::format("verdict kind={} result={} {}", work ? work->kind : "none",
                                   NameOf(judged.verdict), judged.detail));
            if (judged.verdict != Verdict::NotDone && judged.verdict != Verdict::Done)
                _violations.push_back(fmt::format("after a kill during {}: {} ({})",
                                                  work ? work->kind : "nothing",
                                                  NameOf(judged.verdict), judged.detail));
        }
        _ledger.Begin();
        AppendLine(*_journal, found.Line());
        _last = found;
        AppendLine(*_journal, "ready");
        for (int op = 0; op < operations; ++op) {
            OneOperation();
            for (int frame = Engine::Random::Range(1, 4); frame > 0; --frame) Frame();
            // A payment for money is delivered some frames later, and belongs to its operation.
            for (int frame = 0; frame < 30 && _pending; ++frame) Frame();
            if (std::exchange(_paid, false))
                for (int frame = 0; frame < 3; ++frame) Frame();
            Record();
            KeepCollectionInBounds();
        }
    }

    /// What a kill must not change.
    Holdings Snapshot() const {
        Holdings holdings;
        for (const char* id : kCurrencies) holdings.balances[id] = BalanceOf(id);
        holdings.cards =
            static_cast<int>(FranchiseTeamManager::Instance()->GetFranchise().Cards().size());
        holdings.purchases = InAppPurchaseCollection::TotalPurchaseCount();
        const auto root = InventoryCollection::Root();
        for (const char* id : kArenaItems) holdings.arena += root->Items.GetVirtualItemCount(id);
        if (SpecialOfferController* offers = SpecialOfferController::Instance()) {
            for (const SpecialOffer& offer : offers->OfferInfo)
                holdings.offers += offers->HasPurchasedOffer(offer.UniqueId);
        }
        for (int slot = 0; slot < Slots::kSlotCount && slot < std::ssize(holdings.slots); ++slot) {
            // The pack being unlocked has left the inventory's slot for its timer, and is still
            // the slot's, counting down or done counting: the next opening takes it from there.
            if (const auto name = Slots::FindSlotVirtualItemPackName(slot))
                holdings.slots[slot] =
                    Slots::IsActiveTimerSlot(slot) ? *name + kCountingDown : *name;
        }
        return holdings;
    }

    static const PackRow* RowOf(const Work& work) { return Pack::FindRow(work.pack, work.tier); }

    /// Before an operation, in a journal.
    void Note(const Work& work) {
        if (!_journal) return;
        AppendLine(*_journal, work.Line());
        _work = work;
    }
    /// After it. What an operation does unkilled must read as done, or as not done: this keeps
    /// the judge honest.
    void Record() {
        if (!_journal) return;
        const Holdings now = Snapshot();
        AppendLine(*_journal, now.Line());
        if (_last) {
            const Judgement judged = Judge(*_last, now, _work, _work ? RowOf(*_work) : nullptr);
            if (judged.verdict != Verdict::NotDone && judged.verdict != Verdict::Done) {
                AppendLine(*_journal,
                           fmt::format("fault kind={} result={} {}", _work ? _work->kind : "none",
                                       NameOf(judged.verdict), judged.detail));
                _violations.push_back(fmt::format("{} without a kill: {} ({})",
                                                  _work ? _work->kind : "nothing",
                                                  NameOf(judged.verdict), judged.detail));
            }
        }
        _last = now;
        _work.reset();
    }

    void Launch(bool first) {
        Start();
        if (first) {
            // A new profile opens on the tutorial: it is left as a user's who has played it, named
            // the club and pressed play once, and the game is started again.
            for (int frame = 0; frame < 3600 && !FranchiseTeamManager::Instance(); ++frame) Frame();
            if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
                Franchise& club = manager->GetFranchise();
                MarkTutorialPlayed(club);
                club.Tutorials().AddEvent(TutorialEvents::kPlayPressed);
                club.Save();
            }
            Start();
        }
        for (int frame = 0; frame < 3600 && !Engine::Scenes::FindObject("Hub"); ++frame) Frame();
        if (!Engine::Scenes::FindObject("Hub")) {
            throw std::runtime_error(
                fmt::format("no hub after restart {}, but the scene {}; the log: {}", _lives,
                            Engine::Scenes::Active().Name(), fmt::join(_errors, " | ")));
        }
        if (first) _ledger.Begin();
        // Whatever is bought for game currency is paid for inside the call that buys it.
        EconomyController::Instance()->OnStorePurchase.Add(nullptr, [this](const std::string& id) {
            if (const auto info = EconomyController::GetVirtualItemInfo(id))
                _ledger.AddPair(info->PurchaseCurrency(), -1);
        });
        // A purchase that the kill cut off before the store answered is gone with it.
        if (_pending && InAppPurchaseCollection::TotalPurchaseCount() == _pending->countBefore)
            _pending.reset();
        Frame();
    }

    /// A new application on the saves, up to its first scene.
    void Start() {
        _errors.clear();
        _opening = nullptr;
        _app.reset();
        _app.emplace(
            Engine::ApplicationOptions{_data, Engine::ShippedContentFolders(), _seed + _lives++});
        // Every pack is counted as it is opened, whoever gives it. The opening screen shows only
        // the last: a store pack bought by one operation and an offer's pack that the store
        // delivers in the next frame would be one pack to a look at the screen after each frame.
        Economy::PackEvents::Opened().Add(nullptr,
                                          [this](const Pack& pack, Online::Metrics::PackSource) {
                                              _ledger.AddPack(pack);
                                              ++_packsOpened;
                                          });
        Engine::Log::OnMessage().Add(nullptr,
                                     [this](Engine::Log::Level level, std::string_view text) {
                                         if (level == Engine::Log::Level::Error)
                                             _errors.emplace_back(text);
                                     });
        Engine::Scenes::LoadNow("PreFrontEnd");
    }

    void Frame() {
        _app->RunFrame();
        // The opening screen comes with the hub's scene.
        if (!_opening)
            _opening = Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
        if (!_opening) return;
        Settle();
    }

    /// Credits a purchase for money once the store has taken it.
    void Settle() {
        if (!_pending || InAppPurchaseCollection::TotalPurchaseCount() == _pending->countBefore)
            return;
        if (!_pending->currency.empty()) _ledger.Add(_pending->currency, _pending->amount);
        if (const SpecialOffer* offer = FindOffer(_pending->offer)) {
            for (const auto& pair :
                 {offer->RewardCashCurrencyPair(), offer->RewardPucksCurrencyPair()}) {
                if (pair) _ledger.AddPair(*pair, +1);
            }
            _offersBought.insert(offer->UniqueId);
        }
        _pending.reset();
    }

    static const SpecialOffer* FindOffer(const std::string& id) {
        const SpecialOfferController* offers = SpecialOfferController::Instance();
        if (!offers || id.empty()) return nullptr;
        for (const SpecialOffer& offer : offers->OfferInfo) {
            if (offer.UniqueId == id) return &offer;
        }
        return nullptr;
    }

    void Operate(int operations, int kills) {
        Launch(true);
        // A fifth of the kills fall between a payment and its delivery.
        _paymentKills = kills / 5;
        kills -= _paymentKills;

        const auto start = std::chrono::steady_clock::now();
        for (int op = 0; op < operations; ++op) {
            // The first offer is for users who never paid, so it comes first or never.
            if (op == 0) {
                BuySpecialOffer();
                continue;
            }
            // Spread evenly, so that each run has exactly as many as asked for.
            if (static_cast<long long>(op + 1) * kills / operations !=
                static_cast<long long>(op) * kills / operations) {
                ++_kills;
                Launch(false);
            }
            OneOperation();
            for (int frame = Engine::Random::Range(1, 4); frame > 0; --frame) Frame();
            if ((op + 1) % 10000 == 0) {
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                fmt::print(stderr, "{} operations in {:.1f} s\n", op + 1, seconds);
            }
        }
        for (int frame = 0; frame < 10; ++frame) Frame();
    }

    void OneOperation() {
        switch (Engine::Random::Range(0, 10)) {
            case 0: BuyStorePack(); break;
            case 1: Exchange(); break;
            case 2: BuyForMoney(); break;
            case 3: BuySpecialOffer(); break;
            case 4: Build(); break;
            case 5: AddRewardPack(); break;
            case 6: UnlockOrRushSlot(); break;
            case 7: OpenReadySlot(); break;
            case 8:
                Note({.kind = "clock"});
                Tolvane::Native::tolvaneSimulation_moveClock(Engine::Random::Range(60, 4 * 3600));
                break;
            default: Gift(); break;
        }
        CloseScreens();
        if (!_journal) KeepCollectionInBounds();
    }

    /// A full collection makes the user sell, as the too-many-players popup does; the sales pay
    /// training points.
    void KeepCollectionInBounds() {
        FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
        Franchise& club = manager.GetFranchise();
        while (club.HasTooManyPlayers()) {
            const std::shared_ptr<PlayerCard> card = club.Cards().back();
            const int price = card->GetSalePrice();
            Note({.kind = "sale", .currency = "Training", .amount = price});
            const bool sold = manager.SellPlayer(*card);
            Record();
            if (!sold) break;
            _ledger.Add("Training", price);
            ++_sold;
        }
    }

    void CloseScreens() {
        if (_opening && _opening->Object().IsActiveSelf()) _opening->Object().SetActive(false);
        if (MenuController* flow = MenuController::Current(); flow && flow->Navigation)
            flow->Navigation->PopupHideAll();
    }

    /// The store's players tab, as its buy button does.
    void BuyStorePack() {
        auto entries = Engine::Scenes::FindComponents<PlayerPackEntry>(Engine::Inactive::Include);
        if (entries.empty()) return;
        PlayerPackEntry& entry =
            *entries[Engine::Random::Range(0, static_cast<int>(entries.size()))];
        if (const auto info = EconomyController::GetVirtualItemInfo(entry.VirtualItemName)) {
            const auto price = info->PurchaseCurrency();
            Note({.kind = "pack",
                  .currency = IdOf(price),
                  .amount = price.Amount,
                  .pack = entry.PackType,
                  .tier = FranchiseTeamManager::UserTier()});
        }
        entry.OnBuyButtonClick();
    }

    void Exchange() {
        const char* id = kCurrencies[Engine::Random::Range(0, 7)];
        const auto currency = EconomyController::Instance()->GetCurrency(id);
        if (!currency || currency->CurrencyExchangeCount() == 0) return;
        const auto exchange = currency->GetCurrencyExchange(
            Engine::Random::Range(0, currency->CurrencyExchangeCount()));
        auto* popup =
            Engine::Scenes::FindComponent<PurchaseConfirmPopup>(Engine::Inactive::Include);
        if (!popup) return;
        const auto given = exchange->GivenCurrency(), taken = exchange->TakenCurrency();
        const auto before = BalanceOf(id);
        Note({.kind = "exchange",
              .currency = IdOf(given),
              .amount = given.Amount,
              .otherCurrency = IdOf(taken),
              .otherAmount = taken.Amount});
        popup->CurrencyExchange = exchange;
        popup->ConfirmButton();
        if (BalanceOf(id) != before) {
            _ledger.AddPair(given, +1);
            _ledger.AddPair(taken, -1);
        }
    }

    /// Sometimes the game dies between the store taking the money and the game hearing of it: the
    /// purchase then waits for delivery into the next run.
    void Answer() {
        PretendPaymentPopup* dialog = PretendPaymentPopup::Current();
        if (!dialog || !dialog->IsAsking()) return;
        // An offer's payment is the one whose delivery the game itself must finish.
        const bool offer = _pending && !_pending->offer.empty();
        if (!_journal && _paymentKills > 0 && (offer || Engine::Random::Value() < 0.5f)) {
            --_paymentKills;
            InAppPurchase::Events().OnBuyCompleted.Remove(MenuController::Current());
            dialog->Pay();
            const int before = _pending ? _pending->countBefore : 0;
            for (int frame = 0;
                 frame < 30 && InAppPurchaseCollection::TotalPurchaseCount() == before; ++frame)
                _app->RunFrame();
            ++_kills;
            ++_killsAfterPayment;
            Launch(false);
            return;
        }
        switch (Engine::Random::Range(0, 4)) {
            case 0: dialog->Cancel(); break;
            case 1: dialog->Fail(); break;
            default:
                dialog->Pay();
                _paid = true;
                return;
        }
        // Nothing is bought. The store answers some frames later, as its waiting popup shows, and
        // only then may the next purchase begin.
        for (int frame = 0; frame < 5; ++frame) Frame();
        _pending.reset();
    }

    void BuyForMoney() {
        if (_pending) return;
        const char* id = Engine::Random::Value() < 0.5f ? "Cash" : "Pucks";
        const auto currency = EconomyController::Instance()->GetCurrency(id);
        if (!currency || currency->InAppPurchaseCount() == 0) return;
        const auto product =
            currency->GetInAppPurchase(Engine::Random::Range(0, currency->InAppPurchaseCount()));
        if (MenuController* flow = MenuController::Current())
            flow->ShowEconomyWaitingPopup(true, product->GivenCurrency());
        const auto given = product->GivenCurrency();
        Note({.kind = "money", .currency = IdOf(given), .amount = given.Amount});
        _pending = Pending{InAppPurchaseCollection::TotalPurchaseCount(),
                           given.Currency ? given.Currency->ID() : "", given.Amount};
        PretendPaymentPopup::Begin(product, nullptr);
        Answer();
    }

    void BuySpecialOffer() {
        if (_pending) return;
        SpecialOfferController* offers = SpecialOfferController::Instance();
        if (!offers) return;
        if (!offers->OfferActive()) {
            if (!offers->ShouldShowPopup()) return;
            offers->TriggerOffer();
        }
        const SpecialOffer* offer = offers->FindActiveOffer();
        auto* popup = Engine::Scenes::FindComponent<SpecialOfferPopup>(Engine::Inactive::Include);
        if (!offer || !popup) return;
        _pending = Pending{.countBefore = InAppPurchaseCollection::TotalPurchaseCount(),
                           .offer = offer->UniqueId};
        const auto cash = offer->RewardCashCurrencyPair(), pucks = offer->RewardPucksCurrencyPair();
        Note({.kind = "offer",
              .currency = cash ? IdOf(*cash) : "",
              .amount = cash ? cash->Amount : 0,
              .otherCurrency = pucks ? IdOf(*pucks) : "",
              .otherAmount = pucks ? pucks->Amount : 0});
        popup->Object().SetActive(true);
        popup->Buy();
        Answer();
    }

    void Build() {
        EconomyController& economy = *EconomyController::Instance();
        if (const auto building = economy.GetUndeliveredItemInArenaStore()) {
            const auto rush = building->RushCurrency();
            if (rush) Note({.kind = "rush", .currency = IdOf(*rush), .amount = rush->Amount});
            if (rush && economy.RushBuyItem(building)) _ledger.AddPair(*rush, -1);
            return;
        }
        const char* item =
            kArenaItems[Engine::Random::Range(0, static_cast<int>(std::size(kArenaItems)))];
        if (const auto info = EconomyController::GetVirtualItemInfo(item)) {
            const auto price = info->PurchaseCurrency();
            Note({.kind = "build", .currency = IdOf(price), .amount = price.Amount});
        }
        economy.BuyItem(item);
    }

    void AddRewardPack() {
        const Pack::PackType kinds[] = {Pack::PackType::Free, Pack::PackType::Club,
                                        Pack::PackType::Bronze, Pack::PackType::Silver};
        Note({.kind = "place"});
        Slots::AddPack(kinds[Engine::Random::Range(0, 4)], Engine::Random::Range(0, 6));
    }

    void UnlockOrRushSlot() {
        if (const auto timer = Slots::FindTimerItem()) {
            const auto rush = timer->RushCurrency();
            if (rush) Note({.kind = "rush", .currency = IdOf(*rush), .amount = rush->Amount});
            if (rush && rush->Currency && rush->Currency->Balance() >= rush->Amount &&
                EconomyController::Instance()->RushBuyItem(timer))
                _ledger.AddPair(*rush, -1);
            Slots::RefreshSlots();
            return;
        }
        Note({.kind = "unlock"});
        Slots::UnlockItemInSlot(Engine::Random::Range(0, Slots::kSlotCount));
    }

    void OpenReadySlot() {
        Slots::RefreshSlots();
        auto* manager =
            Engine::Scenes::FindComponent<RewardPackSlotsManager>(Engine::Inactive::Include);
        if (!manager) return;
        for (int slot = 0; slot < Slots::kSlotCount; ++slot) {
            const auto item = Slots::FindSlotVirtualItem(slot);
            if (!item ||
                item->Info()->ConsumptionUnits() != std::string(Slots::OpenedConsumptionUnit))
                continue;
            const int before = _packsOpened;
            if (const auto name = Slots::FindSlotVirtualItemPackName(slot))
                Note({.kind = "open",
                      .pack = Slots::GetPackTypeFromName(*name),
                      .tier = Slots::GetSlotTier(slot),
                      .slot = slot});
            manager->ReadyToOpenPackSlotIndexPressed(slot);
            Frame();
            if (_packsOpened != before + 1)
                _violations.push_back(
                    fmt::format("slot {} opened {} packs", slot, _packsOpened - before));
            if (!Slots::IsSlotEmpty(slot))
                _violations.push_back(fmt::format("slot {} kept its pack after opening", slot));
            return;
        }
    }

    /// Currencies won elsewhere, as match rewards pay them.
    void Gift() {
        const char* id = kCurrencies[Engine::Random::Range(0, 3)];
        const int amount = Engine::Random::Range(1, 200);
        if (const auto currency = EconomyController::Instance()->GetCurrency(id)) {
            Note({.kind = "gift", .currency = id, .amount = amount});
            currency->AwardCurrency("lab", amount);
            _ledger.Add(id, amount);
        }
    }

    void Check() {
        SpecialOfferController* offers = SpecialOfferController::Instance();
        for (const std::string& id : _offersBought) {
            if (offers && !offers->HasPurchasedOffer(id))
                _violations.push_back(fmt::format("offer {} was paid for and never delivered", id));
        }
        const auto root = InventoryCollection::Root();
        for (const char* id : kArenaItems) {
            if (root->Items.GetVirtualItemCount(id) > 1)
                _violations.push_back(
                    fmt::format("{} is owned {} times", id, root->Items.GetVirtualItemCount(id)));
        }
        for (const auto& [id, expected] : _ledger.Expected()) {
            if (BalanceOf(id) != expected)
                _violations.push_back(
                    fmt::format("{} is {} where the ledger says {}", id, BalanceOf(id), expected));
        }
    }

    std::string Report(int operations) const {
        std::vector<std::string> currencies;
        for (const auto& [id, expected] : _ledger.Expected())
            currencies.push_back(fmt::format("\"{}\": {{\"balance\": {}, \"ledger\": {}}}", id,
                                             BalanceOf(id), expected));
        std::vector<std::string> violations;
        for (const std::string& violation : _violations)
            violations.push_back(fmt::format("\"{}\"", violation));
        return fmt::format(
            "{{\"operations\": {}, \"kills\": {}, \"kills_after_payment\": {}, "
            "\"packs_opened\": {}, \"cards_sold\": {}, \"currencies\": {{{}}}, "
            "\"violations\": [{}]}}",
            operations, _kills, _killsAfterPayment, _packsOpened, _sold,
            fmt::join(currencies, ", "), fmt::join(violations, ", "));
    }

    bool Clean() const { return _violations.empty(); }

private:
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
    Engine::Ref<PackOpening> _opening;
    std::optional<Pending> _pending;
    std::set<std::string> _offersBought;
    std::vector<std::string> _violations;
    std::vector<std::string> _errors;
};

int Economy(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int operations = 1000, kills = 10;
    std::string dataDir, journal;
    Engine::CommandLine line("hockey-lab economy",
                             "Buys, rushes, opens packs and offers at random, kills the game now "
                             "and then, and compares every balance with what was paid in and out.");
    line.Option("--seed", seed, "Of the random operations (1)");
    line.Option("--operations", operations, "How many");
    line.Option("--kills", kills, "How many restarts without warning, spread among them");
    line.Option("--journal", journal,
                "Goes on from the saves of --data-dir, where a kill from outside left them, judges "
                "them by this file and notes each operation in it; --kills is then unused");
    line.Option("--data-dir", dataDir, "The saves, with --journal");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    if (operations < 0 || kills < 0)
        throw std::runtime_error("--operations and --kills count up from 0.");
    if (journal.empty() != dataDir.empty())
        throw std::runtime_error("--journal and --data-dir go together.");
    if (!journal.empty()) {
        Run run(seed.value_or(1), dataDir, std::filesystem::path(journal));
        Engine::Random::Seed(seed.value_or(1));
        run.Continue(operations);
        fmt::print("{}\n", run.Report(operations));
        return run.Clean() ? 0 : 1;
    }

    const Engine::ScratchFolder data;
    Run run(seed.value_or(1), data.Path());
    Engine::Random::Seed(seed.value_or(1));
    run.Operate(operations, kills);
    run.Check();
    fmt::print("{}\n", run.Report(operations));
    return run.Clean() ? 0 : 1;
}

const Verb kVerb("economy", "Buys and kills at random, and checks that no money is made or lost",
                 &Economy);

}  // namespace
}  // namespace Lab
