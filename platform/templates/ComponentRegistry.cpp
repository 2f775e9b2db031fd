/*
 * Maps the type names used in templates to factories and field readers, and converts JSON values
 * into the platform's vectors, rectangles, colours and sprites. Template.cpp looks up an entry by
 * name, creates the component, and later passes its JSON fields to the entry's reader together
 * with a TemplateContext that resolves references from the tree's root. Readers run after all
 * components of the tree exist, so they may point at one another in either direction. Most fields
 * are optional: an absent key leaves what the component's constructor set. The table is one
 * process-wide map filled through Register.
 */
#include "platform/templates/ComponentRegistry.h"

#include <map>

#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {
namespace {
// The map is created on first use, so registering from another file's static initialiser works
// whatever the initialisation order. std::less<> allows lookup by string_view without building a
// string.
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;
    return entries;
}

// Conversion happens before the assignment, so when it throws, out still holds its earlier value.
// The exception stops here and the reader goes on with its next field.
template <class T>
void Set(const Json& j, const char* key, T& out) {
    if (!j.contains(key)) return;
    try {
        out = j.at(key).get<T>();
    } catch (const std::exception&) {
    }
}

// An enumeration by the names in order.
template <class E, size_t N>
void SetEnum(const Json& j, const char* key, E& out, const char* const (&names)[N]) {
    if (!j.contains(key) || !j.at(key).is_string()) return;
    const std::string v = j.at(key);
    // The position in names is cast straight to the enumeration, so the list must follow the
    // enumerators' values from zero without gaps. With {"Simple", "Sliced", "Filled"}, "Filled"
    // gives 2. An unknown name matches nothing and leaves out unchanged.
    for (size_t i = 0; i < N; ++i)
        if (v == names[i]) out = static_cast<E>(i);
}

// Row by row, three to a row: the index is row * 3 + column, so "MiddleRight" is 1 * 3 + 2 = 5.
// Text alignment and the layout groups' childAlignment share this list, so their enumerations must
// all keep this order.
const char* const kAnchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

// Called first by the readers of drawable components. A colour that is present but neither a
// string nor an array of at least three turns white, ToColor's default, instead of keeping the
// component's own colour.
void ReadGraphic(Graphic& g, const Json& j) {
    if (j.contains("color")) g.color = TemplateContext::ToColor(j["color"]);
    Set(j, "raycastTarget", g.raycastTarget);
}

// A targetGraphic that is named but cannot be resolved sets the pointer to null; leaving the key
// out keeps the current one.
void ReadSelectable(Selectable& s, const Json& j, const TemplateContext& ctx) {
    Set(j, "interactable", s.interactable);
    if (j.contains("targetGraphic")) s.targetGraphic = ctx.Get<Graphic>(j["targetGraphic"]);
}

// The four numbers fill Padding in the order its members are declared, so reordering that struct
// would change what existing templates mean. An array of another length is ignored as a whole.
void ReadPadding(Padding& p, const Json& j) {
    if (!j.contains("padding") || !j["padding"].is_array() || j["padding"].size() != 4) return;
    p = {j["padding"][0].get<float>(), j["padding"][1].get<float>(), j["padding"][2].get<float>(),
         j["padding"][3].get<float>()};
}

// Shared by the horizontal and the vertical group. Spacing is a single number here, while the grid
// reads a pair under the same key.
void ReadRowOrColumn(HorizontalOrVerticalLayoutGroup& g, const Json& j) {
    ReadPadding(g.padding, j);
    Set(j, "spacing", g.spacing);
    SetEnum(j, "childAlignment", g.childAlignment, kAnchors);
    Set(j, "childControlWidth", g.childControlWidth);
    Set(j, "childControlHeight", g.childControlHeight);
    Set(j, "childForceExpandWidth", g.childForceExpandWidth);
    Set(j, "childForceExpandHeight", g.childForceExpandHeight);
    Set(j, "reverseArrangement", g.reverseArrangement);
}
}  // namespace

