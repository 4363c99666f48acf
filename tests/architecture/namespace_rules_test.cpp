/*
 * Checks that declarations stand in the namespace that a table assigns to their folder. The
 * longest matching folder path picks the namespace, and the file's text goes through a small
 * scanner, not a C++ parser. The scanner first removes comments, directives and the contents of
 * literals, so that the remaining braces and semicolons are structural. It then walks the text
 * with a stack of open namespaces and judges what precedes a brace or semicolon as one
 * declaration. Two tests try the scanner and the lookup on fixed cases; the third runs both over
 * the source tree.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/text/regex.h"
#include "support/application_test.h"

namespace {

namespace fs = std::filesystem;

/// Each folder has one namespace, and a sub-folder that is listed has its own. The backend's
/// entry points are declared in `backend/api`, and defined beside the service that each opens up,
/// in files of their own whose names end in `_api`.
struct Folder {
    const char* path;
    const char* space;
    const char* entryPoints = nullptr;  ///< the namespace of the folder's `_api` files
};
// The order is free, since the longest path wins.
constexpr Folder kFolders[] = {
    {"app", "App"},
    {"backend", "Backend", "Tolvane::Native"},
    {"backend/api", "Tolvane::Native"},
    {"club", "Club"},
    {"economy", "Economy"},
    {"online", "Online"},
    {"shell", "Shell"},
    {"shell/quality", "WexmoorPackages::AutoQualitySettings"},
    {"shell/bundles", "WexmoorAssetBundles"},
    {"shell/text", "TextReplacement"},
    {"shell/title_safe", "WexmoorTitleSafe"},
    {"shell/threading", "WexmoorThreading"},
    {"online/rpc", "Cloud::Rpc"},
    {"online/files", "Cloud::Rpc"},
    {"online/recording", "WexmoorPackages::Analytics"},
    {"online/rate_and_share", "WexmoorGames::RateAndShare"},
    {"online_competitions", "WexmoorPackages::RecurringLeaderboardsAndLeagues"},
    {"shell/quality/snorvel", "WexmoorPackages::SnorvelDb"},
    {"match", "HockeyBase"},
    {"players", "HockeyBase"},
    {"presentation", "HockeyBase"},
    {"controls", "WexmoorGameControls"},
    {"controls/input/touch/wexmoor_touch", "WexmoorTouch"},
    {"competitions", "Championship"},
    {"engine", "Engine"},
    {"sdk", "Tolvane"},
};

/// The code of a file without its comments, preprocessor lines and the insides of its literals,
/// which may hold braces and semicolons.
std::string CodeOf(std::string_view text) {
    std::string code;
    // True until a line's first character that is not white space, as a `#` opens a directive only
    // there.
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const char before = i > 0 ? text[i - 1] : '\0';
        if (c == '\n') {
            lineStart = true;
            code += c;
            continue;
        }
        // Skips to the line break that ends the directive, past those continued by a backslash, so
        // that a macro's body is not read as code.
        if (lineStart && c == '#') {
            while (i < text.size() && (text[i] != '\n' || text[i - 1] == '\\')) ++i;
            code += '\n';
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && next == '/') {
            // Stops one short of the line break, so that the next round sees it and sets
            // `lineStart`.
            i = std::min(text.find('\n', i), text.size()) - 1;
        } else if (c == '/' && next == '*') {
            i = std::min(text.find("*/", i + 2), text.size() - 2) + 1;
            code += ' ';
        } else if (c == 'R' && next == '"' && !std::isalnum(static_cast<unsigned char>(before))) {
            // The delimiter between the quote and the parenthesis must come again at the end, so
            // `R"x(})x"` closes at `)x"`.
            const std::size_t open = text.find('(', i);
            const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
            i = std::min(text.find(close, open), text.size()) + close.size() - 1;
            code += "\"\"";
        } else if (c == '\'' && std::isalnum(static_cast<unsigned char>(before)) &&
                   std::isalnum(static_cast<unsigned char>(next))) {
            // A digit separator.
        } else if (c == '"' || c == '\'') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. Only the quotes are kept: `extern "C"` comes out as `extern ""`, which the
            // scan relies on.
            for (++i; i < text.size() && text[i] != c; ++i) i += text[i] == '\\';
            code += c;
            code += c;
        } else {
            code += c;
        }
    }
    return code;
}

