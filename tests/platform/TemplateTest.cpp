/*
 * Builds scene objects from JSON templates written into a temporary folder and checks the
 * resulting tree, fields and references. The fixture lays down an atlas and a Prefabs folder, and
 * registers a component that records what it can see on waking. A test then writes a template by
 * name, instantiates it by its resource path and inspects the live objects. The record of wakings
 * is static, so it has to be emptied before each test.
 */
#include <gtest/gtest.h>

#include "FixtureAtlas.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Notes, when it wakes, what it could see of its template.
class Probe : public Component {
public:
    std::string label;
    Image* sibling = nullptr;
    // A function-local static, so the list is shared by all probes and outlives the World; SetUp
    // clears it or one test would read the wakings of another.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    void Awake() override {
        // Finding the child, the sibling reference and the Text together shows that the whole
        // tree, the fields and the other components were in place before this call.
        const bool child = gameObject().Find("Child") != nullptr;
        Seen().push_back(label + (sibling ? " sibling" : " none") + (child ? " child" : "") +
                         (gameObject().GetComponent<Text>() ? " text" : ""));
    }
};

// Member order matters: resources is built from dir's path, so dir has to be constructed first and
// is destroyed after it. TearDown runs before any member goes, so the World is emptied while the
// resources and the folder still exist.
struct TemplateFixture : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::WorldFixtureGuard guard;
    fixture::ScopedResources resources{dir.path()};
    void SetUp() override {
        fixture::WriteAtlas(dir.path());
        std::filesystem::create_directories(dir / "Prefabs");
        Probe::Seen().clear();
        // The reader runs while the template is being built: it copies the label and turns the
        // reference into an Image pointer through the context. Without a "sibling" key it asks
        // with a null Json, and the "off" probe is such a case.
        ComponentRegistry::Register<Probe>("Probe", [](Probe& p, const Json& j, const TemplateContext& ctx) {
            p.label = j.value("label", "");
            p.sibling = ctx.Get<Image>(j.value("sibling", Json()));
        });
    }
    void TearDown() override { World::Reset(); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the next Instantiate reads it. Writing the same name again replaces the file.
        std::ofstream(dir / "Prefabs" / (name + ".json")) << text;
    }
};

TEST_F(TemplateFixture, BuildsTheTreeThenComponentsThenWakesThem) {
    Write(
        "Box",
        R"({"name": "Box", "tag": "Boxes", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
        "anchoredPosition": [0, -20], "sizeDelta": [-40, 100], "localScale": [2, 2, 1], "localEulerAngles": [0, 0, 30]},
      "components": [{"type": "Probe", "label": "box", "sibling": "@Child"}, {"type": "Text", "text": "Hi", "fontSize": 50,
                      "alignment": "LowerRight", "color": "#ff0000"}],
      "children": [{"name": "Child", "components": [{"type": "Image", "sprite": "SpriteAtlas/Fixture#Card", "nativeSize": true,
                                                     "color": [0, 1, 0, 0.5]}]},
                   {"name": "Off", "active": false, "components": [{"type": "Probe", "label": "off"}]}]})");
    SceneObject* box = Template::Instantiate("Prefabs/Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name(), "Box");
    EXPECT_EQ(box->tag(), "Boxes");
    auto& rt = *box->GetComponent<RectTransform>();
    EXPECT_EQ(rt.anchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(rt.sizeDelta(), (Vec2{-40, 100}));
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -20}));
    EXPECT_EQ(rt.localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(rt.localEulerAngles().z, 30);
    auto* text = box->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_EQ(text->alignment, TextAnchor::LowerRight);
    // The six-digit colour gives no alpha, and it comes out as 1.
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    auto* image = box->Find("Child")->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite());
    // Child has no "rect" in its template, so this size comes from the sprite through
    // "nativeSize".
    EXPECT_EQ(image->rectTransform().size(), (Vec2{100, 128}));
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_FALSE(box->Find("Off")->activeSelf());
    // Woken once everything existed with its fields; the inactive child not at all.
    EXPECT_EQ(Probe::Seen(), (std::vector<std::string>{"box sibling child text"}));
    EXPECT_EQ(World::Instance().FindWithTag("Boxes"), box);
}

