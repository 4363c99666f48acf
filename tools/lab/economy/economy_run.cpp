// The economy verb's run: starting the game on its saves, its frames, the operations chosen at
// random among them, the journal of each, and the ledger's verdict at the end.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

#include "backend/api/simulation.h"
#include "club/cards/card.h"
#include "club/cards/player_card.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/pack_events.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/store/menu_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/folders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "lab/economy/economy_run.h"
#include "lab/match_setup.h"
#include "sdk/economy/in_app_purchase.h"
#include "sdk/economy/inventory.h"
#include "shell/menus/menu_navigation.h"

using Club::CurrencyCard;
using Club::EconomyController;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Economy::MenuController;
using Economy::Pack;
using Economy::PackOpening;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOffer;
using Economy::SpecialOfferController;
using WexmoorGameControls::TutorialEvents;

namespace Lab::EconomyCheck {

using namespace Tolvane::Economy;
using Slots = RewardPackSlotsManager;

// A currency that the game does not know counts as 0, so callers need no check of their own.
std::int64_t BalanceOf(const std::string& id) {
    const auto currency = EconomyController::Instance()->GetCurrency(id);
    return currency ? currency->Balance() : 0;
}

std::string IdOf(const Currency::CurrencyPair& pair) {
    return pair.Currency ? pair.Currency->ID() : "";
}

// Takes the present balances as the starting point. From then on the ledger moves only by what is
// entered, so a balance that drifts from it shows money made or lost.
void Ledger::Begin() {
    for (const char* id : kCurrencies) _expected[id] = BalanceOf(id);
}

void Ledger::Add(const std::string& currency, std::int64_t amount) {
    // Only currencies present at Begin are kept; others are ignored and get no entry of their own.
    if (_expected.contains(currency)) _expected[currency] += amount;
}

void Ledger::AddPair(const Currency::CurrencyPair& pair, int sign) {
    // The sign gives the direction: a price of 50 with -1 lowers the expected balance by 50.
    if (pair.Currency) Add(pair.Currency->ID(), sign * pair.Amount);
}

void Ledger::AddPack(const Pack& pack) {
    for (const auto& card : pack.Cards) {
        // Only currency cards carry money. The card's currency serves as an index, so
        // kCardCurrencies must keep the order of that enumeration.
        if (const auto* money = dynamic_cast<const CurrencyCard*>(card.get()))
            Add(kCardCurrencies[static_cast<int>(money->Currency)], money->Amount);
    }
}

// Goes on after a kill from outside: it reads how the journal ends, starts the game on the saves,
// judges what the kill left, and then runs operations, each followed by a recorded state.
void Run::Continue(int operations) {
    const JournalEnd end = ReadJournal(*_journal);
    // A journal without a state means that no life got as far as recording one, so the profile is
    // set up as a new one.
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
        // An operation cut short may have happened wholly or not at all. Each other verdict is a
        // violation, even if no operation was under way.
        if (judged.verdict != Verdict::NotDone && judged.verdict != Verdict::Done)
            _violations.push_back(fmt::format("after a kill during {}: {} ({})",
                                              work ? work->kind : "nothing", NameOf(judged.verdict),
                                              judged.detail));
    }
    // The ledger starts from the balances found, since what the kill did to them has just been
    // judged.
    _ledger.Begin();
    // The state is written before "ready", so once that line is there the next kill has something
    // to be compared with.
    AppendLine(*_journal, found.Line());
    _last = found;
    AppendLine(*_journal, "ready");
    for (int op = 0; op < operations; ++op) {
        OneOperation();
        for (int frame = Engine::Random::Range(1, 4); frame > 0; --frame) Frame();
        // A payment for money is delivered some frames later, and belongs to its operation.
        for (int frame = 0; frame < 30 && _pending; ++frame) Frame();
        // The flag is cleared as it is read, so the three extra frames follow only the operation
        // that paid.
        if (std::exchange(_paid, false))
            for (int frame = 0; frame < 3; ++frame) Frame();
        Record();
        // Sales come after the operation's own record, because each one is noted and recorded by
        // itself.
        KeepCollectionInBounds();
    }
}

// Gathers what the verdicts compare: balances, numbers of cards, purchases, arena items and bought
// offers, and the pack in each slot. It reads the running game and changes nothing in it.
Holdings Run::Snapshot() const {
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
            holdings.slots[slot] = Slots::IsActiveTimerSlot(slot) ? *name + kCountingDown : *name;
    }
    return holdings;
}

// Written before the operation acts. The state that Record appends afterwards closes it, so a note
// with no state behind it marks the work that a kill cut off.
void Run::Note(const Work& work) {
    if (!_journal) return;
    AppendLine(*_journal, work.Line());
    _work = work;
}

// Closes an operation: it appends the new state and judges the step from the last one against the
// note. There was no kill here, but an operation may still be refused, so both done and not done
// pass.
void Run::Record() {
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
    // The new state becomes the base even after a fault, so one fault is not reported again at the
    // next operation.
    _last = now;
    _work.reset();
}

// Starts the game and brings it to the hub, for a new profile or after a kill. The listener for
// store purchases is added at each launch, because it belongs to the controller of the game just
// started.
void Run::Launch(bool first) {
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
        // The second start reads back the club saved above.
        Start();
    }
    // The limit turns a game that never reaches the hub into an error with its log, where the loop
    // would otherwise run on.
    for (int frame = 0; frame < 3600 && !Engine::Scenes::FindObject("Hub"); ++frame) Frame();
    if (!Engine::Scenes::FindObject("Hub")) {
        throw std::runtime_error(
            fmt::format("no hub after restart {}, but the scene {}; the log: {}", _lives,
                        Engine::Scenes::Active().Name(), fmt::join(_errors, " | ")));
    }
    // After a kill the ledger is kept, so that the restarted game has to match what was entered
    // before.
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