// Makes each run of white space one space and trims both ends, so that the patterns need not allow
// for line breaks or indentation.
std::string Squashed(std::string_view text) {
    std::string squashed;
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            squashed += c;
        } else if (!squashed.empty() && squashed.back() != ' ') {
            squashed += ' ';
        }
    }
    if (!squashed.empty() && squashed.back() == ' ') squashed.pop_back();
    return squashed;
}

/// What may stand outside a file's namespace, in another one or at file scope.
bool MayStandOutside(const std::string& head, bool endsInBrace, bool header) {
    static const Engine::Regex specialisation(R"(^template ?< ?>)");
    static const Engine::Regex partial(R"(^template ?<.*> ?(struct|class) \w+(::\w+)+ ?<)");
    static const Engine::Regex forward(
        R"(^(template ?<[^{}]*> ?)?(class|struct|union|enum( class| struct)?) [\w:]+( ?: ?[\w: ]+)?$)");
    static const Engine::Regex alias(R"(^namespace \w+ ?= ?[\w:]+$)");
    static const Engine::Regex usingDeclaration(R"(^using (typename )?[\w:]*::\w+$)");
    static const Engine::Regex usingNamespace(R"(^using namespace [\w:]+$)");
    // These pass with or without a body. An empty head is what a semicolon leaves after a closing
    // brace.
    if (head.empty() || specialisation.Matches(head) || partial.Matches(head)) return true;
    // From here on only declarations without a body can pass: `class B;` does, `class B {` does
    // not.
    if (endsInBrace) return false;
    // A using-directive is refused in a header, where it would affect every file that includes it.
    return forward.Matches(head) || alias.Matches(head) || usingDeclaration.Matches(head) ||
           head.starts_with("static_assert") || (!header && usingNamespace.Matches(head));
}

/// What is found by its name alone, and so stands at file scope: the program's start, and a
/// stand-in for a function of the system's C library. A name given C linkage for any other reason
/// is the same symbol inside a namespace.
bool NeedsGlobalName(std::string_view head) {
    constexpr std::string_view kGlobalNames[] = {"main", "dlclose"};
    // An attribute may hold parentheses, as `[[gnu::visibility("default")]]` does, which would be
    // taken for the parameter list.
    if (const std::size_t attributes = head.rfind("]]"); attributes != head.npos)
        head.remove_prefix(attributes + 2);
    if (head.find('(') == head.npos) return false;
    head = head.substr(0, head.find('('));
    // Walks back to the first character that cannot be part of a name, so that whole names are
    // compared: `int domain(int)` yields `domain`, not `main`.
    const auto start = std::find_if(head.rbegin(), head.rend(), [](char c) {
        return !std::isalnum(static_cast<unsigned char>(c)) && c != '_';
    });
    return std::ranges::find(kGlobalNames, head.substr(head.rend() - start)) !=
           std::end(kGlobalNames);
}

struct Scan {
    bool opens = false;
    /// False for a file that only gathers includes.
    bool declares = false;
    /// The start of each declaration that stands where it should not.
    std::vector<std::string> strays;
};

