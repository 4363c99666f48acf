#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "club/franchise.h"
#include "engine/content/files.h"
#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_format.h"
#include "engine/text/strings.h"
#include "sdk/core/data_object_manager.h"
#include "shell/settings/camera_follow_type.h"
#include "support/application_test.h"

using Club::Franchise;
using WexmoorGameControls::TutorialEvents;

namespace {

using namespace Engine;
using Tolvane::Cloud::CloudSaveData::DataObjectManager;

bool IsSaved(const FieldInfo& field) {
    return !(field.flags & kNotSaved) && field.type->kind != TypeKind::Event &&
           field.type->kind != TypeKind::Ref;
}

/// Every class and enumeration that a save can hold: the save classes, what their saved fields
/// hold, and every class derived from one of those, since a pointer may hold it.
std::set<const TypeInfo*> SavedTypes() {
    std::set<const TypeInfo*> found;
    std::vector<const TypeInfo*> waiting = DataObjectManager::SaveClasses();
    while (!waiting.empty()) {
        const TypeInfo* type = waiting.back();
        waiting.pop_back();
        if (!type || !found.insert(type).second) continue;
        waiting.insert(waiting.end(), {type->element, type->key, type->base});
        for (const FieldInfo& field : type->fields) {
            if (IsSaved(field)) waiting.push_back(field.type);
        }
        if (type->kind != TypeKind::Class) continue;
        for (const TypeInfo* other : AllTypes()) {
            if (other->DerivesFrom(*type)) waiting.push_back(other);
        }
    }
    std::erase_if(found, [](const TypeInfo* type) {
        return type->kind != TypeKind::Class && type->kind != TypeKind::Enum;
    });
    return found;
}

/// A class's saved members, or an enumeration's "name=value" pairs: saves hold its numbers.
std::vector<std::string> MemberNames(const TypeInfo& type) {
    std::vector<std::string> names;
    if (type.kind == TypeKind::Enum) {
        for (const Enumerator& enumerator : type.enumerators) {
            names.push_back(fmt::format("{}={}", enumerator.name, enumerator.value));
        }
        return names;
    }
    if (type.kind != TypeKind::Class || !type.create) return names;
    const std::shared_ptr<void> object = type.create();
    for (const Nrbf::Member& member : Nrbf::MembersOf({object.get(), &type})) {
        names.push_back(member.name);
        names.insert(names.end(), member.formerNames.begin(), member.formerNames.end());
    }
    return names;
}

/// Every name that a namespace of the game's code, or of its tests, goes by: "Cloud::Rpc" gives
/// "Cloud" and "Rpc".
std::set<std::string, std::less<>> NamespaceNames() {
    std::set<std::string, std::less<>> names;
    const std::filesystem::path tests = std::filesystem::canonical(Testing::TestFile(""));
    const auto isNamePart = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
    };
    for (const auto& folder : {tests.parent_path() / "src", tests})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            constexpr std::string_view kKeyword = "namespace ";
            for (std::size_t at = text.find(kKeyword); at != std::string::npos;
                 at = text.find(kKeyword, at + 1)) {
                std::size_t end = at + kKeyword.size();
                while (end < text.size() && isNamePart(text[end])) ++end;
                const std::string name =
                    text.substr(at + kKeyword.size(), end - at - kKeyword.size());
                while (end < text.size() && text[end] == ' ') ++end;
                // Not an alias, nor a using-directive.
                if (name.empty() || end == text.size() || text[end] != '{') continue;
                for (const std::string& part : Split(name, ':'))
                    if (!part.empty()) names.insert(part);
            }
        }
    return names;
}

/// "Namespace.Outer+Inner`1[[Item]]" as "Namespace.Outer+Inner".
std::string PlainName(const std::string& stored) {
    return stored.substr(0, std::min(stored.find('`'), stored.find('[')));
}

