/*
 * Keeps track of who sits where on a bench and shows a still figure in each taken seat. `_players`
 * is the record, and `_benchPlayers` runs parallel to it once the figures exist. Seating and
 * vacating both go through `Seat`, which updates the two and marks the frame as changed.
 * `LateUpdate` then turns any number of changes into one event.
 */
#include "match/teams/bench.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "match/rink/rink_space.h"
#include "match/teams/bench_figure.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

constexpr int kNoSeat = -1;

}  // namespace

ENGINE_TYPE(Bench, Engine::Component)
    .Field("benchPlayerBake", &Bench::benchPlayerBake)
    .Field("benchGoalieBake", &Bench::benchGoalieBake)
    .Field("benchPlayerTemplate", &Bench::benchPlayerTemplate)
    .Field("benchGoalieTemplate", &Bench::benchGoalieTemplate)
    .Field("seatCount", &Bench::seatCount)
    .Field("goalieCount", &Bench::goalieCount)
    .Field("width", &Bench::width)
    .Field("entryExitPoint", &Bench::entryExitPoint);

void Bench::OnCreate() {
    // The seats exist from creation on, so that players can be recorded before there are figures.
    _players.resize(seatCount);
}

void Bench::OnStart() {
    // The bare rink's benches keep track of their seats but show nobody.
    if (!benchPlayerTemplate) return;
    benchPlayerBake->Initialise();
    benchGoalieBake->Initialise();
    for (int seat = 0; seat < seatCount; ++seat) {
        // With 10 seats and 1 goalie, seats 0 to 8 get the skater figure and seat 9 the goalie
        // figure.
        const bool forGoalie = seat >= seatCount - goalieCount;
        BenchFigure& figure =
            Engine::Instantiate(forGoalie ? benchGoalieTemplate : benchPlayerTemplate, &Object(),
                                Engine::Start::Inactive);
        BenchPoses& poses = forGoalie ? *benchGoalieBake : *benchPlayerBake;
        figure.TakePose(poses, Engine::Random::Range(0, poses.PoseCount()));
        figure.Object().SetPosition(GetPlayerBenchPosition(seat));
        // Materials set before the figures existed are applied here; later ones reach the figures
        // through `SetMaterials`.
        if (!_materials.empty()) figure.AssignMaterials(_materials);
        _benchPlayers.emplace_back(&figure);
    }
}

void Bench::LateUpdate() {
    // The flag is cleared before the handlers run, so a seat change made by a handler is reported
    // in the next update instead of being lost.
    if (std::exchange(_changed, false)) OnChanged();
}

Engine::Vector3 Bench::EntryExitPointWorldPosition() const {
    return Object().TransformPoint(entryExitPoint);
}

Engine::Vector2 Bench::EntryExitPointRinkPosition() const {
    return WorldToRinkVector(EntryExitPointWorldPosition());
}

float Bench::GetCenterX(int playerIndex) const {
    // Gives the middle of the seat, with the row centred on the origin: for 4 seats and a width of
    // 8, seat 0 is at -3 and seat 3 at 3.
    return width *
           ((static_cast<float>(playerIndex) + 0.5f) / static_cast<float>(seatCount) - 0.5f);
}

Engine::Vector3 Bench::GetPlayerBenchPosition(int playerIndex) const {
    return Object().TransformPoint({GetCenterX(playerIndex), 0, 0});
}

Engine::Vector3 Bench::GetPlayerBenchPosition(const Player* player) const {
    const int seat = SeatOf(player);
    return seat == kNoSeat ? Object().Position() : GetPlayerBenchPosition(seat);
}

void Bench::SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) {
    _materials = std::move(materials);
    for (BenchFigure* figure : _benchPlayers) figure->AssignMaterials(_materials);
}

void Bench::OccupyBench(Player* player) {
    if (SeatOf(player) != kNoSeat) return;
    const bool isGoalie = player->IsGoalieOrExtra();
    const int firstGoalieSeat = seatCount - goalieCount;
    // A goalie who isn't seated yet triggers the event even if the search below finds him no seat.
    _changed |= isGoalie;
    // Goalies and skaters search separate ranges, so neither takes the other's seats. If the range
    // is full, the player stays without a seat.
    for (int seat = isGoalie ? firstGoalieSeat : 0; seat < (isGoalie ? seatCount : firstGoalieSeat);
         ++seat) {
        if (_players[seat]) continue;
        Seat(seat, player);
        return;
    }
}

void Bench::VacateBench(const Player* player) {
    if (const int seat = SeatOf(player); seat != kNoSeat) Seat(seat, nullptr);
}

int Bench::SeatOf(const Player* player) const {
    const auto found = std::ranges::find(_players, player);
    return found == _players.end() ? kNoSeat : static_cast<int>(found - _players.begin());
}

void Bench::Seat(int seat, Player* player) {
    _players[seat] = player;
    _changed = true;
    // A bench without figures only keeps the record.
    if (_benchPlayers.empty()) return;
    // The figure is dressed before it is shown. On vacating it keeps its old looks, but is
    // inactive.
    if (player) _benchPlayers[seat]->AssignPlayer(*player);
    _benchPlayers[seat]->Object().SetActive(player != nullptr);
}

}  // namespace HockeyBase