// Enters namespace and linkage blocks, and skips other braces whole, so members and function
// bodies are not judged.
Scan ScanSource(std::string_view text, std::string_view space, bool header) {
    static const Engine::Regex namespaceHead(R"(^(?:inline )?namespace ?([\w:]*)$)");
    struct Scope {
        std::string path;  ///< the namespace, "A::B"
        bool unnamed = false;
    };
    // The first entry is file scope, with an empty path, and is never popped.
    std::vector<Scope> scopes{{}};
    const auto within = [&](std::string_view path) {
        // The `::` is tested so that `Club::Popups` counts as part of `Club` but `Clubs` does not.
        return path == space || (path.starts_with(space) && path.substr(space.size(), 2) == "::");
    };
    bool strayBefore = false;
    // Returns whether the head is out of place. A head that is allowed still counts as declaring
    // something.
    const auto judge = [&](const std::string& head, bool endsInBrace, Scan& scan) {
        const Scope& scope = scopes.back();
        scan.declares = scan.declares || !head.empty();
        if (scope.unnamed || within(scope.path) || MayStandOutside(head, endsInBrace, header) ||
            (scope.path.empty() && NeedsGlobalName(head)))
            return false;
        // What follows the braces of a stray, as in `ENGINE_ENUM(E).Values({...});`, is its own.
        if (!strayBefore) scan.strays.push_back(head.substr(0, 60));
        return true;
    };
    Scan scan;
    const std::string code = CodeOf(text);
    std::string head;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '{') {
            const std::string squashed = Squashed(head);
            head.clear();
            if (const auto named = namespaceHead.Search(squashed)) {
                const std::string& name = (*named)[1];
                const std::string& outer = scopes.back().path;
                // An unnamed namespace keeps the path around it, and what is nested in it counts
                // as unnamed too.
                scopes.push_back(
                    {name.empty() || outer.empty() ? outer + name : outer + "::" + name,
                     name.empty() || scopes.back().unnamed});
                scan.opens = scan.opens || (!name.empty() && within(scopes.back().path));
            } else if (squashed == R"(extern "")") {
                // A linkage block changes no name: what it holds is judged as if the block were not
                // there.
                scopes.push_back(scopes.back());
            } else {
                strayBefore = judge(squashed, true, scan);
                // Runs to the matching brace and leaves `i` on it, so the text behind it starts a
                // new head.
                for (int depth = 1; depth > 0 && ++i < code.size();)
                    depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
            }
        } else if (c == '}') {
            // Only the ends of namespace and linkage blocks arrive here, since other braces are
            // consumed together with their opening one.
            if (scopes.size() > 1) scopes.pop_back();
            head.clear();
        } else if (c == ';') {
            judge(Squashed(head), false, scan);
            strayBefore = false;
            head.clear();
        } else {
            head += c;
        }
    }
    return scan;
}

TEST(NamespaceRules, TheScanTellsWhatStandsOutsideTheFilesNamespace) {
    struct Case {
        const char* source;
        bool header;
        bool opens;
        std::vector<std::string> strays;
        bool declares = true;
    };
    // Expected strays are spelled as the scan sees them: `1'000` has lost its separator, literals
    // are empty, and a head stops at its brace.
    const Case cases[] = {
        {"namespace Club {\nstruct A {\n    int b;\n};\n}", true, true, {}},
        {"namespace Club::Popups { struct P {}; }", true, true, {}},
        {"struct A {};\nnamespace Club {}", true, true, {"struct A"}},
        {"namespace Clubs { struct A {}; }", true, false, {"struct A"}},
        {"namespace Engine { class B; enum class C : int; }\nnamespace Club { class D; }",
         true,
         true,
         {}},
        {"namespace Engine { struct B {}; }\nnamespace Club {}", true, true, {"struct B"}},
        {"namespace { int Helper() { return 1; } }\nnamespace Club {}", false, true, {}},
        {"template <>\nstruct fmt::formatter<Club::A> : fmt::formatter<int> {};\nnamespace Club {}",
         true,
         true,
         {}},
        {"namespace Club {}\nvoid Club::A::F() {}", false, true, {"void Club::A::F()"}},
        {"namespace Club {}\nint count = 1'000;\nnamespace Club { struct E {}; }",
         false,
         true,
         {"int count = 1000"}},
        {"namespace Club {\nconst char* s = \"}{\";\nconst char* r = R\"x(})x\"; // }\n/* } */\n}",
         true,
         true,
         {}},
        {"#define OPEN {\nusing Club::A;\nnamespace e = Engine;\nnamespace Club {}",
         true,
         true,
         {}},
        {"using namespace Engine;\nnamespace Club {}", false, true, {}},
        {"using namespace Engine;\nnamespace Club {}", true, true, {"using namespace Engine"}},
        {"ENGINE_ENUM(E).Values({\"a\"});\nnamespace Club {}",
         false,
         true,
         {"ENGINE_ENUM(E).Values("}},
        {"#pragma once\n#include \"a.h\"\n#include \"b.h\"\n", true, false, {}, false},
        {"extern \"C\" {\nint Setup();\n}\nextern \"C\" int Close() { return 0; }\nnamespace Club "
         "{}",
         false,
         true,
         {"int Setup()", "extern \"\" int Close()"}},
        {"namespace Club {\nextern \"C\" {\nint Setup();\n}\nextern \"C\" int Close();\n}",
         true,
         true,
         {}},
        {"namespace Club {}\nint main(int count, char** arguments) { return 0; }\n"
         "extern \"C\" [[gnu::visibility(\"default\")]] int dlclose(void*) noexcept { return 0; }\n"
         "extern \"C\" int dlclose2(void*);\nint domain(int);\nint main;",
         false,
         true,
         {"extern \"\" int dlclose2(void*)", "int domain(int)", "int main"}},
        {"namespace Club { int main(); }\nnamespace Engine { int main(); }",
         true,
         true,
         {"int main()"}},
        {"namespace Engine {\nextern \"C\" {\nint Setup();\n}\n}\nnamespace Club {}",
         true,
         true,
         {"int Setup()"}},
    };
    for (const Case& test : cases) {
        const Scan scan = ScanSource(test.source, "Club", test.header);
        EXPECT_EQ(scan.opens, test.opens) << test.source;
        EXPECT_EQ(scan.strays, test.strays) << test.source;
        EXPECT_EQ(scan.declares, test.declares) << test.source;
    }
}

