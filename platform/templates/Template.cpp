/*
 * Turns JSON trees into scene objects and makes copies by building the same JSON node again. Load
 * parses and caches documents; Instantiate, InstantiateTree and Clone all go through Build, which
 * creates the objects, then their components, then reads the fields, and hands the finished tree
 * to the World. Each object built carries a TemplateSource that shares ownership of its document,
 * and Clone starts from it.
 */
#include "platform/templates/Template.h"

#include <map>
#include <string>
#include <vector>

#include "platform/log/HostLog.h"
#include "platform/res/Resources.h"
#include "platform/scene/World.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Remembers the template node an object was made from, so it can be made again.
class TemplateSource : public Component {
public:
    // Keeps the JSON alive for as long as the object exists, even after ClearCache. The node
    // pointer below leads into this document, so the two must be set together.
    std::shared_ptr<const Json> document;
    const Json* node = nullptr;
    std::string path;  // the resource path of the document, empty for a tree built in code
};

std::map<std::string, std::shared_ptr<const Json>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache;
    return cache;
}

// A created component waiting for its fields. The pointers lead into the document and the
// registry, so it is of use only while Build runs.
struct Pending {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const Json* fields;
    std::string type;
};

// A missing key yields a null Json, which ToVec2 and ToVec3 reject, so the current value is
// written back unchanged.
void ReadRect(RectTransform& rt, const Json& r) {
    rt.SetAnchorMin(TemplateContext::ToVec2(r.value("anchorMin", Json()), rt.anchorMin()));
    rt.SetAnchorMax(TemplateContext::ToVec2(r.value("anchorMax", Json()), rt.anchorMax()));
    rt.SetPivot(TemplateContext::ToVec2(r.value("pivot", Json()), rt.pivot()));
    rt.SetSizeDelta(TemplateContext::ToVec2(r.value("sizeDelta", Json()), rt.sizeDelta()));
    rt.SetAnchoredPosition(
        TemplateContext::ToVec2(r.value("anchoredPosition", Json()), rt.anchoredPosition()));
    // Applied after size and position, so offsets have the last word when a template gives both.
    if (r.contains("offsetMin")) rt.SetOffsetMin(TemplateContext::ToVec2(r["offsetMin"]));
    if (r.contains("offsetMax")) rt.SetOffsetMax(TemplateContext::ToVec2(r["offsetMax"]));
    if (r.contains("z") && r["z"].is_number()) {
        Vec3 p = rt.localPosition();
        p.z = r["z"].get<float>();
        rt.SetLocalPosition(p);
    }
    rt.SetLocalScale(TemplateContext::ToVec3(r.value("localScale", Json()), rt.localScale()));
    rt.SetLocalEulerAngles(
        TemplateContext::ToVec3(r.value("localEulerAngles", Json()), rt.localEulerAngles()));
}

// Pass one: the objects, their names, tags, flags and rectangles. Components are only noted.
void BuildTree(SceneObject& o, const Json& node, const std::shared_ptr<const Json>& doc,
               const std::string& path, std::vector<std::pair<SceneObject*, const Json*>>& all) {
    if (!node.is_object()) throw JsonError("a template node must be an object");
    o.SetName(node.value("name", std::string("GameObject")));
    if (node.contains("tag") && node["tag"].is_string()) o.SetTag(node["tag"]);
    auto* src = o.AddComponent<TemplateSource>();
    src->document = doc;
    src->node = &node;
    src->path = path;
    if (node.contains("rect")) ReadRect(RectTransform::Of(o), node["rect"]);
    // Parents enter the list before their children, in document order, and components are created
    // in that order.
    all.emplace_back(&o, &node);
    if (node.contains("children")) {
        for (const Json& child : node["children"]) {
            SceneObject* c = o.AddChild("GameObject");
            BuildTree(*c, child, doc, path, all);
            // Only children are switched off here. The root's own flag is left to Build, which
            // must hold the tree inactive until the end.
            if (!child.value("active", true)) c->SetActive(false);
        }
    }
}