// The view points into the JSON string, so no copy is made and ref must outlive the call.
// "@Panel/Content" becomes "Panel/Content" and is searched from the root; "@" leaves nothing and
// gives the root itself. Anything but a string gives null.
SceneObject* TemplateContext::Object(const Json& ref) const {
    if (!ref.is_string()) return nullptr;
    std::string_view p = ref.get_ref<const std::string&>();
    if (!p.empty() && p.front() == '@') p.remove_prefix(1);
    return p.empty() ? &root_ : root_.Find(p);
}

// The pair is taken whole or not at all: [3, "x"] gives the fallback, not a 3 with a default
// beside it. Elements after the second are ignored.
Vec2 TemplateContext::ToVec2(const Json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// Two numbers are enough. A missing or non-numeric third becomes 0 and is not taken from the
// fallback: [1, 2] with a fallback of (5, 5, 5) gives (1, 2, 0).
Vec3 TemplateContext::ToVec3(const Json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(),
            j.size() > 2 && j[2].is_number() ? j[2].get<float>() : 0.0f};
}

// Requires exactly four elements, checked before any is converted, so a single bad one rejects the
// whole rectangle.
Rect TemplateContext::ToRect(const Json& j, Rect fallback) {
    if (!j.is_array() || j.size() != 4) return fallback;
    for (const Json& v : j)
        if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

// The fallback serves only values that are neither a string nor an array of three or more; strings
// go to Color::FromHex. Without a fourth number alpha is 1, so [1, 0.5, 0] is opaque.
Color TemplateContext::ToColor(const Json& j, Color fallback) {
    if (j.is_string()) return Color::FromHex(j.get_ref<const std::string&>().c_str());
    if (j.is_array() && j.size() >= 3) {
        Color c{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1};
        if (j.size() > 3) c.a = j[3].get<float>();
        return c;
    }
    return fallback;
}

// Splits at the first '#': "SpriteAtlas/Icons#star" loads the atlas "SpriteAtlas/Icons" and asks
// it for "star". A null result is possible, so callers must accept it.
std::shared_ptr<Sprite> TemplateContext::ToSprite(const Json& j) {
    if (!j.is_string()) return nullptr;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty()) return nullptr;
    if (auto hash = s.find('#'); hash != std::string::npos) {
        auto atlas = SpriteAtlas::Load(s.substr(0, hash));
        return atlas ? atlas->GetSprite(s.substr(hash + 1)) : nullptr;
    }
    return Sprite::Load(s);
}

// Assigning through operator[] overwrites an existing entry in place, so pointers handed out
// earlier by Find then see the new functions.
void ComponentRegistry::Register(std::string name, Factory create, Reader read) {
    Entries()[std::move(name)] = {std::move(create), std::move(read)};
}

// Null for an unknown name. The pointer goes to a map node, which later insertions don't move, and
// nothing here erases entries, so Build can keep it while it creates further components.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

