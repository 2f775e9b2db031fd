/*
 * Writes a small JSON template, instantiates it and compares which references of a component were
 * bound and what was logged about the rest. ReadProbe is registered as the reader of the type
 * RefsProbe, so it runs while the template is being built. The table kCases holds the JSON fields,
 * the expected end of the warning and the expected bindings; one test loops over it and calls
 * Build for each entry. The cases share one template path, so the caches have to be emptied
 * between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/TemplateRefs.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Text.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Tervalo;

namespace {

// A screen's component with one field of each kind the screens use.
class RefsProbe : public platform::Component {
public:
    platform::Handle<platform::Text> label;
    platform::SceneObject* icon = nullptr;
    std::vector<platform::Handle<platform::Text>> labels;
    std::vector<platform::Text*> shown;
};

// The label is read without flags, so leaving its key out gives a warning. Optional silences just
// that one situation: a key that is present and leads nowhere still warns. DropMissing decides
// what a list does with such an entry, leaving it out instead of keeping an empty place.
void ReadProbe(RefsProbe& c, const platform::Json& j, const platform::TemplateContext& ctx) {
    const TemplateRefs::Fields f(j, ctx);
    f.Comp("label", c.label);
    f.Obj("icon", c.icon, TemplateRefs::Optional);
    f.Comps("labels", c.labels, TemplateRefs::Optional);
    f.Comps("shown", c.shown, TemplateRefs::Optional | TemplateRefs::DropMissing);
}

// The defaults stand for nothing bound, so {} is the full expectation of a case where no reference
// is found. For labels the position of each entry counts, for shown just the number that remain.
struct Bound {
    bool label = false;
    bool icon = false;
    std::vector<bool> labels;
    size_t shown = 0;
};

struct Case {
    const char* name;
    const char* fields;   // the probe's entry in the template, less its type
    const char* warning;  // what the one warning line ends with; nullptr: no warning
    Bound bound;
};

// The common front of the expected warnings, to which a case adds its own end. The log line is
// compared by its ending, so text before this part does not matter.
const char* const kHead = R"(Template "Prefabs/RefsProbe", type RefsProbe, key )";

// With the list ["@Gone", "@Label"], labels ends up as {false, true} and keeps two places, while
// shown shrinks to one entry. In both the warning names the index of the entry in the template,
// here 0. A null is an explicit choice of none and stays silent even for label, unlike a key that
// is not there.
const Case kCases[] = {
    {"every reference binds",
     R"("label": "@Label", "icon": "@Icon", "labels": ["@Label"], "shown": ["@Label"])",
     nullptr,
     {true, true, {true}, 1}},
    {"a misspelled key",
     R"("lable": "@Label")",
     R"("label": the reference finds nothing (the template does not set it))",
     {}},
    {"a null is the template's none", R"("label": null)", nullptr, {}},
    {"an optional key left out", R"("label": "@Label")", nullptr, {true, false, {}, 0}},
    {"an optional key that is there still warns",
     R"("label": "@Label", "icon": "@Gone")",
     R"("icon": the reference finds nothing (no object at "@Gone"))",
     {true, false, {}, 0}},
    {"a path to no object",
     R"("label": "@Lable")",
     R"("label": the reference finds nothing (no object at "@Lable"))",
     {}},
    {"an object without the component",
     R"("label": "@Icon")",
     R"("label": the reference finds nothing (the object "@Icon" lacks the component))",
     {}},
    {"a value that is no path",
     R"("label": 3)",
     R"("label": the reference finds nothing (the value is no path))",
     {}},
    {"a list entry finds nothing and keeps its place",
     R"("label": "@Label", "labels": ["@Gone", "@Label"])",
     R"("labels[0]": the reference finds nothing (no object at "@Gone"))",
     {true, false, {false, true}, 0}},
    {"a dropping list leaves the entry out",
     R"("label": "@Label", "shown": ["@Gone", "@Label"])",
     R"("shown[0]": the reference finds nothing (no object at "@Gone"))",
     {true, false, {}, 1}},
};

class TemplateRefsTest : public ::testing::Test {
protected:
    // The present roots are saved before they are replaced, so TearDown can put back whatever was
    // set. The caches are emptied as well, as they could hold templates read from the earlier
    // roots.
    void SetUp() override {
        roots = platform::Resources::Roots();
        platform::Resources::SetRoots({dir.path()});
        platform::Template::ClearCache();
        platform::ComponentRegistry::Register<RefsProbe>("RefsProbe", ReadProbe);
        std::filesystem::create_directories(dir / "Prefabs");
    }
    void TearDown() override {
        platform::Resources::ClearCache();
        platform::Template::ClearCache();
        platform::Resources::SetRoots(roots);
    }
    // A panel with a text child and a bare child, its probe reading the given fields.
    RefsProbe* Build(const std::string& fields) {
        // Every call writes the same file name, so a cached copy would hand a case the template of
        // the one before it.
        platform::Resources::ClearCache();
        platform::Template::ClearCache();
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before Instantiate reads it.
        std::ofstream(dir / "Prefabs" / "RefsProbe.json")
            << R"({"name": "Panel", "components": [{"type": "RefsProbe", )" << fields << R"(}],
                  "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Icon"}]})";
        platform::SceneObject* panel = platform::Template::Instantiate("Prefabs/RefsProbe");
        return panel ? panel->GetComponent<RefsProbe>() : nullptr;
    }
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard world;
    // The resource roots as they were before the test, filled in SetUp and used again in TearDown.
    std::vector<std::filesystem::path> roots;
};

TEST_F(TemplateRefsTest, AReferenceThatFindsNothingWarnsOnceNamingTemplateTypeAndKey) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the warnings of one case out of the count of the next.
        testsupport::LogCapture log;
        RefsProbe* probe = Build(c.fields);
        ASSERT_TRUE(probe);

        std::vector<std::string> warnings;
        for (const auto& line : log.lines)
            if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
        if (!c.warning) {
            // The message after the check is evaluated just when the check fails. The list then
            // has at least one entry, so front() is valid.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            // An ASSERT leaves the test here, which protects the access to warnings[0] below when
            // nothing was logged.
            ASSERT_EQ(warnings.size(), 1u);
            const std::string expected = std::string(kHead) + c.warning;
            EXPECT_TRUE(warnings[0].ends_with(expected)) << warnings[0] << "\nexpected the end: " << expected;
        }

        EXPECT_EQ(probe->label.get() != nullptr, c.bound.label);
        EXPECT_EQ(probe->icon != nullptr, c.bound.icon);
        // The handles are turned into a list of bound or not, so one comparison covers both the
        // length and the order.
        std::vector<bool> labels;
        for (const auto& l : probe->labels) labels.push_back(l.get() != nullptr);
        EXPECT_EQ(labels, c.bound.labels);
        EXPECT_EQ(probe->shown.size(), c.bound.shown);
    }
}

}  // namespace
