#include <fstream>
#include <map>

#include "engine/text/regex.h"
#include "support/application_test.h"

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file, header;
};

/// Every include of the files under `folder` of the project, named from that folder.
std::vector<Include> AllIncludes(std::string_view folder = "src") {
    const fs::path sources = fs::canonical(Testing::TestFile("")).parent_path() / folder;
    const Engine::Regex directive(R"(^#include ["<](.+)[">])");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        std::ifstream file(entry.is_regular_file() ? entry.path() : fs::path());
        for (std::string line; std::getline(file, line);) {
            if (const auto match = directive.Search(line)) {
                includes.push_back(
                    {entry.path().lexically_relative(sources).string(), (*match)[1]});
            }
        }
    }
    return includes;
}

TEST(IncludeRules, HoldForEverySourceFile) {
    struct Rule {
        const char* headers;
        const char* onlyIn;
    };
    const Rule rules[] = {
        {R"(^(\.\.|bake|lab|support|fixtures)/)", "^$"},
        {"^app/", "^app/"},
        {"^(match|players|controls|presentation|shell|online|club|economy|competitions|online_"
         "competitions)/",
         "^(app|match|players|controls|presentation|shell|online|club|economy|competitions|online_"
         "competitions)/"},
        {"^sdk/",
         "^(app|sdk|match|players|controls|presentation|shell|online|club|economy|competitions|"
         "online_competitions)/"},
        {"^engine/", "^[^b]"},
        {"^backend/api/", "^(backend|sdk)/"},
        {"^backend/([^a]|a[^p])", "^backend/"},
        {"^SDL", R"(^engine/platform/.*\.cpp$)"},
        {"^(GLES3|EGL)/", "^engine/(render|platform)/"},
        {"^(bt|Bullet|LinearMath)", "^engine/physics/"},
        {"^AL/", "^engine/audio/"},
        {"^(ft2build|freetype/)", R"(^engine/ui/.*\.cpp$)"},
        {"^(unicode|re2)/", R"(^(engine/text/.*\.cpp$|backend/))"},
        {"^(tiny_gltf|png|jpeglib|yaml-cpp/)", R"(^(engine/content/.*\.cpp$|backend/))"},
        {"^nlohmann/", R"(^(engine/serial/.*\.cpp$|backend/))"},
        {"^sqlite3", "^backend/"},
    };
    const std::vector<Include> includes = AllIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Rule& rule : rules) {
        const Engine::Regex headers(rule.headers), allowed(rule.onlyIn);
        for (const auto& [file, header] : includes) {
            EXPECT_TRUE(!headers.Matches(header) || allowed.Matches(file))
                << file << " includes " << header;
        }
    }
}

/// The match plays the same without what shows it or steers it, and without the menus and services
/// around it: it asks for lights, cinematics and the like through `MatchPresentation`, the user's
/// side asks for its controls through `UserControls`, and the players tell of their failures
/// through `FailureReports`. A header counts for every file that reaches it, however many includes
/// away.
TEST(IncludeRules, TheMatchAndThePlayersStayClearOfWhatShowsAndSteersThem) {
    const Engine::Regex game(R"(^(match|players)/)");
    const Engine::Regex outside(
        "^(presentation|controls|shell|club|economy|competitions|online|online_competitions|app)/");
    std::map<std::string, std::vector<std::string>> headersOf;
    for (const auto& [file, header] : AllIncludes()) headersOf[file].push_back(header);
    for (const auto& [start, _] : headersOf) {
        if (!game.Matches(start)) continue;
        // Each header reached, with the one that included it.
        std::map<std::string, std::string> reachedFrom{{start, ""}};
        std::vector<std::string> pending{start};
        while (!pending.empty()) {
            const std::string file = pending.back();
            pending.pop_back();
            const auto headers = headersOf.find(file);
            if (headers == headersOf.end()) continue;
            for (const std::string& header : headers->second) {
                if (!reachedFrom.emplace(header, file).second) continue;
                if (!outside.Matches(header)) {
                    pending.push_back(header);
                    continue;
                }
                std::string road = header;
                for (std::string at = file; !at.empty(); at = reachedFrom[at])
                    road = at + " > " + road;
                ADD_FAILURE() << road;
            }
        }
    }
}

/// The game's folders above the match, lowest first. A folder includes only itself and those
/// below it; where a lower one must reach a higher one, it asks through an interface or an event
/// that the higher one answers. The baker, which runs while the game is built, reaches no higher
/// than the shell; the lab, like `app`, may include anything.
constexpr const char* kStoreys[] = {
    "match|players",       "shell", "online",  "controls",
    "presentation",        "club",  "economy", "competitions",
    "online_competitions", "app",
};

int StoreyOf(const std::string& folder) {
    for (int storey = 0; storey < int(std::size(kStoreys)); ++storey) {
        const Engine::Regex names(std::string("^(") + kStoreys[storey] + ")$");
        if (names.Matches(folder)) return storey;
    }
    return -1;
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

TEST(IncludeRules, EachGameFolderIncludesOnlyTheFoldersBelowIt) {
    for (const auto& [file, header] : AllIncludes()) {
        const int from = StoreyOf(FolderOf(file)), to = StoreyOf(FolderOf(header));
        EXPECT_TRUE(from < 0 || to <= from)
            << file << " includes " << header << ", a storey above its own";
    }
    const int bakerReach = StoreyOf("shell");
    for (const auto& [file, header] : AllIncludes("tools/bake"))
        EXPECT_LE(StoreyOf(FolderOf(header)), bakerReach)
            << "tools/bake/" << file << " includes " << header << ", above the shell";
}

}  // namespace
