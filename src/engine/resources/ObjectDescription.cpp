/*
 * Turns the records of templates and scenes into trees of objects in two stages. Overlay merges a
 * record over the template it starts from, but only collects component fields, as layers that
 * remember the depth at which they were written. ObjectBuilder then makes the bare objects, and
 * ReadFields applies each component's layers in order, so that later ones override earlier ones.
 * References are resolved in that second stage, through an ObjectScope made for each layer.
 */
#include "engine/resources/ObjectDescription.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTemplate.h"

namespace {

using Trees = std::vector<std::unique_ptr<GameObject>>;

/// Resolves the references in one layer of one component.
class ObjectScope final : public ReferenceScope {
public:
    ObjectScope(GameObject& object, std::optional<int> depth, const Trees& trees)
        : _Object(object), _Depth(depth), _Trees(trees) {}

    // Without a leading slash the path starts at the object's own children. With one it starts at
    // the top of the template that holds the fields, or among the scene's roots when the layer has
    // no depth.
    GameObject* FindObject(std::string_view path) const override {
        if (!path.starts_with('/')) return _Object.FindChild(path);
        path.remove_prefix(1);
        return _Depth ? Below(TemplateTop(), path) : FindInScene(path);
    }

private:
    static GameObject* Below(GameObject& object, std::string_view path) {
        return path.empty() ? &object : object.FindChild(path);
    }

    // Climbs one parent per level, so fields written at depth 2 reach the top in two steps. This
    // is the top of the template where the fields stand, even when its copy sits deep inside a
    // scene.
    GameObject& TemplateTop() const {
        GameObject* top = &_Object;
        for (int level = 0; level < *_Depth; ++level) top = top->Parent();
        return *top;
    }

    GameObject* FindInScene(std::string_view path) const {
        const std::string_view name = path.substr(0, path.find('/'));
        for (const auto& tree : _Trees) {
            // For "Bay/Dock" this looks up "Dock" below the root "Bay". For "Bay" alone, min holds
            // the offset at 3 instead of 4, as substr throws beyond the end, and the empty rest
            // names the root itself.
            if (tree->Name() == name) return Below(*tree, path.substr(std::min(name.size() + 1, path.size())));
        }
        return nullptr;
    }

