/*
 * Defines the recipes that bake arena models and the arena, advert, crowd, ice and effect
 * textures. Each recipe object at the end ties a name and a list of source paths to one function,
 * which gets an oven, finds its sources and output places through it and saves the results. Arena
 * entries are read by two of these functions, one for the model and one for the dressings, so an
 * arena's key names the files of both.
 */
#include <fmt/format.h>

#include "bake/arenas/advert_sheets.h"
#include "bake/arenas/arena_model.h"
#include "bake/arenas/crowd_sheet.h"
#include "bake/arenas/ice_sheet.h"
#include "bake/arenas/rink_model.h"
#include "bake/model/glb_writer.h"
#include "bake/picture/svg.h"
#include "bake/recipe.h"
#include "engine/content/files.h"
#include "engine/content/reading/value_reader.h"
#include "engine/core/type_table.h"

namespace Bake {

ENGINE_ENUM(RoofShape).Values({"Gable", "Vault", "Flat"});

// Lets Engine::Read fill a design from an entry of arenas.yaml, for the models and the dressings
// alike.
ENGINE_TYPE(ArenaDesign)
    .Field("Tiers", &ArenaDesign::Tiers)
    .Field("Attendance", &ArenaDesign::Attendance)
    .Field("Gloom", &ArenaDesign::Gloom)
    .Field("Roof", &ArenaDesign::Roof)
    .Field("RoofRise", &ArenaDesign::RoofRise)
    .Field("RoofColour", &ArenaDesign::RoofColour)
    .Field("Banners", &ArenaDesign::Banners)
    .Field("Dressing", &ArenaDesign::Dressing);

ENGINE_TYPE(JumbotronDesign)
    .Field("Sides", &JumbotronDesign::Sides)
    .Field("Radius", &JumbotronDesign::Radius)
    .Field("Flare", &JumbotronDesign::Flare)
    .Field("Rings", &JumbotronDesign::Rings);

namespace {

using Blanks = std::map<std::string, std::string>;

// Values go in as they are, markup included, which the letter ring depends on. The search resumes
// behind the inserted value, so a value containing its own blank cannot loop for ever. Blanks with
// no value stay in the text.
std::string Filled(std::string text, const Blanks& blanks) {
    for (const auto& [name, value] : blanks) {
        const std::string blank = "{{" + name + "}}";
        for (auto at = text.find(blank); at != text.npos;
             at = text.find(blank, at + value.size())) {
            text.replace(at, blank.size(), value);
        }
    }
    return text;
}

/// The name twice round the centre emblem, letter by letter: rsvg cannot set text on a path.
std::string LetterRing(std::string_view name) {
    constexpr float kDegreesPerLetter = 11.5f;
    std::string svg;
    for (const float half : {0.0f, 180.0f}) {
        // Works byte by byte and escapes nothing, so the name has to be ASCII without markup
        // characters. An empty name gives an empty ring.
        for (std::size_t i = 0; i < name.size(); ++i) {
            // Centres the name on its half: five letters stand at -23, -11.5, 0, 11.5 and 23
            // degrees. Fifteen letters take 172.5 of the 180 degrees; a sixteenth brings the two
            // copies closer to each other than their own letters are.
            const float angle = half + kDegreesPerLetter * (i - (name.size() - 1) / 2.0f);
            svg += fmt::format(R"svg(<text y="-167" transform="rotate({})">{}</text>)svg", angle,
                               name[i]);
        }
    }
    return svg;
}

void BakeModels(Oven& oven) {
    // Arenas, jumbotrons and the four fixed models share one folder, so a key must not repeat
    // another's name.
    const auto write = [&](std::string_view name, Engine::ModelFile model) {
        oven.Write(fmt::format("models/{}.glb", name), EncodeGlb(std::move(model)));
    };
    write("rink", RinkModel());
    write("goal", GoalModel());
    write("lamp", LampModel());
    write("puck", PuckModel());
    const Engine::Node arenas = oven.ReadSource("arenas/arenas.yaml");
    for (const Engine::Node& arena : arenas.Entries()) {
        write(arena.Key(), ArenaModel(Engine::Read<ArenaDesign>(arena)));
    }
    const Engine::Node jumbotrons = oven.ReadSource("arenas/jumbotrons.yaml");
    for (const Engine::Node& jumbotron : jumbotrons.Entries()) {
        write(jumbotron.Key(), JumbotronModel(Engine::Read<JumbotronDesign>(jumbotron)));
    }
}

void BakeDressings(Oven& oven) {
    const std::pair<const char*, Blanks> hosts[] = {
        {"user", {{"Slogan", "THIS IS OUR ICE"}, {"SloganInk", "#5CC8FF"}}},
        {"ai", {{"Slogan", "NO EASY NIGHTS"}, {"SloganInk", "#FF5A52"}}}};
    const std::string sheet = Engine::ReadTextFile(oven.Source("arenas/dressing.svg"));
    const Engine::Node arenas = oven.ReadSource("arenas/arenas.yaml");
    for (const Engine::Node& arena : arenas.Entries()) {
        Blanks blanks = Engine::Read<ArenaDesign>(arena).Dressing;
        // Must be set before the sheet is filled. If the design has no name, the lookup adds an
        // empty one and the ring stays empty.
        blanks["Ring"] = LetterRing(blanks["Name"]);
        for (const auto& [host, slogan] : hosts) {
            // The arena's blanks are filled first, so an arena that brings its own Slogan keeps
            // it, and an arena's values may themselves contain the host's blanks.
            RenderSvg(Filled(Filled(sheet, blanks), slogan))
                .Save(oven.Output(fmt::format("textures/{}_{}.png", arena.Key(), host)));
        }
    }
}

void BakeAdverts(Oven& oven) {
    const std::string marks = Engine::ReadTextFile(oven.Source("arenas/advert_marks.svg"));
    const Engine::Node sheets = oven.ReadSource("arenas/adverts.yaml");
    for (const Engine::Node& sheet : sheets.Entries()) {
        // The key alone decides the layout, so renaming this entry in adverts.yaml would send it
        // to AdvertSheet.
        const auto draw = sheet.Key() == "video_adverts" ? VideoSheet : AdvertSheet;
        draw(sheet, marks).Save(oven.Output(fmt::format("textures/{}.png", sheet.Key())));
    }
}

void BakeCrowd(Oven& oven) {
    CrowdSheet().Save(oven.Output("textures/crowd_sheet.png"));
}

void BakeIce(Oven& oven) {
    IceWear().Save(oven.Output("textures/ice_wear.png"));
}

void BakeEffects(Oven& oven) {
    // Takes whatever lies directly in the folder as an SVG, so nothing else belongs there. A
    // spark.svg would become textures/spark.png, in the same folder as the other recipes'
    // pictures.
    for (const auto& file : std::filesystem::directory_iterator(oven.Source("effects"))) {
        Picture picture = RenderSvgFile(file.path());
        // The margin grows with the picture: 32 for a width of 256.
        picture.BleedColour(picture.Width() / 8);
        picture.Save(oven.Output(fmt::format("textures/{}.png", file.path().stem().string())));
    }
}

constexpr const char* kPictureCode = "tools/bake/picture";
constexpr const char* kThisFile = "tools/bake/arenas/recipes.cpp";

// The paths cover code as well as content; a source that the function starts to read belongs in
// its list too.
const Recipe kModels("arena models",
                     {"tools/bake/arenas", "tools/bake/model", "content/sources/arenas"},
                     &BakeModels);
const Recipe kDressings("arena dressings",
                        {kThisFile, kPictureCode, "content/sources/arenas/arenas.yaml",
                         "content/sources/arenas/dressing.svg"},
                        &BakeDressings);
const Recipe kAdverts("adverts",
                      {kThisFile, kPictureCode, "tools/bake/arenas/advert_sheets.cpp",
                       "content/sources/arenas/adverts.yaml",
                       "content/sources/arenas/advert_marks.svg"},
                      &BakeAdverts);
const Recipe kCrowd("crowd",
                    {kPictureCode, "tools/bake/dice.h", "tools/bake/arenas/crowd_sheet.cpp"},
                    &BakeCrowd);
const Recipe kIce("ice", {kPictureCode, "tools/bake/dice.h", "tools/bake/arenas/ice_sheet.cpp"},
                  &BakeIce);
const Recipe kEffects("effects", {kThisFile, kPictureCode, "content/sources/effects"},
                      &BakeEffects);

}  // namespace
}  // namespace Bake
