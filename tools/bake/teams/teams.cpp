// Bakes the team database: a file for each team, the list of them all, and the players' search
// list.

#include <fmt/format.h>

#include <set>

#include "bake/recipe.h"
#include "bake/teams/squad_maker.h"
#include "engine/content/reading/value_reader.h"
#include "engine/text/unicode.h"

using HockeyBase::HockeyConstants;

namespace Bake {
namespace {

using Engine::Node;
using HockeyBase::PlayerPosition;
using Names = std::vector<std::string>;

// Team ids cycle through the patterns, which are numbered from 1.
constexpr int kKitPatterns = 8;
/// The away kit pictures whose base colour is white are numbered from here on, each after the
/// home one of its pattern.
constexpr int kWhiteAwayKitNumbers = 200;
constexpr std::string_view kWhite = "#FFFFFF";
/// A player's id is his team's id times this, plus his slot.
constexpr int kIdsPerTeam = 100;
// Indexed by the numeric value of PlayerPosition, so the order must match that enumeration.
constexpr const char* kPositionNames[] = {"Center",     "LeftWing",    "RightWing",
                                          "LeftDefend", "RightDefend", "Goalie"};

// What Database needs to write one team. Tiers count from 0. The first country also decides the
// flag, and earlier ones supply more players. Colours need at least two entries. A key is given
// only to national teams and stays empty for the others.
struct Team {
    int id;
    std::string name, abbreviation, type;
    int tier, overall;
    Names countries, colours;
    std::string key;
};

// The number is padded to three digits, so 2 names kit_002. Doubled braces in the format come out
// as single ones.
std::string KitLine(int number, std::string_view base, std::string_view second) {
    return fmt::format(
        "  - {{KitTextureName: kit_{:03}, TextureIsColourised: true, BaseColour: \"{}\", "
        "SecondColour: \"{}\"}}\n",
        number, base, second);
}

// Takes the slots from `firstSlot` up to but not including `endSlot`; the range must not be empty.
float Average(const std::vector<InventedPlayer>& squad, int firstSlot, int endSlot) {
    float total = 0;
    for (int slot = firstSlot; slot < endSlot; ++slot) total += squad[slot].Overall();
    return total / static_cast<float>(endSlot - firstSlot);
}

/// Four lines in the given tactics, from the squad's blocks of four slots.
std::string Lines(int teamId) {
    // The id picks the tactics: the remainder by 3 chooses the defence and the next base-3 digit
    // the offence, so nine consecutive ids cover all nine pairs. Team 7 gets OneTwoTwo and
    // BehindNet.
    constexpr const char* kDefence[] = {"TwoOneTwo", "OneTwoTwo", "Zone"};
    constexpr const char* kOffence[] = {"Cycle", "CrashNet", "BehindNet"};
    constexpr const char* kPressure[] = {"Attacking", "Standard", "Standard", "Defensive"};
    std::string text = "RegularLines:\n";
    for (int line = 0; line < HockeyConstants::kStandardLineCount; ++line) {
        // The slots are centre, left wing, right wing, left defence and right defence. The first
        // line is 18, 10, 14, 2, 6, and each later line adds one to all five. The pressure table
        // has four entries, so there can be no more lines than that.
        text += fmt::format("  - [[{}, {}, {}, {}, {}], {}, {}, {}]\n", 18 + line, 10 + line,
                            14 + line, 2 + line, 6 + line, kDefence[teamId % 3],
                            kOffence[teamId / 3 % 3], kPressure[line]);
    }
    return text;
}

// Writes each team's file as it is added and gathers the shared lists in strings on the way.
// Finish writes those lists, so it must be called once, after the last Add; a team added later
// would be missing from them.
class Database {
public:
    Database(Oven& oven, const Node& source) : _oven(oven), _squads(source) {}