    GameObject& _Object;
    std::optional<int> _Depth;
    const Trees& _Trees;
};

void Overlay(ObjectDescription& object, const RecordNode& node, std::optional<int> depth);

void OverlayLayer(ObjectDescription& object, const RecordNode& node) {
    object.Layer = node.IsText() ? GameObject::NameToLayer(node.AsText()) : static_cast<int>(node.AsInteger(0, 31));
    if (object.Layer < 0) node.Fail("unknown layer");
}

/// The object's component of that kind with `rank` others of the kind before it, added when it has none.
ComponentDescription& ComponentAt(ObjectDescription& object, const ComponentType* type, size_t rank) {
    for (ComponentDescription& component : object.Components) {
        // The rank drops only at components of this type, because && skips the decrement for the
        // others.
        if (component.Type == type && rank-- == 0) return component;
    }
    return object.Components.emplace_back(ComponentDescription{type, {}});
}

void OverlayComponents(ObjectDescription& object, const RecordNode& components, std::optional<int> depth) {
    for (const std::string& kind : components.Keys()) {
        const ComponentType* type = ComponentRegistry::Find(kind);
        if (!type) components.Fail("unknown component \"" + kind + "\"");
        const RecordNode value = *components.Find(kind);
        size_t rank = 0;
        // A list is matched by position: its second entry goes to the second component of the
        // kind, which is added if the template has just one. A value that is no list counts as a
        // list of one.
        for (const RecordNode& fields : value.IsList() ? value.Elements() : std::vector{value}) {
            ComponentAt(object, type, rank++).Layers.push_back({fields, depth});
        }
    }
}

void OverlayChildren(ObjectDescription& object, const RecordNode& children, std::optional<int> depth) {
    // Only children that came from the template are matched by name, so two new entries of the
    // same name stay two objects. The iterators are taken anew in each round because emplace_back
    // may move the vector's storage.
    const auto inherited = static_cast<ptrdiff_t>(object.Children.size());
    for (const RecordNode& node : children.Elements()) {
        const std::optional<RecordNode> name = node.Find("Name");
        const auto first = object.Children.begin(), last = first + inherited;
        const auto same =
            std::find_if(first, last, [&](const auto& child) { return name && child.Name == name->AsText(); });
        Overlay(same != last ? *same : object.Children.emplace_back(), node, depth);
    }
}

void Overlay(ObjectDescription& object, const RecordNode& node, std::optional<int> depth) {
    node.RejectOtherKeys(
        {"Template", "Name", "Active", "Layer", "Position", "Rotation", "Scale", "Components", "Children"});
    if (const auto path = node.Find("Template")) {
        Asset<ObjectTemplate> base;
        FieldCodec<Asset<ObjectTemplate>>::Read(*path, base);
        // This replaces the whole description, so it must come before the other keys are read, or
        // it would wipe out what they set.
        object = base->Description();
    }
    FieldReader field(node);
    field("Name", object.Name);
    field("Active", object.Active);
    field("Position", object.Position);
    field("Rotation", object.Rotation);
    field("Scale", object.Scale);
    if (const auto layer = node.Find("Layer")) OverlayLayer(object, *layer);
    if (const auto components = node.Find("Components")) OverlayComponents(object, *components, depth);
    if (const auto children = node.Find("Children")) {
        OverlayChildren(object, *children, depth ? std::optional(*depth + 1) : std::nullopt);
    }
}

void ReadLayer(Component& component, const ComponentType& type, const RecordNode& fields) {
    FieldReader reader(fields);
    bool enabled = component.Enabled();
    reader("Enabled", enabled);
    component.SetEnabled(enabled);
    try {
        type.Read(reader, component);
    } catch (const RecordError&) {
        // A RecordError passes unchanged, while any other exception from the component is turned
        // into a failure of this layer's record.
        throw;
    } catch (const std::exception& refusal) {
        fields.Fail(refusal.what());
    }
}

void ReadFields(GameObject& object, const ObjectDescription& description, const Trees& trees) {
    // Components and children are paired with their descriptions by index, which relies on
    // MakeTree attaching and adopting them in the same order.
    for (size_t i = 0; i < description.Components.size(); ++i) {
        const ComponentDescription& component = description.Components[i];
        for (const ComponentDescription::Layer& layer : component.Layers) {
            const ObjectScope scope(object, layer.Depth, trees);
            ReadLayer(*object.Components()[i], *component.Type, layer.Fields.Within(&scope));
        }
    }
    for (size_t i = 0; i < description.Children.size(); ++i) {
        ReadFields(*object.Children()[i], description.Children[i], trees);
    }
}

}  // namespace

ObjectDescription ObjectDescription::Parse(const RecordNode& node, std::optional<int> depth) {
    ObjectDescription object;
    Overlay(object, node, depth);
    return object;
}

Trees ObjectBuilder::Build(std::span<const ObjectDescription> descriptions) {
    // Every object exists before any field is read, so that references may point forwards.
    Trees trees;
    for (const ObjectDescription& description : descriptions) trees.push_back(MakeTree(description));
    for (size_t i = 0; i < trees.size(); ++i) ReadFields(*trees[i], descriptions[i], trees);
    return trees;
}

std::unique_ptr<GameObject> ObjectBuilder::MakeTree(const ObjectDescription& description) {
    std::unique_ptr<GameObject> object(new GameObject(description.Name));
    object->_ActiveSelf = description.Active;
    object->_Layer = description.Layer;
    object->_Local = {description.Position, FromEulerAngles(description.Rotation), description.Scale};
    for (const ComponentDescription& component : description.Components) object->Attach(component.Type->Make());
    for (const ObjectDescription& child : description.Children) object->Adopt(MakeTree(child));
    return object;
}
