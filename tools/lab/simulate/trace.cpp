/*
 * Collects the paths of the players and the puck while the clock runs, and draws them as one SVG
 * sheet. Sample opens a panel at each resumption of play and whenever the last one is full, and
 * Extend adds points to the paths of the newest panel. ToSvg reads nothing but the stored panels,
 * so it works after the match has gone.
 */
#include "lab/simulate/trace.h"

#include <algorithm>

#include "engine/core/time.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace Lab {
namespace {

using namespace HockeyBase;

constexpr float kPanelSeconds = 4;
// At most about 80 points to a path in a panel of 4 seconds, whatever the frame rate.
constexpr float kSampleSeconds = 0.05f;
constexpr size_t kColumns = 4;
constexpr Engine::Vector2 kPanelSize{64, 31};  ///< metres, with the rink lying on its side
constexpr float kPixelsPerMetre = 7;
// Indexed by the number of a player's linePosition, so the order must follow that enumeration. A
// position beyond the list makes at() throw.
constexpr std::array kPositionLabels{"C", "LW", "RW", "LD", "RD", "G"};

std::string RinkSvg() {
    std::string svg = fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#F6FAFD" stroke="#678"/>)",
        -kHalfRinkLength, -kHalfRinkWidth, kRinkLength, kRinkWidth, kRinkCornerRadius);
    for (const float x :
         {-kGoalLineOffset, -kBlueLineOffset, 0.0f, kBlueLineOffset, kGoalLineOffset}) {
        svg +=
            fmt::format(R"(<path d="M{} {}v{}" stroke="#BCD"/>)", x, -kHalfRinkWidth, kRinkWidth);
    }
    // Each goal is drawn one metre deep, from its goal line away from the centre: the sign of
    // `end` turns the same path round for the other side.
    for (const float end : {-1.0f, 1.0f}) {
        svg += fmt::format(R"(<path d="M{0} {1}h{2}v{3}h{4}z" stroke="#678"/>)",
                           end * kGoalLineOffset, -kGoalSize.x / 2, end, kGoalSize.x, -end);
    }
    return svg;
}

}  // namespace

void Trace::Sample() {
    const TimeKeeping& clock = *_match.StateManager->timeKeeping;
    // Has to run before the return below, or a stoppage would not be remembered. As _wasInPlay
    // starts false, the first frame in play opens a panel, and _panels.back() always has one to
    // return.
    const bool playResumed = !std::exchange(_wasInPlay, clock.inPlay);
    if (!clock.inPlay) return;

    const float now = Engine::Time::Now();
    if (playResumed || now - _panels.back().startTime > kPanelSeconds) {
        const Team& home = *_match.HomeTeam();
        _panels.push_back(
            {now, fmt::format("{:.0f} s, {}, {}-{}, blue attacks {}{}", now,
                              clock.CurrentPeriodName(), home.score, _match.AwayTeam()->score,
                              home.IsHomeDirection() ? "right" : "left",
                              playResumed ? ", faceoff" : "")});
    }
    if (now < _nextSampleTime) return;
    _nextSampleTime = now + kSampleSeconds;

    for (const Player* player : _match.StateManager->ActiveRinkPlayers()) {
        Extend({player, player->team->IsHome() ? "#2A6FDB" : "#E5393F",
                kPositionLabels.at(static_cast<size_t>(player->linePosition))},
               player->RinkPosition());
    }
    Extend({_match.GetPuck(), "#111"}, _match.GetPuck()->RinkPosition());
}

void Trace::Extend(Path path, Engine::Vector2 point) {
    std::vector<Path>& paths = _panels.back().paths;
    // A path is known by the address of its component. For a known one the new Path, with its
    // colour and label, is dropped and only the point is kept.
    const auto known = std::ranges::find(paths, path.of, &Path::of);
    (known != paths.end() ? *known : paths.emplace_back(std::move(path))).points.push_back(point);
}

std::string Trace::ToSvg(const Path& path) {
    std::string points;
    // The rink's length runs along y in the match but along x on the sheet, so the two are
    // swapped: a point at (3, 20) is drawn at 20,3.
    for (const Engine::Vector2 point : path.points)
        points += fmt::format("{:.1f},{:.1f} ", point.y, point.x);
    // There is a last point, because Extend adds one to each path that it creates.
    const Engine::Vector2 end = path.points.back();
    return fmt::format(
        R"(<polyline points="{0}" stroke="{1}"/><circle cx="{2:.1f}" cy="{3:.1f}" r="0.45" fill="{1}"/>)"
        R"(<text x="{2:.1f}" y="{3:.1f}" dx="0.6" fill="{1}" font-size="1.3">{4}</text>)"
        "\n",
        points, path.colour, end.y, end.x, path.label);
}

std::string Trace::ToSvg() const {
    // The rows are rounded up: 5 panels give (5 + 3) / 4 = 2 rows, a sheet of 256 by 62 metres, or
    // 1792 by 434 pixels.
    const Engine::Vector2 sheet =
        kPanelSize * Engine::Vector2(kColumns, (_panels.size() + kColumns - 1) / kColumns);
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
        R"(fill="none" stroke-width="0.18" font-family="sans-serif">)"
        R"(<rect width="100%" height="100%" fill="#FFF"/><defs><g id="rink">{}</g></defs>)"
        "\n",
        sheet.x * kPixelsPerMetre, sheet.y * kPixelsPerMetre, sheet.x, sheet.y, RinkSvg());
    for (size_t index = 0; index < _panels.size(); ++index) {
        // The whole-number division picks the row: panel 5 falls in column 1, row 1, with its
        // centre at (96, 46.5). The rink is drawn around its own origin, so moving that to the
        // centre is enough.
        const Engine::Vector2 centre =
            kPanelSize * (Engine::Vector2(index % kColumns, index / kColumns) + 0.5f);
        // The longer raw string delimiter is needed because the text itself contains a bracket
        // followed by a quote, which would end a plain one.
        svg += fmt::format(
            R"svg(<g transform="translate({} {})"><use href="#rink"/><text x="-28" y="-13.6" fill="#333" font-size="1.7">{}</text>)svg"
            "\n",
            centre.x, centre.y, _panels[index].caption);
        for (const Path& path : _panels[index].paths) svg += ToSvg(path);
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace Lab