    void Add(const Team& team) {
        // The squads share one random source, so the order in which teams are added decides who
        // plays where.
        const std::vector<InventedPlayer> squad = _squads.Make(team.overall, team.countries);
        const float goalie = squad[0].Overall(), defence = Average(squad, 2, 10),
                    attack = Average(squad, 10, 22);
        // The last attribute weighs attack three times, defence twice and the goalie once: 80, 78
        // and 84 give (240 + 156 + 84) / 6 = 80. The stadium number is the tier plus one, and two
        // neighbouring tiers share a console.
        std::string text = fmt::format(
            "type: HockeyTeamData\nfrom: club/slot_lines\nTeamName: {}\nAbbreviation: "
            "\"{}\"\nType: {}\nTeamId: {}\nTier: {}\nKey: \"{}\"\n"
            "StadiumSceneName: stadium_0{}\nCentreConsole: {}\nFlag: {}\nTeamAttributes: [{:.2f}, "
            "{:.2f}, {:.2f}, {:.2f}]\nKits:\n",
            team.name, team.abbreviation, team.type, team.id, team.tier, team.key, team.tier + 1,
            team.tier / 2,
            team.countries[0] == "Canada"         ? "Canada"
            : team.countries[0] == "UnitedStates" ? "USA"
                                                  : "None",
            attack, defence, goalie, (3 * attack + 2 * defence + goalie) / 6);
        // A kit's base colour is what most of it shows: the match's strip and numbers take it
        // for the whole kit. An away kit is white, with the home colour as its second.
        const int pattern = 1 + team.id % kKitPatterns;
        // Team 17 has pattern 2, so its kits are kit_002 in its own colours and kit_202 in white.
        text += KitLine(pattern, team.colours[0], team.colours[1]);
        text += KitLine(kWhiteAwayKitNumbers + pattern, kWhite, team.colours[0]);
        text += Lines(team.id) + "PlayerData:\n";
        // AddPlayer returns the player's entry for this file and also extends the search list, so
        // it must run exactly once for each player.
        for (int slot = 0; const InventedPlayer& player : squad)
            text += AddPlayer(team, player, slot++);

        // The lists name a team without its extension, which is added only for the file itself.
        const std::string name = fmt::format("club/database/team_{:03}", team.id);
        _oven.Write(name + ".yaml", text);
        _teams += fmt::format("  - {}\n", name);
        // Only national teams have a key. It also labels their names in the text file, so two
        // nations must not share one.
        if (!team.key.empty()) {
            _nations += fmt::format("  - {}\n", name);
            _terms += fmt::format("TeamName/{0}: {1}\nTeamNameAbb/{0}: {2}\n", team.key, team.name,
                                  team.abbreviation);
        }
    }

    void Finish() {
        // The first list holds every team, national ones included; the second holds the national
        // ones alone.
        _oven.Write("club/teams.yaml", "type: TeamList\nTeams:\n" + _teams);
        _oven.Write("club/national_teams.yaml", "type: TeamList\nTeams:\n" + _nations);
        _oven.Write("club/player_search.yaml", "type: PlayerSearchList\nPlayers:\n" + _players);
        _oven.Write("text/en/national_teams.yaml", _terms);
    }

private:
    std::string AddPlayer(const Team& team, const InventedPlayer& player, int slot) {
        // Slot 3 of team 12 becomes 1203. Ids stay unique as long as a squad has fewer than 100
        // players.
        const int id = team.id * kIdsPerTeam + slot;
        const char* position = kPositionNames[static_cast<int>(player.position)];
        _players += fmt::format("  - [{}, {}, {}, {}]\n", id, team.id, position, player.Overall());
        const auto& a = player.attributes;
        // The ten attributes are written in the order in which SquadMaker's style tables list
        // them, so the labels here and those columns must change together.
        return fmt::format(
            "  - {{type: HockeyPlayerData, PlayerId: {}, PlayerIndex: {}, FirstName: {}, LastName: "
            "{}, HomeCountry: {}, position: {}, "
            "ShirtNumber: {}, Speed: {}, Stamina: {}, Control: {}, Passing: {}, Shooting: {}, "
            "Checking: {}, Aggression: {}, "
            "SavingHigh: {}, SavingLow: {}, Agility: {}, Potential: {}, Height: {:.2f}, "
            "Appearance: {}}}\n",
            id, slot, player.firstName, player.lastName, player.country, position,
            player.shirtNumber, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
            player.potential, player.height, player.appearance);
    }

