#include <fmt/format.h>

#include <utility>

#include "bake/figures/clips.h"
#include "bake/figures/figure_model.h"
#include "bake/figures/skin_pictures.h"
#include "bake/model/glb_writer.h"
#include "bake/picture/svg.h"
#include "bake/recipe.h"
#include "engine/content/files.h"

namespace Bake::Figures {
namespace {

constexpr int kKitPatterns = 8;
/// Away kits that keep the club's first colour as their base: white, with it as their accents.
constexpr int kAwayKitNumbers = 100;
/// Away kits of the teams of the database, whose base colour is the white that most of them is.
constexpr int kWhiteAwayKitNumbers = 200;

/// A kit picture is a mask: green stands for the base colour, red for the second, blue for white.
struct Palette {
    std::string_view Body, Accent, Trim;
    /// Large areas that show from above. Away they stay white, or the sides would look alike.
    std::string_view Panel;
};
constexpr Palette kHome{"#00ff00", "#ff0000", "#0000f5", "#ff0000"};
constexpr Palette kAway{"#0000f5", "#00ff00", "#ff0000", "#0000f5"};

/// What stands inside a source drawing's outermost element.
std::string Drawing(const Oven& oven, const std::string& name) {
    const std::string text = Engine::ReadTextFile(oven.Source("figures/" + name + ".svg"));
    const std::size_t start = text.find('>', text.find("<svg")) + 1;
    return text.substr(start, text.rfind("</svg>") - start);
}

Picture Paint(int size, const Palette& palette, const std::string& drawing) {
    const std::string style = fmt::format(
        "<style>.body{{fill:{}}} .accent{{fill:{}}} .trim{{fill:{}}} .panel{{fill:{}}}</style>",
        palette.Body, palette.Accent, palette.Trim, palette.Panel);
    return RenderSvg(SvgDocument(size, size, style + drawing));
}

/// An away kit whose base colour is white, and the team's own colour its second: what the other
/// away kits take from the base, pants and gloves among them, takes the second colour, and the
/// trim takes the base.
Picture WithWhiteBase(Picture painted) {
    painted.Paint([](int, int, Pixel& p) { std::swap(p.r, p.g); });
    return painted;
}

/// The picture of a kit that the shader does not colour.
Picture Dyed(Picture mask, glm::vec3 base, glm::vec3 second) {
    mask.Paint([&](int, int, Pixel& p) { p = {p.g * base + p.r * second + p.b, 1.0f}; });
    return mask;
}

void BakeKits(Oven& oven) {
    constexpr int kAtlas = 1024;
    constexpr int kShirt = 256;
    constexpr glm::vec3 kPracticeBase{0.12f, 0.3f, 0.75f};
    constexpr glm::vec3 kPracticeSecond{1.0f, 0.76f, 0.2f};
    const std::string atlas = Drawing(oven, "kit_atlas");
    const std::string shirt = Drawing(oven, "shirt");
    for (int pattern = 1; pattern <= kKitPatterns; ++pattern) {
        const std::string shapes = Drawing(oven, fmt::format("patterns/{}", pattern));
        for (const auto& [number, palette] : {std::pair(pattern, kHome),
                                              {kAwayKitNumbers + pattern, kAway},
                                              {kWhiteAwayKitNumbers + pattern, kAway}}) {
            const bool whiteBase = number > kWhiteAwayKitNumbers;
            Picture kit = Paint(kAtlas, palette, shapes + atlas);
            if (whiteBase) kit = WithWhiteBase(std::move(kit));
            kit.Save(oven.Output(fmt::format("Kits/kit_{:03}.png", number)));
            Picture flat = Paint(kShirt, palette, shapes + shirt);
            if (whiteBase) flat = WithWhiteBase(std::move(flat));
            flat.BleedColour();
            flat.Save(oven.Output(fmt::format("Kits2D/shirt_{:03}.png", number)));
        }
    }
    Dyed(Paint(kAtlas, kHome, Drawing(oven, "patterns/1") + atlas), kPracticeBase, kPracticeSecond)
        .Save(oven.Output("Kits/practice_001.png"));

    const Picture gear = Paint(kAtlas, kHome, Drawing(oven, "goalie_atlas")).Reduced(2);
    gear.Save(oven.Output("figures/goalie_gear.png"));
    Dyed(gear, kPracticeBase, kPracticeSecond).Save(oven.Output("figures/goalie_gear_plain.png"));

    for (const auto& [source, output] : {std::pair("badge", "Kits2D/badge.png"),
                                         {"digits", "figures/digits.png"},
                                         {"shadow", "figures/shadow_card.png"}}) {
        Picture picture = RenderSvgFile(oven.Source(fmt::format("figures/{}.svg", source)));
        picture.BleedColour();
        picture.Save(oven.Output(output));
    }
}

void BakeSkins(Oven& oven) {
    const Engine::Node faces = oven.ReadSource("figures/faces.yaml");
    for (const auto& group : faces["groups"].Entries()) {
        const SkinPictures skin = PaintSkin(Drawing(oven, "face"), group);
        skin.Colour.Save(oven.Output(fmt::format("figures/skin_{}.png", group.Key())));
        skin.Normals.Save(oven.Output(fmt::format("figures/skin_{}_normals.png", group.Key())));
    }
    int number = 0;
    for (const auto& tone : faces["tones"].Items()) {
        // The shader doubles a tone, so that it can lighten as well as darken.
        const Pixel half(tone[0].Float() / 2, tone[1].Float() / 2, tone[2].Float() / 2, 1.0f);
        Picture(4, 4, half).Save(oven.Output(fmt::format("figures/skin_tone_{}.png", number++)));
    }
}

void BakeModel(Oven& oven) {
    const Engine::Node gear = oven.ReadSource("figures/gear.yaml");
    oven.Write("figures/player_parts.glb",
               EncodeGlb(BuildFigureModel(gear, oven.ReadSource("figures/faces.yaml"))));
    for (const auto& figure : gear["bench"].Entries()) {
        oven.Write(fmt::format("figures/seated_{}.glb", figure.Key()),
                   EncodeGlb(BuildBenchFigure(gear, figure.Key())));
    }
}

void BakeMotion(Oven& oven) {
    oven.Write("figures/skater_clips.glb",
               EncodeGlb(BakeClips(oven.ReadSource("figures/skater_motion.yaml"), Role::Skater)));
    oven.Write("figures/goalie_clips.glb",
               EncodeGlb(BakeClips(oven.ReadSource("figures/goalie_motion.yaml"), Role::Goalie)));
}

const Recipe kKits("kits",
                   {"tools/bake/figures/figure_recipes.cpp", "tools/bake/picture",
                    "content/sources/figures/patterns", "content/sources/figures/kit_atlas.svg",
                    "content/sources/figures/goalie_atlas.svg", "content/sources/figures/shirt.svg",
                    "content/sources/figures/badge.svg", "content/sources/figures/digits.svg",
                    "content/sources/figures/shadow.svg"},
                   &BakeKits);
const Recipe kSkins("skins",
                    {"tools/bake/figures", "tools/bake/picture", "content/sources/figures/face.svg",
                     "content/sources/figures/faces.yaml"},
                    &BakeSkins);
const Recipe kModel("figure-model",
                    {"tools/bake/figures", "tools/bake/model", "content/sources/figures/gear.yaml",
                     "content/sources/figures/faces.yaml"},
                    &BakeModel);
const Recipe kMotion("figure-clips",
                     {"tools/bake/figures", "tools/bake/model",
                      "content/sources/figures/skater_motion.yaml",
                      "content/sources/figures/goalie_motion.yaml"},
                     &BakeMotion);

}  // namespace
}  // namespace Bake::Figures