// Build calls this for each tree, so the flag makes repeats cheap. It also settles precedence: a
// custom type registered under one of these names before the first call is replaced here, while
// one registered afterwards wins.
void ComponentRegistry::RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Register<Image>("Image", [](Image& c, const Json& j, const TemplateContext&) {
        ReadGraphic(c, j);
        if (j.contains("sprite")) c.SetSprite(TemplateContext::ToSprite(j["sprite"]));
        const char* const types[] = {"Simple", "Sliced", "Filled"};
        SetEnum(j, "imageType", c.type, types);
        const char* const methods[] = {"Horizontal", "Vertical", "Radial360"};
        SetEnum(j, "fillMethod", c.fillMethod, methods);
        Set(j, "fillOrigin", c.fillOrigin);
        Set(j, "fillClockwise", c.fillClockwise);
        Set(j, "preserveAspect", c.preserveAspect);
        if (j.contains("fillAmount") && j["fillAmount"].is_number())
            c.SetFillAmount(j["fillAmount"].get<float>());
        // A request rather than a stored field. It comes last so that the sprite from the template
        // is already assigned when the size is taken.
        if (j.value("nativeSize", false)) c.SetNativeSize();
    });
    Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& c, const Json& j, const TemplateContext&) {
        if (!j.contains("materials") || !j["materials"].is_array()) return;
        for (const Json& m : j["materials"]) {
            Material material;
            // A figure's own texture is part of it: a missing one warns.
            if (m.is_object() && m.contains("mainTexture") && m["mainTexture"].is_string())
                if (auto sprite = Sprite::Load(m["mainTexture"].get<std::string>()))
                    material.mainTexture = sprite->texture();
            // Appended even when the texture is absent or fails to load, so the materials keep the
            // positions they have in the template's list.
            c.materials.push_back(std::move(material));
        }
    });
    Register<MeshPart>("MeshPart", [](MeshPart& c, const Json& j, const TemplateContext&) {
        ReadGraphic(c, j);
        if (j.contains("region")) c.region = TemplateContext::ToRect(j["region"], c.region);
    });
    Register<Text>("Text", [](Text& c, const Json& j, const TemplateContext&) {
        ReadGraphic(c, j);
        if (j.contains("text") && j["text"].is_string()) c.SetText(j["text"]);
        Set(j, "fontSize", c.fontSize);
        const char* const styles[] = {"Normal", "Bold"};
        SetEnum(j, "fontStyle", c.fontStyle, styles);
        SetEnum(j, "alignment", c.alignment, kAnchors);
        const char* const overflow[] = {"Wrap", "Overflow"};
        SetEnum(j, "horizontalOverflow", c.horizontalOverflow, overflow);
        Set(j, "lineSpacing", c.lineSpacing);
        Set(j, "richText", c.richText);
    });
    Register<Canvas>("Canvas", [](Canvas& c, const Json& j, const TemplateContext&) {
        const char* const modes[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
        SetEnum(j, "renderMode", c.renderMode, modes);
        Set(j, "sortingOrder", c.sortingOrder);
        Set(j, "planeDistance", c.planeDistance);
        Set(j, "scaleWithScreen", c.scaleWithScreen);
        if (j.contains("referenceResolution"))
            c.referenceResolution = TemplateContext::ToVec2(j["referenceResolution"], c.referenceResolution);
        const char* const matchModes[] = {"MatchWidthOrHeight", "Expand"};
        SetEnum(j, "screenMatchMode", c.screenMatchMode, matchModes);
        Set(j, "matchWidthOrHeight", c.matchWidthOrHeight);
        Set(j, "constantScale", c.constantScale);
    });
    Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, const Json& j, const TemplateContext&) {
        Set(j, "alpha", c.alpha);
        Set(j, "interactable", c.interactable);
        Set(j, "blocksRaycasts", c.blocksRaycasts);
        Set(j, "ignoreParentGroups", c.ignoreParentGroups);
    });
    // Three names for one component. No reader is given, so the fields of such a node are ignored.
    for (const char* name : {"RectMask", "RectMask2D", "Mask"}) Register<RectMask>(name);
    Register<Button>("Button",
                     [](Button& c, const Json& j, const TemplateContext& ctx) { ReadSelectable(c, j, ctx); });
    Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& c, const Json& j, const TemplateContext&) {
        Set(j, "allowSwitchOff", c.allowSwitchOff);
    });
    Register<Toggle>("Toggle", [](Toggle& c, const Json& j, const TemplateContext& ctx) {
        ReadSelectable(c, j, ctx);
        if (j.contains("graphic")) c.graphic = ctx.Get<Graphic>(j["graphic"]);
        // Set without notifying, so building a template doesn't announce a change. The group is
        // joined afterwards, when the toggle already has its state from the template.
        if (j.contains("isOn") && j["isOn"].is_boolean()) c.SetIsOnWithoutNotify(j["isOn"].get<bool>());
        if (j.contains("group")) c.SetGroup(ctx.Get<ToggleGroup>(j["group"]));
    });
    Register<Slider>("Slider", [](Slider& c, const Json& j, const TemplateContext& ctx) {
        ReadSelectable(c, j, ctx);
        if (j.contains("fillRect")) c.fillRect = ctx.Get<RectTransform>(j["fillRect"]);
        if (j.contains("handleRect")) c.handleRect = ctx.Get<RectTransform>(j["handleRect"]);
        const char* const dirs[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
        SetEnum(j, "direction", c.direction, dirs);
        Set(j, "wholeNumbers", c.wholeNumbers);
        // A missing end keeps the component's current one: with only maxValue 10 given, the range
        // runs from the present minimum to 10. Range and wholeNumbers must precede the value,
        // which would otherwise be set under the old limits.
        c.SetRange(j.value("minValue", c.minValue()), j.value("maxValue", c.maxValue()));
        if (j.contains("value") && j["value"].is_number()) c.SetValueWithoutNotify(j["value"].get<float>());
    });
    Register<ScrollRect>("ScrollRect", [](ScrollRect& c, const Json& j, const TemplateContext& ctx) {
        // These resolve to null when the object isn't found or has no RectTransform, and that null
        // is stored.
        if (j.contains("content")) c.content = ctx.Get<RectTransform>(j["content"]);
        if (j.contains("viewport")) c.viewport = ctx.Get<RectTransform>(j["viewport"]);
        Set(j, "horizontal", c.horizontal);
        Set(j, "vertical", c.vertical);
        const char* const types[] = {"Unrestricted", "Elastic", "Clamped"};
        SetEnum(j, "movementType", c.movementType, types);
        Set(j, "elasticity", c.elasticity);
        Set(j, "inertia", c.inertia);
        Set(j, "decelerationRate", c.decelerationRate);
    });
    Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [](HorizontalLayoutGroup& c, const Json& j, const TemplateContext&) { ReadRowOrColumn(c, j); });
    Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [](VerticalLayoutGroup& c, const Json& j, const TemplateContext&) { ReadRowOrColumn(c, j); });
    Register<GridLayoutGroup>(
        "GridLayoutGroup", [](GridLayoutGroup& c, const Json& j, const TemplateContext&) {
            ReadPadding(c.padding, j);
            SetEnum(j, "childAlignment", c.childAlignment, kAnchors);
            if (j.contains("cellSize")) c.cellSize = TemplateContext::ToVec2(j["cellSize"], c.cellSize);
            if (j.contains("spacing")) c.spacing = TemplateContext::ToVec2(j["spacing"], c.spacing);
            // Corners need their own list, since the index is the value: "LowerLeft" is 2 here but
            // 6 in kAnchors.
            const char* const corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
            SetEnum(j, "startCorner", c.startCorner, corners);
            const char* const axes[] = {"Horizontal", "Vertical"};
            SetEnum(j, "startAxis", c.startAxis, axes);
            const char* const constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
            SetEnum(j, "constraint", c.constraint, constraints);
            Set(j, "constraintCount", c.constraintCount);
        });
    Register<ContentSizeFitter>("ContentSizeFitter",
                                [](ContentSizeFitter& c, const Json& j, const TemplateContext&) {
                                    Set(j, "horizontalFit", c.horizontalFit);
                                    Set(j, "verticalFit", c.verticalFit);
                                });
    Register<Camera>("Camera", [](Camera& c, const Json& j, const TemplateContext&) {
        Set(j, "orthographicSize", c.orthographicSize);
        if (j.contains("backgroundColor")) c.backgroundColor = TemplateContext::ToColor(j["backgroundColor"]);
    });
    Register<ImmediateLabel>("ImmediateLabel", [](ImmediateLabel& c, const Json& j, const TemplateContext&) {
        // Passing the current area as the fallback keeps it when the JSON isn't four numbers.
        if (j.contains("area")) c.area = TemplateContext::ToRect(j["area"], c.area);
        Set(j, "text", c.text);
        Set(j, "fontSize", c.fontSize);
        if (j.contains("color")) c.color = TemplateContext::ToColor(j["color"]);
    });
}

}  // namespace platform
