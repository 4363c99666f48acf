/*
 * Fills the two halves of a fixture display from the teams that the championship supplies.
 * ShowUserFixture takes the ids from a fixture and the user's overall from the deck, then passes
 * them to ShowFixtureSides, which writes names, ratings and shirts. Widgets are optional: a null
 * reference is skipped.
 */
#include "competitions/hub/fixture_sides.h"

#include <string>
#include <tuple>

#include "club/decks/deck.h"
#include "club/hockey_team_data.h"
#include "competitions/framework/fixture.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "presentation/characters/kits/kit_art.h"

namespace Championship {

namespace {

void ShowOverall(const Engine::Ref<Engine::UI::Text>& text,
                 const Engine::Ref<Engine::UI::Image>& radial, float overall) {
    // Halves go to the even neighbour, as everywhere a rating is shown.
    const int shown = Engine::RoundToInt(overall);
    if (text) text->SetValue(std::to_string(shown));
    // Taken from the rounded number, so that text and ring agree: 72.5 shows as 72 and fills 0.72.
    if (radial) radial->FillAmount = static_cast<float>(shown) / 100.0f;
}

}  // namespace

void ShowFixtureSides(HockeyChampionshipBase& championship, int homeId, int awayId,
                      float userOverall, const FixtureSide& home, const FixtureSide& away) {
    const int userId = championship.GetUserTeamId();
    const bool userPlays = homeId == userId || awayId == userId;
    for (const auto& [id, side, homeKit] :
         {std::tuple{homeId, &home, true}, std::tuple{awayId, &away, false}}) {
        if (side->name) side->name->SetValue(championship.GetTeamName(id));
        // Null if there is no team or it is of another type. The shirt is then left as it was, and
        // a side other than the user's shows an overall of 0.
        const auto team =
            std::dynamic_pointer_cast<Club::HockeyTeamData>(championship.GetTeamData(id));
        const float overall = userPlays && id == userId ? userOverall
                              : team                    ? team->TeamAttributes.Overall
                                                        : 0.0f;
        ShowOverall(side->overall, side->radial, overall);
        ShowShirt(side->shirt, team.get(), homeKit);
    }
}

void ShowShirt(const Engine::Ref<Engine::UI::Image>& image, const Club::HockeyTeamData* team,
               bool homeKit) {
    if (!image || !team) return;
    // Sprite and material must be for the same kit, so both take the same homeKit.
    image->Sprite = GetKit2DSprite(*team, homeKit);
    image->Material = GetKit2DMaterial(*team, homeKit);
}

void ShowUserFixture(HockeyChampionshipBase& championship, const Fixture& fixture,
                     const FixtureSide& home, const FixtureSide& away,
                     const Engine::Ref<Engine::SceneObject>& homeUserIcon,
                     const Engine::Ref<Engine::SceneObject>& awayUserIcon) {
    Club::Deck* deck = championship.GetDeck();
    // A championship without a deck shows 0 for the user.
    ShowFixtureSides(championship, fixture.HomeTeamId(), fixture.AwayTeamId(),
                     deck ? deck->Squad().TeamAttributes.Overall : 0.0f, home, away);
    const int userId = championship.GetUserTeamId();
    // Both icons are set on each call, so a reused screen loses the icon from the side where the
    // user played before.
    if (homeUserIcon) homeUserIcon->SetActive(fixture.HomeTeamId() == userId);
    if (awayUserIcon) awayUserIcon->SetActive(fixture.AwayTeamId() == userId);
}

}  // namespace Championship