    // Held by reference, so the oven must outlive the database.
    Oven& _oven;
    SquadMaker _squads;
    std::string _teams, _nations, _players, _terms;
};

/// Three letters of the town that no other club has taken.
std::string Abbreviate(const std::string& town, std::set<std::string>& taken) {
    // Bytes outside A to Z are dropped, among them spaces and any accented letters left after the
    // conversion to capitals.
    std::string letters = Engine::ToUpper(town);
    std::erase_if(letters, [](char letter) { return letter < 'A' || letter > 'Z'; });
    // The first letter stays fixed while the other two move on through the town in order: Boston
    // tries BOS, BOT, BOO, BON and then BST.
    for (std::size_t second = 1; second < letters.size(); ++second) {
        for (std::size_t third = second + 1; third < letters.size(); ++third) {
            const std::string abbreviation{letters[0], letters[second], letters[third]};
            // The insertion both tests the abbreviation and claims it for later calls.
            if (taken.insert(abbreviation).second) return abbreviation;
        }
    }
    // Also reached by a town with fewer than three usable letters, for which the loops yield
    // nothing.
    throw std::runtime_error("no abbreviation is left for " + town);
}

void BakeTeams(Oven& oven) {
    const Node source = oven.ReadSource("teams/teams.yaml");
    const auto nicknames = Engine::Read<Names>(source["nicknames"]);
    const auto colours = Engine::Read<std::vector<Names>>(source["colours"]);
    Database database(oven, source);

    std::set<int> reservedIds;
    std::set<std::string> abbreviations;
    // All-star ids are fixed in the source, so they are set aside before any id is handed out.
    for (const Node& team : source["allStars"].Items()) reservedIds.insert(team["id"].Int());
    // Nations bring their own abbreviations. Claiming them first makes a club with the same
    // letters move on to another choice.
    for (const Node& nation : source["nations"].Items()) abbreviations.insert(nation[2].Text());
    int lastId = 0;
    // Counts up from 1 and skips the reserved ids: if 3 is reserved, the calls give 1, 2, 4. Ids
    // depend on the order of calls, so a town added early shifts the ids of all that follow.
    const auto nextId = [&] {
        while (reservedIds.contains(++lastId)) {
        }
        return lastId;
    };

    for (const Node& region : source["regions"].Items()) {
        // Read from the first league alone, so the region's other leagues must list at least as
        // many towns.
        const int townsPerLeague = static_cast<int>(region[0]["towns"].Items().size());
        // The division rounds down and leftover towns get no club: 26 towns over five tiers, say,
        // would make 5 a tier and leave one out. If it gives 0, the loop below never runs and its
        // division by this number is not reached.
        const int clubsPerTier = townsPerLeague * static_cast<int>(region.Items().size()) /
                                 HockeyConstants::kNumberOfTiers;
        for (int dealt = 0; dealt < clubsPerTier * HockeyConstants::kNumberOfTiers; ++dealt) {
            const int leagues = static_cast<int>(region.Items().size());
            // Clubs are dealt to the leagues in turn, which spreads every tier evenly over them.
            // With two leagues, club 5 is the third town of the second league.
            const Node& league = region[dealt % leagues];
            const std::string& town = league["towns"][dealt / leagues].Text();
            // Towns early in their list fill the low tiers: at 10 clubs a tier, club 23 lands in
            // tier 2.
            const int id = nextId(), tier = dealt / clubsPerTier;
            // The id also chooses the nickname and colours, starting again when a list runs out,
            // so neither list may be empty. It shifts the tier's strength by -2 to 2 as well.
            database.Add({id, town + " " + nicknames[id % nicknames.size()],
                          Abbreviate(town, abbreviations), league["type"].Text(), tier,
                          source["tierOveralls"][tier].Int() + id % 5 - 2,
                          Engine::Read<Names>(league["countries"]), colours[id % colours.size()]});
        }
    }
    for (const Node& team : source["allStars"].Items()) {
        // All-star teams keep their own ids and sit in the highest tier. The order of the
        // countries matters, since the first supplies the most players.
        database.Add({team["id"].Int(),
                      team["name"].Text(),
                      team["abbreviation"].Text(),
                      team["type"].Text(),
                      HockeyConstants::kNumberOfTiers - 1,
                      source["allStarOverall"].Int(),
                      {"Canada", "UnitedStates", "Sweden", "Russia"},
                      Engine::Read<Names>(team["colours"])});
    }
    for (const Node& nation : source["nations"].Items()) {
        // A nation's entries are, by position, country, name, abbreviation, strength and two
        // colours. The country serves as the only source of players and again as the key. These
        // ids continue after the clubs'.
        database.Add({nextId(),
                      nation[1].Text(),
                      nation[2].Text(),
                      "International",
                      HockeyConstants::kNumberOfTiers - 1,
                      nation[3].Int(),
                      {nation[0].Text()},
                      {nation[4].Text(), nation[5].Text()},
                      nation[0].Text()});
    }
    // The shared lists are complete only now that clubs, all-stars and nations have all been
    // added.
    database.Finish();
}

const Recipe kTeams("teams", {"tools/bake/teams", "content/sources/teams"}, &BakeTeams);

}  // namespace
}  // namespace Bake