TEST_F(TemplateFixture, ReferencesResolveWithinTheTemplate) {
    SceneObject* root = Template::Instantiate("Prefabs/FixturePortrait");
    ASSERT_TRUE(root);
    auto* scroll = root->Find("Scroll")->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->content, root->Find("Scroll/Content")->GetComponent<RectTransform>());
    auto* group = root->Find("Toggles")->GetComponent<ToggleGroup>();
    // An assertion that stops the test, because the loop below indexes three toggles.
    ASSERT_EQ(group->toggles().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(group->toggles()[i]->gameObject().name(),
                  "Toggle" + std::to_string(i));  // in document order
    // Index 1 is the second toggle in the document, so being first in the group is not enough to
    // be picked.
    EXPECT_EQ(group->GetFirstActiveToggle(), group->toggles()[1]);
    EXPECT_TRUE(root->GetComponent<Canvas>());
}

TEST_F(TemplateFixture, MissingMalformedAndUnknown) {
    testsupport::LogCapture log;
    EXPECT_EQ(Template::Instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(log.lines.empty());  // a missing template is the caller's to report
    Write("Bad", "{\"name\": ");
    EXPECT_EQ(Template::Instantiate("Prefabs/Bad"), nullptr);
    // The capture covers the whole test, so exactly one error here also means the missing template
    // before it added none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    Write("Odd",
          R"({"name": "Odd", "components": [{"type": "NoSuchThing"}, {"type": "Image"}], "children": [5]})");
    EXPECT_EQ(Template::Instantiate("Prefabs/Odd"), nullptr);  // a child that is no object
    // An unknown component type is logged and passed over: the object is still built and the Image
    // listed after it is still added.
    Write("Unknown", R"({"name": "U", "components": [{"type": "NoSuchThing"}, {"type": "Image"}]})");
    SceneObject* u = Template::Instantiate("Prefabs/Unknown");
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->GetComponent<Image>());
    EXPECT_TRUE(log.Contains("NoSuchThing"));
    // Counted after the object from "Unknown" exists, so the comparison covers only the failed
    // build that follows.
    const size_t before = World::Instance().objectCount();
    EXPECT_EQ(Template::Instantiate("Prefabs/Odd"), nullptr);
    EXPECT_EQ(World::Instance().objectCount(), before);  // nothing half-built is left behind
}

TEST_F(TemplateFixture, ClonesComeFromTheOriginalsNode) {
    Write("Row", R"({"name": "Row", "rect": {"sizeDelta": [300, 50]}, "children": [
        {"name": "Digit", "rect": {"sizeDelta": [40, 50]}, "components": [{"type": "Image", "color": "#00ff00"}]}]})");
    SceneObject* row = Template::Instantiate("Prefabs/Row");
    SceneObject* digit = row->Find("Digit");
    // Row.json gives Digit no anchoredPosition, so finding 15 on the copy shows that the position
    // is taken from the live object, while its colour matches the "#00ff00" of the node.
    RectTransform::Of(*digit).SetAnchoredPosition({15, 0});
    SceneObject* copy = Template::Clone(*digit, row);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), row);
    EXPECT_EQ(copy->name(), "Digit");
    EXPECT_EQ(copy->GetComponent<Image>()->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(RectTransform::Of(*copy).anchoredPosition(), (Vec2{15, 0}));
    EXPECT_EQ(row->childCount(), 2u);
    // Made directly and not by a template, so there is no node to clone from and the result is
    // null.
    SceneObject plain("Plain");
    EXPECT_EQ(Template::Clone(plain), nullptr);
}

}  // namespace