SceneObject* Build(const Json& tree, const std::shared_ptr<const Json>& doc, const std::string& path,
                   SceneObject* parent) {
    ComponentRegistry::RegisterPlatformTypes();
    // Owned locally until Adopt, so a failure on the way frees the whole partial tree and nothing
    // of it reaches the scene.
    auto root = std::make_unique<SceneObject>();
    // Held inactive until every component exists and has its fields.
    root->SetActive(false);
    SceneObject* raw = root.get();
    std::vector<std::pair<SceneObject*, const Json*>> all;
    std::vector<Pending> pending;
    try {
        BuildTree(*raw, tree, doc, path, all);
        for (auto& [obj, node] : all) {
            if (!node->contains("components")) continue;
            for (const Json& c : (*node)["components"]) {
                const std::string type = c.value("type", std::string());
                const auto* entry = ComponentRegistry::Find(type);
                if (!entry) {
                    // An unknown type costs only that component; the rest of the tree is still
                    // built.
                    HostLog::Warning("Template component type not registered: " + type);
                    continue;
                }
                pending.push_back({entry->create(*obj), entry, &c, type});
            }
        }
        // Rooted at the new tree, so references find objects inside this instance and not in
        // another one of the same template.
        TemplateContext ctx(*raw, path.empty() ? tree.value("name", std::string("GameObject")) : path);
        for (auto& p : pending) {
            if (!p.component || !p.entry->read) continue;
            ctx.SetTypeName(p.type);
            p.entry->read(*p.component, *p.fields, ctx);
        }
    } catch (const std::exception& e) {
        HostLog::Error(std::string("Template cannot be built: ") + e.what());
        return nullptr;
    }
    // Adopt takes ownership, and raw stays valid because the object itself doesn't move.
    // Activation follows, when the parent is already in place.
    World::Instance().Adopt(std::move(root), parent);
    raw->SetActive(tree.value("active", true));
    return raw;
}
}  // namespace

std::shared_ptr<const Json> Template::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Json> doc;
    if (const std::string* text = Resources::LoadText(path)) {
        try {
            doc = std::make_shared<const Json>(Json::parse(*text));
        } catch (const std::exception& e) {
            HostLog::Error("Template " + std::string(path) + " is malformed: " + e.what());
        }
    }
    // A null result is cached too, so a missing or malformed template is tried, and logged, only
    // once until ClearCache.
    cache.emplace(std::string(path), doc);
    return doc;
}

SceneObject* Template::Instantiate(std::string_view path, SceneObject* parent) {
    auto doc = Load(path);
    return doc ? Build(*doc, doc, std::string(path), parent) : nullptr;
}

SceneObject* Template::InstantiateTree(const Json& tree, SceneObject* parent) {
    // Copied because the new objects keep pointers to their nodes, and the caller's tree may be
    // gone by then.
    auto doc = std::make_shared<const Json>(tree);
    return Build(*doc, doc, {}, parent);
}

// Rebuilds from JSON, so runtime changes to component fields or children aren't carried over. Only
// the top object's name, rectangle and active flag are taken from the original.
SceneObject* Template::Clone(const SceneObject& original, SceneObject* parent) {
    auto* src = original.GetComponent<TemplateSource>();
    if (!src || !src->node) return nullptr;
    SceneObject* copy = Build(*src->node, src->document, src->path, parent);
    if (!copy) return nullptr;
    copy->SetName(original.name());
    if (auto* from = original.GetComponent<RectTransform>()) {
        auto& to = RectTransform::Of(*copy);
        to.SetAnchors(from->anchorMin(), from->anchorMax());
        to.SetPivot(from->pivot());
        to.SetSizeDelta(from->sizeDelta());
        to.SetAnchoredPosition(from->anchoredPosition());
        to.SetLocalScale(from->localScale());
        to.SetLocalEulerAngles(from->localEulerAngles());
    }
    // Overrides the flag that Build took from the template, so the copy of an object hidden at
    // runtime is hidden too.
    copy->SetActive(original.activeSelf());
    return copy;
}

void Template::ClearCache() {
    Cache().clear();
}

}  // namespace platform
