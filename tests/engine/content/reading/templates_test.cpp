/*
 * Writes small YAML assets and templates into a scratch content folder, restarts the application
 * on them and checks what loading, instantiating and content checking make of them. The component
 * and the asset type registered here carry the kinds of field under test: a shared asset, a
 * reference to another component, a list, a checked term and an event. The fixture lays down the
 * base files, and single tests add files that build on these or break a rule.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/asset.h"
#include "engine/content/content_check.h"
#include "engine/content/content_index.h"
#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/core/type_table.h"
#include "engine/math/color.h"
#include "engine/scene/instantiate.h"
#include "support/application_test.h"

namespace TemplateTesting {

using namespace Engine;
using testing::HasSubstr;

struct HornSettings : Asset {
    int blasts = 1;
    Color colour;
};

// Content reaches this component through its registered fields. `sounded` is not registered, so it
// changes only when Sound runs, which lets the tests count calls.
struct Horn : Component {
    void Sound(int times) { sounded += times; }

    std::shared_ptr<HornSettings> settings;
    Ref<Horn> partner;
    std::vector<float> pitches;
    std::string caption;
    Event<int> onPressed;
    int sounded = 0;
};

ENGINE_TYPE(HornSettings, Asset)
    .Field("blasts", &HornSettings::blasts)
    .Field("colour", &HornSettings::colour);
// `caption` is marked as a term, so its text is looked up when content is checked: `No/Such` gives
// an error, not a caption.
ENGINE_TYPE(Horn, Component)
    .Field("settings", &Horn::settings)
    .Field("partner", &Horn::partner)
    .Field("pitches", &Horn::pitches)
    .Field("caption", &Horn::caption, kTerm)
    .Field("onPressed", &Horn::onPressed)
    .Method("Sound", &Horn::Sound);

class TemplatesTest : public Testing::ApplicationTest {
protected:
    TemplatesTest() {
        // The folder has to be set and the files written before Restart, which brings the
        // application up with them.
        options.contentFolders = {scratch.Path() / "content"};
        WriteContent("horns/plain.yaml", R"({type: HornSettings, blasts: 2, colour: "#FF000080"})");
        // The colour is not given here, so it comes from `plain`, while 5 replaces the 2 blasts of
        // the base.
        WriteContent("horns/loud.yaml", "{type: HornSettings, from: plain, blasts: 5}");
        // The three handlers of Small's event cover three kinds of target. Pressed with 3, it
        // passes the 3 to the parent's Horn, calls Small's own Horn with the fixed 10, and
        // switches the sibling Spare off. `exposes` gives Small's pitches a name that templates
        // built on this one can set.
        WriteContent("horns/pair.yaml", R"yaml(
exposes: {pitches: "Small:Horn.pitches"}
components:
  Horn: {settings: loud, partner: ./Small}
children:
  - name: Small
    components:
      Horn: {pitches: [1], onPressed: ["..:Horn.Sound", "Horn.Sound(10)", "../Spare:SetActive(false)"]}
  - name: Spare
)yaml");
        Restart();
    }
};

TEST_F(TemplatesTest, ACopyIsWiredToItselfAndSharesAssets) {
    Horn& first = *Instantiate("pair").GetComponent<Horn>();
    Horn& second = Instantiate(&first);
    // The partner is reached through the copy, so these two lines would change the first object if
    // its references or handlers had been copied without being turned to the new children.
    second.partner->onPressed(3);
    second.partner->pitches.push_back(2);

    EXPECT_EQ(second.sounded, 3);
    EXPECT_EQ(second.partner->sounded, 10);
    EXPECT_FALSE(second.Object().Find("Spare")->IsActiveSelf());
    EXPECT_EQ(first.sounded + first.partner->sounded, 0);
    EXPECT_EQ(first.partner->pitches.size(), 1u);
    EXPECT_EQ(first.settings, second.settings);
    EXPECT_EQ(first.settings->blasts, 5);
    // The alpha digits 80 are hexadecimal for 128, hence 128 / 255.
    EXPECT_EQ(first.settings->colour, (Color{1, 0, 0, 128 / 255.0f}));
}

TEST_F(TemplatesTest, ATemplateChangesOnlyWhatItNames) {
    // `pitches` arrives through the name exposed by the base, Small is matched by name and only
    // moved, and Spare is taken away, which leaves one child of two.
    WriteContent("fancy.yaml", R"(
from: horns/pair
with: {pitches: [4, 5]}
components:
  Horn: {settings: {from: loud, blasts: 9}}
children:
  - {name: Small, position: [0, 2, 0]}
  - {name: Spare, remove: true}
)");
    const Horn& horn = *Instantiate("fancy").GetComponent<Horn>();
    EXPECT_THAT(horn.partner->pitches, testing::ElementsAre(4, 5));
    EXPECT_EQ(horn.partner->Object().Position().y, 2);
    EXPECT_EQ(horn.Object().Children().size(), 1u);
    // Settings written in place make an asset of their own on top of `loud`, so the 9 must not
    // show up in the shared one, which stays at 5.
    EXPECT_EQ(horn.settings->blasts, 9);
    EXPECT_EQ(Resources::Load<HornSettings>("loud")->blasts, 5);
}

TEST_F(TemplatesTest, AnAssetsOrATemplatesFileIsLetGoOnceReadUnlessParsedContentIsKept) {
    for (const bool keeps : {true, false}) {
        options.keepsParsedContent = keeps;
        Restart();
        const auto parsed = [](const char* name) {
            // A weak pointer watches the parsed document without keeping it alive, so whether it
            // has expired shows if anything else still holds it.
            return std::weak_ptr(ContentIndex::Get().Document(*Resources::FindFile(name, ".yaml")));
        };
        const auto asset = parsed("horns/plain"), prototype = parsed("horns/pair");
        const auto plain = Resources::Load<HornSettings>("plain");
        ASSERT_NE(Resources::LoadTemplate("pair"), nullptr);
        EXPECT_EQ(asset.expired(), !keeps) << keeps;
        EXPECT_EQ(prototype.expired(), !keeps) << keeps;
        // Still found, and still a base for another.
        EXPECT_EQ(Resources::Load<HornSettings>("plain"), plain);
        // `loud` needs the colour of `plain`, so building it must work even after the parsed text
        // of its base was let go.
        EXPECT_EQ(Resources::Load<HornSettings>("loud")->colour, plain->colour);
        EXPECT_EQ(Instantiate("pair").GetComponent<Horn>()->settings->blasts, 5);
    }
}

TEST_F(TemplatesTest, ANameReachesOnlyTheIndexAndOnlyItsOwnKind) {
    // The names try a path out of the folder, a leading slash, the tail of a real name, and
    // `pair`, which exists but is a template.
    for (const char* name : {"../content/horns/loud", "/horns/loud", "oud", "", "pair"}) {
        EXPECT_EQ(Resources::Load<HornSettings>(name), nullptr) << name;
    }
}

TEST_F(TemplatesTest, EachFaultGivesOneErrorWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  Horn:\n    pitchs: [1]", "bad.yaml:3: Horn has no field 'pitchs'"},
        {"name: A\ncomponents: {Hron: }", "bad.yaml:2: unknown type 'Hron'"},
        {"name: A\ncomponents: {Horn: {partner: ./Nobody}}",
         "bad.yaml:2: './Nobody' leads to no object"},
        {"components: {Horn: {settings: quiet}}", "bad.yaml:1: there is no HornSettings 'quiet'"},
        {"components: {Horn: {onPressed: Horn.Honk}}", "bad.yaml:1: Horn has no method 'Honk'"},
        {"components: {Horn: {caption: No/Such}}", "bad.yaml:1: unknown term 'No/Such'"},
        {"name: A\nchildren:\n  - from: bad", "bad.yaml:3: 'bad' includes itself"},
        {"type: HornSettings\nfrom: bad", "bad.yaml:2: this asset builds on itself"},
        {"name: A\ncomponents: {Horn: {pitches: [1,", "bad.yaml:2: "},
        {"", "bad.yaml:1: expected a template"},
    };
    for (const auto& [text, error] : cases) {
        WriteContent("bad.yaml", text);
        Restart();
        const ContentReport report = CheckContent();
        // The modules' own steps miss the shipped content here.
        std::vector<std::string> faults = report.Faults();
        std::erase_if(
            faults, [](const std::string& fault) { return fault.find("bad.yaml") == fault.npos; });
        // A single matcher demands exactly one fault, so a follow-up error from the same mistake
        // fails the test too.
        EXPECT_THAT(faults, testing::ElementsAre(HasSubstr(error))) << text;
    }
}

TEST_F(TemplatesTest, AFileWhoseAliasesExpandTooFarIsTheOneNamedByWhatUsesIt) {
    // One text of 2^20 characters used 1000 times would expand to about a billion characters,
    // though the file itself stays little over a million.
    std::string huge =
        fmt::format("type: HornSettings\ntext: &t {}\nmany: [", std::string(1 << 20, 'x'));
    for (int i = 0; i < 1000; ++i) huge += "*t, ";
    WriteContent("horns/huge.yaml", huge + "]");
    WriteContent("bad.yaml", "components: {Horn: {settings: huge}}");
    Restart();
    // A fault that gave no file of its own would be pinned on the one that names it.
    std::vector<std::string> faults = CheckContent().Faults();
    // Faults of both files are kept, so a second one raised against the file that merely uses the
    // huge asset would be noticed.
    std::erase_if(faults, [](const std::string& fault) {
        return fault.find("bad.yaml") == fault.npos && fault.find("huge.yaml") == fault.npos;
    });
    EXPECT_THAT(faults,
                testing::ElementsAre(HasSubstr("huge.yaml:3: aliases expand to more than")));
}

}  // namespace TemplateTesting
