/*
 * Builds one side for a match: an inactive instance of the team template filled with the side's
 * data, then the kit, pads and mask materials it wears. The work runs as a coroutine that picks a
 * kit, draws the squad's numbers and names into an overlay texture over several frames, and only
 * then copies the base materials and dresses the copies. The results, the camera and the two texts
 * are shared by successive runs, so one generation has to finish before the next begins.
 */
#include "match/teams/team_generator.h"

#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text/world_text.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "players/player_data.h"

namespace HockeyBase {
namespace {

using Engine::Vector2;
using Materials = TeamGenerator::Materials;

constexpr float kSwapSaturation = 2;

// Integer division and remainder give the row and column, and the added half moves from the cell's
// corner to its middle. Index 7 with 6 per row and cells of 170 by 152 is column 1, row 1, centred
// on (255, 228).
Vector2 CellCentre(int index, int perRow, glm::ivec2 cell) {
    return (Vector2(index % perRow, index / perRow) + 0.5f) * Vector2(cell);
}

// Works on copies because textures and colours are set on them later, and the base materials serve
// other teams too. The copies keep the order of the bases.
Materials CopyFor(const TeamData& team, const Materials& bases, std::string_view kind) {
    Materials copies;
    for (const auto& base : bases) {
        copies.push_back(base->Copy());
        copies.back()->SetAssetName(
            fmt::format("{0}:{1} ({2})", base->AssetName(), team.TeamName, kind));
    }
    return copies;
}

void Colourise(const Materials& materials, const KitData& kit) {
    for (const auto& material : materials) kit.ApplySwapColours(*material, kSwapSaturation);
}

}  // namespace

// Only the authored settings are entered; the generated team, materials and overlay are results of
// a run and stay out of the table.
ENGINE_TYPE(TeamGenerator, Engine::Component)
    .Field("TeamTemplate", &TeamGenerator::TeamTemplate)
    .Field("NonColourisedKitBaseMaterials", &TeamGenerator::NonColourisedKitBaseMaterials)
    .Field("NonColourisedPadsBaseMaterials", &TeamGenerator::NonColourisedPadsBaseMaterials)
    .Field("NonColourisedMaskBaseMaterials", &TeamGenerator::NonColourisedMaskBaseMaterials)
    .Field("ColourisedKitBaseMaterials", &TeamGenerator::ColourisedKitBaseMaterials)
    .Field("ColourisedPadsBaseMaterials", &TeamGenerator::ColourisedPadsBaseMaterials)
    .Field("ColourisedMaskBaseMaterials", &TeamGenerator::ColourisedMaskBaseMaterials)
    .Field("ForceColourisedKits", &TeamGenerator::ForceColourisedKits)
    .Field("OverlayTextureSize", &TeamGenerator::OverlayTextureSize)
    .Field("OverlayNamePadding", &TeamGenerator::OverlayNamePadding)
    .Field("OverlayAnisoLevel", &TeamGenerator::OverlayAnisoLevel)
    .Field("OverlayMipMapBias", &TeamGenerator::OverlayMipMapBias)
    .Field("OverlayCamera", &TeamGenerator::OverlayCamera)
    .Field("NumberTextMesh", &TeamGenerator::NumberTextMesh)
    .Field("NameTextMesh", &TeamGenerator::NameTextMesh);

glm::ivec2 OverlayLayout::NumberCell() const {
    const int width = size / kNumbersPerRow;
    // Multiplying before dividing matters in integers, as 152 / 170 alone would be 0. A size of
    // 1024 gives 170 by 152, and 512 gives 85 by 76.
    return {width, width * kNumberReferenceHeight / kNumberReferenceWidth};
}

glm::ivec2 OverlayLayout::NameCell() const {
    const int width = size / kNamesPerRow;
    return {width, width * kNameReferenceHeight / kNameReferenceWidth};
}

Vector2 OverlayLayout::NumberCentre(int playerIndex) const {
    return CellCentre(playerIndex, kNumbersPerRow, NumberCell());
}

Vector2 OverlayLayout::NameCentre(int playerIndex) const {
    // Rounds up, so that a part-filled row of numbers still pushes the names down. With 20 players
    // there are 4 rows, the names start at 4 * 152 = 608, and the name of player 5 is centred on
    // (384, 704).
    const int numberRows = (playerCount + kNumbersPerRow - 1) / kNumbersPerRow;
    return CellCentre(playerIndex, kNamesPerRow, NameCell()) +
           Vector2(0, numberRows * NumberCell().y);
}

// The shared pointers are taken by value so that the coroutine's own copies keep the data alive
// while it is suspended.
Engine::Routine TeamGenerator::GenerateTeam(
    std::shared_ptr<TeamData> teamData,
    std::shared_ptr<TeamDifficultySettings> teamDifficultySettings, bool isHome, bool isHuman,
    int score, Rulebook::KitRule kitRule) {
    Team& team = Engine::Instantiate(TeamTemplate, nullptr, Engine::Start::Inactive);
    team.Object().SetName(teamData->TeamName);
    team.teamData = teamData;
    team.teamDifficultySettings = teamDifficultySettings;
    team.humanControl = isHuman;
    team.score = score;
    // Set before the first wait, so the team can be reached while its materials are still being
    // made; those belong to it only once the routine has ended.
    GeneratedTeam = &team;
    co_await GenerateKitMaterials(teamData, isHome, kitRule);
}

// Drops the generator's own references only, and leaves GeneratedTeam set.
void TeamGenerator::DestroyObjects() {
    GeneratedKitMaterials = GeneratedPadsMaterials = GeneratedMaskMaterials = {};
    _generatedOverlayTexture = nullptr;
}

Engine::Routine TeamGenerator::GenerateKitMaterials(std::shared_ptr<TeamData> teamData, bool isHome,
                                                    Rulebook::KitRule kitRule) {
    // A side from a league that dresses the other way round swaps, so that dark still meets light.
    const bool wearsHomeKit = isHome == (teamData->kitStyle == kitRule);
    // A home side whose style differs from the rule gets true == false and wears its away kit,
    // while an away side in the same case gets false == false and wears its home kit.
    std::shared_ptr<KitData> kit = wearsHomeKit ? teamData->HomeKit() : teamData->AwayKit();
    if (!kit) kit = std::make_shared<KitData>();
    // Compares the kits themselves instead of using wearsHomeKit, because AwayKit falls back to
    // the home kit and the number colour must then be that of a home kit.
    co_await GenerateOverlayTexture(teamData,
                                    kit->GetNumberColour(kit == teamData->HomeKit(), kitRule));

    // One decision covers kit, pads and mask, so the three never mix. Even a forced colourised kit
    // falls back to the plain materials when the colourised kit list is empty.
    const bool colourised =
        (kit->TextureIsColourised || ForceColourisedKits) && !ColourisedKitBaseMaterials.empty();
    GeneratedKitMaterials = CopyFor(
        *teamData, colourised ? ColourisedKitBaseMaterials : NonColourisedKitBaseMaterials, "Kit");
    GeneratedPadsMaterials =
        CopyFor(*teamData,
                colourised ? ColourisedPadsBaseMaterials : NonColourisedPadsBaseMaterials, "Pads");
    GeneratedMaskMaterials =
        CopyFor(*teamData,
                colourised ? ColourisedMaskBaseMaterials : NonColourisedMaskBaseMaterials, "Mask");

    const auto texture = kit->GetKitTexture();
    for (const auto& material : GeneratedKitMaterials) {
        // Without a kit texture the copy keeps the one from its base material. The overlay goes on
        // the kit alone, not on pads or mask.
        if (texture) material->SetMainTexture(texture);
        if (_generatedOverlayTexture)
            material->SetTexture(KitData::kOverlayTexture, _generatedOverlayTexture);
    }
    if (!colourised) co_return;
    for (const Materials* materials :
         {&GeneratedKitMaterials, &GeneratedPadsMaterials, &GeneratedMaskMaterials})
        Colourise(*materials, *kit);
}

Engine::Routine TeamGenerator::GenerateOverlayTexture(std::shared_ptr<TeamData> teamData,
                                                      Engine::Color textColour) {
    // Cleared first, so that leaving early cannot put the previous team's numbers on this kit.
    _generatedOverlayTexture = nullptr;
    if (!OverlayCamera || !NumberTextMesh || !NameTextMesh) co_return;

    // Clear in the text's own colour, so that the mip-maps give the lettering no dark fringe.
    const auto target =
        std::make_shared<Engine::RenderTarget>(OverlayTextureSize, OverlayTextureSize);
    target->Clear(textColour.WithAlpha(0));
    co_await Engine::NextFrame();

    NumberTextMesh->Color = NameTextMesh->Color = textColour;
    // Half the texture's height, which makes one unit in front of the camera equal one pixel of
    // the layout.
    OverlayCamera->OrthographicSize = static_cast<float>(OverlayTextureSize) / 2;
    OverlayCamera->Target = target;
    for (int player = 0; player < std::ssize(teamData->PlayerData); ++player) {
        // Without a graphics device nothing is drawn, but the routine still waits one frame for
        // each player.
        if (Engine::Graphics::HasDevice()) DrawNumberAndName(*teamData, player);
        co_await Engine::NextFrame();
    }
    OverlayCamera->Target = nullptr;
    // The overlay stays null here, and the kit materials are then left without one.
    if (!Engine::Graphics::HasDevice()) co_return;

    _generatedOverlayTexture = std::make_shared<Engine::Texture>(target->ReadPixels());
    _generatedOverlayTexture->SetAssetName(fmt::format("{0}:Overlay", teamData->AssetName()));
    _generatedOverlayTexture->KeepsPixels = false;
    // Keeps filtering at one edge from picking up lettering at the opposite edge.
    _generatedOverlayTexture->Wrap = Engine::TextureWrap::Clamp;
    _generatedOverlayTexture->Anisotropy = OverlayAnisoLevel;
    _generatedOverlayTexture->MipBias = OverlayMipMapBias;
}

void TeamGenerator::DrawNumberAndName(const TeamData& teamData, int playerIndex) {
    // The whole squad's size is needed even for one player, since it decides where the rows of
    // names begin.
    const OverlayLayout layout{OverlayTextureSize, static_cast<int>(teamData.PlayerData.size())};
    // Turns layout pixels, counted down from the top left, into positions around the camera's
    // centre with y upwards. With a half of 512, pixel (85, 76) becomes (-427, 436).
    const auto place = [half = OverlayCamera->OrthographicSize](const Engine::UI::WorldText& text,
                                                                Vector2 pixel) {
        text.Object().SetLocalPosition(
            {pixel.x - half, half - pixel.y, text.Object().LocalPosition().z});
    };
    const PlayerData& player = *teamData.PlayerData[playerIndex];
    NumberTextMesh->Value = std::to_string(player.ShirtNumber);
    place(*NumberTextMesh, layout.NumberCentre(playerIndex));

    NameTextMesh->Value = player.LastName;
    place(*NameTextMesh, layout.NameCentre(playerIndex));
    const auto usableWidth = static_cast<float>(layout.NameCell().x - 2 * OverlayNamePadding);
    // Narrows long names only, and only in width. A cell of 256 with 4 pixels of padding leaves
    // 248, so a name 310 wide is scaled by 0.8, while a shorter one stays at 1.
    NameTextMesh->Object().SetLocalScale(
        {std::min(usableWidth / NameTextMesh->Extent().x, 1.0f), 1, 1});

    // Active only for this one drawing, so that no other camera ever sees the texts.
    OverlayCamera->Object().SetActive(true);
    OverlayCamera->Render();
    OverlayCamera->Object().SetActive(false);
}

}  // namespace HockeyBase