const Folder* FolderOf(const std::string& file) {
    const Folder* found = nullptr;
    for (const Folder& folder : kFolders) {
        // The slash keeps `online` from claiming the files of `online_competitions`. Of several
        // matches the longest wins: `shell/quality/snorvel/snorvel_db.h` belongs to
        // `shell/quality/snorvel`, not to `shell`.
        const std::string path = std::string(folder.path) + "/";
        if (file.starts_with(path) && (!found || path.size() > std::strlen(found->path) + 1))
            found = &folder;
    }
    return found;
}

/// The namespace that a file's declarations belong in.
const char* SpaceOf(const Folder& folder, const fs::path& file) {
    // The suffix decides, not the mere presence of the word: `store_api.cpp` counts,
    // `api_keys.cpp` does not.
    return folder.entryPoints && file.stem().string().ends_with("_api") ? folder.entryPoints
                                                                        : folder.space;
}

TEST(NamespaceRules, AFileBelongsToItsNearestListedFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"shell/menus/menu_navigation.cpp", "Shell"},
        {"shell/quality/snorvel/snorvel_db.h", "WexmoorPackages::SnorvelDb"},
        {"app/main.cpp", "App"},
        {"backend/economy/ledger.cpp", "Backend"},
        {"backend/economy/store_api.cpp", "Tolvane::Native"},
        {"backend/core/handle_api.h", "Tolvane::Native"},
        {"backend/core/api_keys.cpp", "Backend"},
        {"backend/api/store.h", "Tolvane::Native"},
    };
    for (const auto& [file, space] : cases) {
        const Folder* folder = FolderOf(file);
        ASSERT_NE(folder, nullptr) << file;
        EXPECT_STREQ(SpaceOf(*folder, file), space) << file;
    }
}

/// Every declaration of a file lives in its folder's namespace, bar the file's own helpers in an
/// unnamed one, forward declarations, specialisations of others' templates, aliases, and the few
/// names that the system finds at file scope.
TEST(NamespaceRules, EachFolderDefinesItsNamesInItsOwnNamespace) {
    const fs::path sources = fs::canonical(Testing::TestFile("")).parent_path() / "src";
    // Pointers into `kFolders`, so that its entries can be looked up by address at the end.
    std::set<const Folder*> seen;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string file = entry.path().lexically_relative(sources).string();
        const std::string extension = entry.path().extension().string();
        const Folder* folder = FolderOf(file);
        // Files skipped here do not count as sources of their folder either.
        if (!folder || (extension != ".h" && extension != ".cpp")) continue;
        seen.insert(folder);
        std::ifstream stream(entry.path());
        std::stringstream text;
        text << stream.rdbuf();
        const char* space = SpaceOf(*folder, entry.path());
        const Scan scan = ScanSource(text.str(), space, extension == ".h");
        EXPECT_TRUE(scan.opens || !scan.declares) << file << " does not open namespace " << space;
        for (const std::string& stray : scan.strays)
            ADD_FAILURE() << file << ": '" << stray << "' is outside namespace " << space;
    }
    // Catches an entry whose folder was emptied or renamed. A parent folder needs a source that no
    // nested entry claims.
    for (const Folder& folder : kFolders)
        EXPECT_TRUE(seen.contains(&folder)) << "src/" << folder.path << " holds no sources";
}

}  // namespace
