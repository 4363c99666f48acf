#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "engine/content/files.h"
#include "engine/platform/folders.h"

namespace Testing {

namespace {

TEST(BackendContentTest, FaultsAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"currencies:\n- {id: Cash}\n- {id: Cash}",
         "a.yaml:3: the currency 'Cash' is defined twice"},
        {"itemGroups:\n- id: G\n  items: [{id: A, price: {Gold: 1}}]",
         "a.yaml:3: there is no currency 'Gold'"},
        {"itemGroups:\n- id: G\n  items: [{id: A, requires: B}]", "a.yaml:3: there is no item 'B'"},
        {"slots:\n- {id: Hat}", "a.yaml:2: there is no item group 'Hat'"},
        {"currencies:\n- {id: Cash, strat: 5}", "a.yaml:2: unknown field 'strat'"},
        {"currencies:\n- {id: Cash, start: -5}", "a.yaml:2: -5 is less than 0"},
        {"keyValues:\n  a: 1\n  a: 2", "a.yaml:3: 'a' is given twice"},
        {"keyValues:\n  a: 1.5", "a.yaml:2: '1.5' is not a whole number"},
    };
    const Engine::ScratchFolder folder;
    for (const auto& [yaml, fault] : cases) {
        Engine::WriteFile(folder.Path() / "a.yaml", std::string_view(yaml));
        EXPECT_THAT(Tolvane::Native::tolvaneSimulation_checkContent(folder.Path().c_str()),
                    testing::HasSubstr(fault));
    }
}

}  // namespace

}  // namespace Testing
