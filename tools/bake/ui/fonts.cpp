// Copies the system's fonts beside the other baked content, so that the game needs none installed.

#include "bake/recipe.h"
#include "engine/content/files.h"

namespace Bake {
namespace {

void CopyFonts(Oven& oven) {
    const Engine::Node fonts = oven.ReadSource("fonts.yaml");
    for (const Engine::Node& font : fonts.Entries()) {
        oven.Write("fonts/" + font.Key() + ".font", Engine::ReadBinaryFile(font.Text()));
    }
}

const Recipe kFonts("fonts", {"tools/bake/ui/fonts.cpp", "content/sources/fonts.yaml"}, &CopyFonts);

}  // namespace
}  // namespace Bake
