/*
 * Invents a full squad for a wanted strength. Make lays out the slots, then gives each player a
 * country, a name and number unique in the squad, attributes fitted to his line, and a look. All
 * draws come from one random source that lives as long as the maker, so an added or reordered
 * draw, or a change in the order of squads, alters everything invented afterwards.
 */
#include "bake/teams/squad_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/math/scalar.h"

namespace Bake {

using enum HockeyBase::PlayerPosition;
using AttributeValues = HockeyBase::HockeyConstants::AttributeValues;

namespace {

/// How far above or below his team a player of each line is.
constexpr int kLineOffsets[] = {4, 1, -1, -4};
// Added to the team's strength, like the line offsets, for the two goalie slots.
constexpr int kStartingGoalieOffset = 1, kReserveGoalieOffset = -4;

/// What a kind of player is better and worse at, in the order of the attributes.
constexpr AttributeValues kForwardStyles[] = {
    {2, -3, 2, -4, 8, -9, -8, 0, 0, 2},     // sniper
    {0, 0, 7, 9, -4, -10, -10, 0, 0, 3},    // playmaker
    {9, 3, 1, -2, -3, -6, -4, 0, 0, 6},     // speedster
    {-3, 7, -3, -3, -1, 12, 10, 0, 0, -3},  // grinder
};
constexpr AttributeValues kDefenceStyles[] = {
    {-4, 3, -5, -2, -4, 8, 9, 0, 0, -4},  // anchor
    {4, 1, 5, 5, 5, -8, -5, 0, 0, 3},     // rover
};
constexpr AttributeValues kGoalieStyles[] = {
    {0, 0, -20, -10, -30, -30, -30, 5, -5, 0},
    {0, 0, -20, -10, -30, -30, -30, -5, 5, 2},
};
// Indices into the attributes, and the fixed saving skill of everyone who is not a goalie.
constexpr int kSavingHigh = 7, kSavingLow = 8, kSkatersSaving = 20;

}  // namespace

const std::string& SquadMaker::AnyOf(const Engine::Node& list) {
    // The end of the range is exclusive, so the list's size is a valid bound. The list must not be
    // empty.
    return list[_random.Range(0, static_cast<int>(list.Items().size()))].Text();
}

void SquadMaker::Name(InventedPlayer& player) {
    // The first pool that lists the country is used, so a country named in two pools draws on the
    // earlier one only.
    for (const Engine::Node& pool : _names.Items()) {
        if (std::ranges::count(pool["countries"].Items(), player.country, &Engine::Node::Text) == 0)
            continue;
        player.firstName = AnyOf(pool["first"]);
        player.lastName = AnyOf(pool["stems"]);
        // Appended in a statement of its own, which fixes the order of the two draws; within one
        // expression the compiler could choose it.
        player.lastName += AnyOf(pool["endings"]);
        return;
    }
    _names.Fail("there are no names for " + player.country);
}

AttributeValues SquadMaker::Attributes(HockeyBase::PlayerPosition position, int overall) {
    const std::span<const AttributeValues> styles =
        position == Goalie    ? std::span<const AttributeValues>(kGoalieStyles)
        : IsForward(position) ? std::span<const AttributeValues>(kForwardStyles)
                              : kDefenceStyles;
    // Styles are offsets around zero, not finished values. The lift below turns them into
    // attributes: a sniper's shooting of 8 with a draw of +1 and a lift of 78 becomes 87.
    AttributeValues values = styles[_random.Range(0, static_cast<int>(styles.size()))];
    for (int& value : values) value += _random.Range(-3, 4);
    const int lift = overall - Engine::RoundToInt(HockeyBase::OverallRating(values, position));
    // Every value moves by the same amount, so the style's shape survives. Where the clamp bites,
    // the rating can miss the wanted one.
    for (int& value : values) value = std::clamp(value + lift, 10, 99);
    // Set after the lift, so that skaters of every strength save equally badly.
    if (position != Goalie) values[kSavingHigh] = values[kSavingLow] = kSkatersSaving;
    return values;
}

std::string SquadMaker::Appearance(bool isGoalie) {
    // Repeated entries act as weights: two in five have no beard, two a short one and one a long
    // one.
    constexpr const char* kBeards[] = {"None", "None", "ShortBeard", "ShortBeard", "LongBeard"};
    const bool isSecondGroup = _random.Value() < 0.12f;
    // Separate declarations draw in a fixed order, whereas draws made as function arguments could
    // come in any order.
    const int head = _random.Range(0, 4), hair = _random.Range(0, 5), beard = _random.Range(0, 5);
    const int hairColour = _random.Range(0, isSecondGroup ? 2 : 4), skinTone = _random.Range(0, 4);
    return fmt::format(
        "{{BodyType: {}, FaceType: {}, HeadModel: {}, HairStyle: {}, FacialHair: {}, HairColour: "
        "{}, SkinToneOverlay: {}}}",
        isGoalie ? "Goalie" : "Outfield", isSecondGroup ? "BlackOrPacific" : "WhiteOrAsian", head,
        hair, kBeards[beard], hairColour, skinTone);
}

std::vector<InventedPlayer> SquadMaker::Make(int overall,
                                             const std::vector<std::string>& countries) {
    std::vector<std::pair<HockeyBase::PlayerPosition, int>> slots{{Goalie, kStartingGoalieOffset},
                                                                  {Goalie, kReserveGoalieOffset}};
    // Each position fills four neighbouring slots, best first: 2 to 5 left defence, 6 to 9 right
    // defence, 10 to 13 left wing, 14 to 17 right wing, 18 to 21 centre. The line-ups and averages
    // in the team files rely on this order.
    for (const auto position : {LeftDefend, RightDefend, LeftWing, RightWing, Center}) {
        for (const int offset : kLineOffsets) slots.emplace_back(position, offset);
    }

    std::vector<InventedPlayer> squad;
    std::set<int> numbers;
    std::set<std::string> surnames;
    for (const auto& [position, offset] : slots) {
        InventedPlayer& player = squad.emplace_back();
        player.position = position;
        // The lower of two draws, so that the first countries come most often.
        const int count = static_cast<int>(countries.size());
        const int firstDraw = _random.Range(0, count);
        // With four countries the chances are 7, 5, 3 and 1 in 16. The list must not be empty.
        player.country = countries[std::min(firstDraw, _random.Range(0, count))];
        // A surname already taken has the whole name drawn again, so the pools must offer enough
        // different surnames for the squad or this never ends.
        do Name(player);
        while (!surnames.insert(player.lastName).second);
        // Goalies wear 29 to 40 and skaters 2 to 98, with no number twice in a squad.
        do player.shirtNumber = position == Goalie ? _random.Range(29, 41) : _random.Range(2, 99);
        while (!numbers.insert(player.shirtNumber).second);
        player.attributes = Attributes(position, overall + offset + _random.Range(-2, 3));
        // Potential lies 4 to 18 above the rating rounded up, and is capped at 100.
        player.potential =
            std::min(Engine::CeilToInt(player.Overall()) + _random.Range(4, 19), 100);
        player.height = _random.Range(1.76f, 1.92f);
        player.appearance = Appearance(position == Goalie);
    }
    return squad;
}

}  // namespace Bake