TEST(SavesTest, ThereAreSaveClassesAndEveryNestedTypeIsStoredWithAPlus) {
    const std::set<const TypeInfo*> saved = SavedTypes();
    EXPECT_GT(saved.size(), 20u);
    EXPECT_TRUE(saved.contains(&TypeOf<Franchise::SaveData>()));
    EXPECT_EQ(TypeOf<Shell::CameraFollowType>().storedName, "HockeyBase.MatchPresenter+FollowType");
    const auto spaces = NamespaceNames();
    for (const TypeInfo* type : saved) {
        if (!type->storedLibrary.empty()) continue;
        const std::string name = PlainName(type->storedName);
        // Each scope that ends in a dot must be a namespace, not a class: neither one of ours
        // with a table nor one without, such as a mode that only its nested types are stored of.
        for (std::size_t start = 0, dot = name.find('.'); dot != std::string::npos;
             start = dot + 1, dot = name.find('.', start)) {
            const std::string scope =
                ReplaceAll(ReplaceAll(name.substr(0, dot), ".", "::"), "+", "::");
            EXPECT_EQ(FindType(scope), nullptr)
                << type->storedName << ": a class, " << scope << ", is stored as a namespace";
            EXPECT_TRUE(spaces.contains(name.substr(start, dot - start)))
                << type->storedName << ": " << scope << " is stored as a namespace, and is none";
        }
    }
}

/// tests/shell/saves/names.txt lists saved classes with their members, and saved enumerations with
/// their numbers, one type a line. A class or member that is no longer saved under its listed name
/// would leave older saves unread: a rename needs `FormerlyStoredAs` or `FormerlyNamed`. New ones
/// may be added to the list. An enumeration is saved as a number, so every one is listed, and any
/// change to its names or numbers fails: an enumerator put in the middle would turn every saved
/// value after it into the next one. With SAVED_NAMES set to a file, the test writes the whole list
/// there instead.
TEST(SavesTest, EveryListedClassAndMemberIsStillSavedUnderItsName) {
    std::map<std::string, std::vector<std::string>> current;
    std::set<std::string> enumerations;
    for (const TypeInfo* type : SavedTypes()) {
        if (type->kind == TypeKind::Enum) enumerations.insert(type->storedName);
        const std::vector<std::string> members = MemberNames(*type);
        current[type->storedName] = members;
        for (const std::string& former : type->formerStoredNames) current[former] = members;
    }
    if (const char* out = std::getenv("SAVED_NAMES")) {
        std::ofstream file(out);
        for (const TypeInfo* type : SavedTypes()) {
            file << type->storedName;
            for (const std::string& member : MemberNames(*type)) file << ' ' << member;
            file << '\n';
        }
        return;
    }
    std::ifstream list(Testing::TestFile("shell/saves/names.txt"));
    ASSERT_TRUE(list);
    int classes = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string name;
        words >> name;
        ++classes;
        const auto found = current.find(name);
        if (found == current.end()) {
            ADD_FAILURE() << name << " is no longer saved under that name";
            continue;
        }
        std::vector<std::string> listed;
        for (std::string member; words >> member;) listed.push_back(member);
        if (enumerations.erase(name)) {
            EXPECT_THAT(found->second, testing::UnorderedElementsAreArray(listed))
                << name << " is saved as a number, and its numbers have changed";
            continue;
        }
        for (const std::string& member : listed) {
            EXPECT_THAT(found->second, testing::Contains(member))
                << name << " no longer saves " << member;
        }
    }
    EXPECT_GT(classes, 20);
    EXPECT_THAT(enumerations, testing::IsEmpty()) << "saved enumerations missing from the list";
}

class StoredSaveTest : public Testing::ApplicationTest {};

/// The club as this version saved it after the tutorial and one match, in saves/.
TEST_F(StoredSaveTest, ASaveOfThisVersionStillLoads) {
    const auto club = FromNrbf<Franchise::SaveData>(
        ReadBinaryFile(Testing::TestFile("shell/saves/franchise.bin")));
    EXPECT_EQ(club->TeamInfo.TeamName, std::optional<std::string>("Aurora Falls Elks"));
    EXPECT_EQ(club->Squad.size(), 22u);
    EXPECT_EQ(club->Squad.front()->Position, HockeyBase::PlayerPosition::Goalie);
    EXPECT_FALSE(club->Squad.back()->LastName.empty());
    EXPECT_TRUE(club->Tutorials.HasEventFired(TutorialEvents::kMatchPlayed));
}

}  // namespace