// Replaces the running application by a new one on the same data folder, which is how a kill is
// played. The counts and the ledger belong to the run and carry over.
void Run::Start() {
    _errors.clear();
    // The pointer leads into the old application's scene, so it is cleared before that goes, and
    // Frame looks it up again.
    _opening = nullptr;
    _app.reset();
    // Each life gets its own seed: with 1 the first is 1 and the next 2. A first launch uses two,
    // since it starts twice.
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
    // Errors are gathered for the message Launch throws when no hub appears; each start empties
    // the list.
    Engine::Log::OnMessage().Add(nullptr, [this](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error) _errors.emplace_back(text);
    });
    // Loaded last, so that the listeners also hear what happens while the scene starts.
    Engine::Scenes::LoadNow("PreFrontEnd");
}

// Runs one frame and then settles a payment that has arrived. Until the opening screen is found
// nothing is settled, so a purchase that outlived a kill waits for the hub's scene.
void Run::Frame() {
    _app->RunFrame();
    // The opening screen comes with the hub's scene.
    if (!_opening) _opening = Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
    if (!_opening) return;
    Settle();
}

// Enters a payment once the count of purchases has moved from the one noted before it. A plain
// purchase has its currency and amount in `_pending`; an offer has only its id, and its rewards
// are looked up. Packs in an offer are entered when they are opened.
void Run::Settle() {
    if (!_pending || InAppPurchaseCollection::TotalPurchaseCount() == _pending->countBefore) return;
    if (!_pending->currency.empty()) _ledger.Add(_pending->currency, _pending->amount);
    if (const SpecialOffer* offer = FindOffer(_pending->offer)) {
        for (const auto& pair :
             {offer->RewardCashCurrencyPair(), offer->RewardPucksCurrencyPair()}) {
            if (pair) _ledger.AddPair(*pair, +1);
        }
        // Kept for Check, which asks at the end whether the game knows each paid offer as bought.
        _offersBought.insert(offer->UniqueId);
    }
    _pending.reset();
}

// The result points into the controller's own list, so it must not be kept over a restart. An
// empty id, as a plain purchase has, gives null.
const SpecialOffer* Run::FindOffer(const std::string& id) {
    const SpecialOfferController* offers = SpecialOfferController::Instance();
    if (!offers || id.empty()) return nullptr;
    for (const SpecialOffer& offer : offers->OfferInfo) {
        if (offer.UniqueId == id) return &offer;
    }
    return nullptr;
}

void Run::Operate(int operations, int kills) {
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
            // Progress goes to the error stream, so that standard output holds only the report.
            fmt::print(stderr, "{} operations in {:.1f} s\n", op + 1, seconds);
        }
    }
    // Gives a payment still under way time to arrive before Check compares the balances.
    for (int frame = 0; frame < 10; ++frame) Frame();
}

// Ten draws of equal weight, with 9 falling to Gift. Many end without effect, as when a payment is
// still pending or no slot is ready, and they count as operations all the same.
void Run::OneOperation() {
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
            // Moves the simulated backend's clock, so that time can pass for timers without
            // running the frames for it.
            Tolvane::Native::tolvaneSimulation_moveClock(Engine::Random::Range(60, 4 * 3600));
            break;
        default: Gift(); break;
    }
    CloseScreens();
    // With a journal this waits until Continue has recorded the operation, since a sale's note
    // would replace the operation's own.
    if (!_journal) KeepCollectionInBounds();
}

// Sells cards from the end of the collection until it is within its limit. Each sale has its own
// note and state in the journal; without a journal both calls do nothing.
void Run::KeepCollectionInBounds() {
    FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
    Franchise& club = manager.GetFranchise();
    while (club.HasTooManyPlayers()) {
        // A shared pointer of its own keeps the card alive while the sale takes it out of the
        // collection.
        const std::shared_ptr<PlayerCard> card = club.Cards().back();
        const int price = card->GetSalePrice();
        Note({.kind = "sale", .currency = "Training", .amount = price});
        const bool sold = manager.SellPlayer(*card);
        Record();
        // A refused sale leaves the collection as full as before, so without this the loop would
        // not end.
        if (!sold) break;
        _ledger.Add("Training", price);
        ++_sold;
    }
}

// Hides the opening screen and the popups, so that the next operation starts from the bare hub.
void Run::CloseScreens() {
    if (_opening && _opening->Object().IsActiveSelf()) _opening->Object().SetActive(false);
    if (MenuController* flow = MenuController::Current(); flow && flow->Navigation)
        flow->Navigation->PopupHideAll();
}

// Judges the end of a run without a journal, and reads the live game, so the application must
// still be running. It looks for paid offers that are not marked as bought, arena items owned more
// than once, and balances that differ from the ledger.
void Run::Check() {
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

// Builds one JSON object by hand; the doubled braces stand for single ones in the output. Balances
// are read now and set beside the ledger, so a difference can be seen there as well as among the
// violations.
std::string Run::Report(int operations) const {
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
        operations, _kills, _killsAfterPayment, _packsOpened, _sold, fmt::join(currencies, ", "),
        fmt::join(violations, ", "));
}

}  // namespace Lab::EconomyCheck
