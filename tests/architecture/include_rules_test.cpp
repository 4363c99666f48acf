#include <fstream>
#include <set>

#include "engine/text/regex.h"
#include "support/application_test.h"

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file, header;
};

std::vector<Include> AllIncludes() {
    const fs::path sources = fs::canonical(Testing::TestFile("")).parent_path() / "src";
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

/// The match plays the same without what shows it or steers it, and asks for lights and the like
/// through `MatchPresentation`. The files below still reach into the presentation, the controls or
/// the shell; no other file of the match or the players may, and one that no longer does comes off
/// the list.
TEST(IncludeRules, TheMatchAndThePlayersStayClearOfWhatShowsAndSteersThem) {
    const std::set<std::string> stillReaching = {
        "match/match.cpp",
        "match/match_generator.cpp",
        "match/rink/goal.cpp",
        "match/rink/puck.cpp",
        "match/rink/stadium.cpp",
        "match/stadium_setup.cpp",
        "match/states/ceremony_states.cpp",
        "match/states/faceoff_states.cpp",
        "match/states/goal_states.cpp",
        "match/states/match_state_base.cpp",
        "match/states/match_state_manager.cpp",
        "match/teams/bench.cpp",
        "match/teams/bench_player.cpp",
        "match/teams/team.cpp",
        "match/teams/team_data.cpp",
        "match/teams/team_generator.cpp",
        "players/brain/player_state_base.cpp",
        "players/brain/state_world.h",
        "players/motion/hockey_player_motion.cpp",
        "players/off_puck/off_puck_decisions.cpp",
        "players/on_puck/pass_targets.cpp",
        "players/player.cpp",
        "players/player_enabler.cpp",
    };
    const Engine::Regex game(R"(^(match|players)/)"), outside(R"(^(presentation|controls|shell)/)");
    std::set<std::string> reaching;
    for (const auto& [file, header] : AllIncludes()) {
        if (!game.Matches(file) || !outside.Matches(header)) continue;
        reaching.insert(file);
        EXPECT_TRUE(stillReaching.contains(file)) << file << " includes " << header;
    }
    for (const std::string& file : stillReaching)
        EXPECT_TRUE(reaching.contains(file)) << file << " is clear now: take it off the list";
}

}  // namespace
