/*
 * Keeps the tree of scene objects and their placements. Creating or moving an object puts its
 * owning pointer into a parent's children or the world's roots, and the world then works out
 * afresh which objects are active. Setters of placement write only the local values and mark the
 * cached world placement stale; the next read computes it again, ancestors first. World-space
 * setters turn their argument into local values through the parent.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"

namespace {

/// Takes the first name off a path.
std::string_view TakeName(std::string_view& path) {
    // "a/b/c" gives "a" and leaves "b/c". Without a slash the whole path is the name and nothing
    // is left.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return name;
}

// Searches depth first. A match whose remaining path leads nowhere, or to an inactive object, does
// not end the search: it goes on among that object's children and then its siblings.
GameObject* FindActive(std::span<const std::unique_ptr<GameObject>> objects, std::string_view name,
                       std::string_view rest) {
    for (const auto& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        GameObject* found = object->Name() == name ? object->FindChild(rest) : nullptr;
        if (!found || !found->ActiveInHierarchy()) found = FindActive(object->Children(), name, rest);
        if (found) return found;
    }
    return nullptr;
}

/// An axis of no extent has nothing to measure by, and gives 0.
Vector3 DivideByScale(Vector3 v, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::vector<std::unique_ptr<GameObject>> trees;
    // `make_unique` cannot reach the private constructor.
    GameObject& object = *trees.emplace_back(new GameObject(std::move(name)));
    World::Current().Add(std::move(trees), parent);
    return object;
}

GameObject* GameObject::Find(std::string_view path) {
    const std::string_view name = TakeName(path);
    // An empty rest would make FindChild look for a child with an empty name; "." gives the
    // matched object itself.
    return FindActive(World::Current()._Roots, name, path.empty() ? "." : path);
}

std::vector<GameObject*> GameObject::Roots() {
    std::vector<GameObject*> roots;
    for (const auto& root : World::Current()._Roots) roots.push_back(root.get());
    return roots;
}

GameObject::~GameObject() = default;

// Only queues the object; World::DestroyMarked does the work.
void GameObject::Destroy() { World::Current()._Marked.emplace_back(this); }

void GameObject::DestroyImmediately() { World::Current().Destroy(*this); }

void GameObject::ExpireTree() {
    _IsDying = true;
    Expire();
    for (const auto& component : _Components) component->Expire();
    for (const auto& child : _Children) child->ExpireTree();
}

std::string GameObject::Path() const { return _Parent ? _Parent->Path() + "/" + _Name : _Name; }

int GameObject::NameToLayer(std::string_view name) {
    return name == "Default" ? 0 : name == "Water" ? 1 : name == "UI" ? 2 : -1;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again triggers no callbacks.
    if (std::exchange(_ActiveSelf, active) != active) RefreshActivity();
}

void GameObject::RefreshActivity() {
    GameObject* const self[] = {this};
    World::Current().RefreshActivity(self);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (_IsDying) return;
    // An object placed below itself would own itself and be cut off from the roots.
    if (parent && (parent == this || parent->IsDescendantOf(*this) || !parent->IsAlive())) {
        throw std::invalid_argument("\"" + parent->Path() + "\" cannot be the parent of \"" + Path() + "\"");
    }
    // A copy, because the cache behind InWorld is overwritten once the parent changes.
    const Placement before = InWorld();
    std::unique_ptr<GameObject> self = Detach();
    if (parent) {
        parent->Adopt(std::move(self));
    } else {
        // Detach has cleared `_Parent`, so these siblings are the world's roots.
        Siblings().push_back(std::move(self));
    }
    // Must follow the move, since the setters convert by the new parent.
    if (keepWorldPlacement) {
        SetPosition(before.Position);
        SetRotation(before.Rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideByScale(before.Scale, parent->Scale()) : before.Scale);
    }
    RefreshActivity();
}

// Leaves the activity flags alone; SetParent and World::Add refresh them once the child is in
// place.
GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_Parent = this;
    child->MarkWorldStale();
    return *_Children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Taken before `_Parent` is cleared, which would turn the answer into the roots.
    auto& siblings = Siblings();
    const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    _Parent = nullptr;
    MarkWorldStale();
    return self;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return _Parent ? _Parent->_Children : World::Current()._Roots;
}

// Takes one name per round and stops at the first that leads nowhere, so ".." on a root gives
// null. "../Lamp" finds a sibling called Lamp. Among children of the same name the first wins.
GameObject* GameObject::FindChild(std::string_view path) const {
    auto* object = const_cast<GameObject*>(this);
    do {
        const std::string_view name = TakeName(path);
        if (name == "..") {
            object = object->_Parent;
        } else if (name != ".") {
            const auto& children = object->_Children;
            const auto child = std::find_if(children.begin(), children.end(),
                                            [&](const auto& candidate) { return candidate->_Name == name; });
            object = child == children.end() ? nullptr : child->get();
        }
    } while (object && !path.empty());
    return object;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    return _Parent && (_Parent == &ancestor || _Parent->IsDescendantOf(ancestor));
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == this; }) -
           siblings.begin();
}

void GameObject::SetSiblingIndex(size_t index) {
    // A destroyed object has left its list, so there would be no place to move it from.
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    // An index past the end means the last place. The list holds at least this object, so the
    // subtraction cannot wrap.
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    // Only the stretch between both places shifts. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Refers to the component, not to its slot in the vector, so it survives the vector's growth
    // if the callbacks below attach more.
    Component& attached = *_Components.emplace_back(std::move(component));
    attached._Object = this;
    attached.Create();
    attached.Refresh();
    return attached;
}

bool GameObject::SendMessage(std::string_view name, const std::string& argument) {
    bool received = false;
    // Walks a copied list, so a receiver may attach components. A component that accepts the
    // message does not keep it from the rest.
    for (Component* component : GetComponents<Component>()) received |= component->Receive(name, argument);
    return received;
}

void GameObject::SetLocalPosition(Vector3 position) {
    _Local.Position = position;
    MarkWorldStale();
}

void GameObject::SetLocalRotation(Quaternion rotation) {
    _Local.Rotation = rotation;
    MarkWorldStale();
}

void GameObject::SetLocalScale(Vector3 scale) {
    _Local.Scale = scale;
    MarkWorldStale();
}

void GameObject::SetPosition(Vector3 position) {
    SetLocalPosition(_Parent ? _Parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation) {
    // The conjugate is the inverse only for unit quaternions; Rotate normalizes its result for
    // that reason too.
    SetLocalRotation(_Parent ? glm::conjugate(_Parent->Rotation()) * rotation : rotation);
}

void GameObject::Rotate(Vector3 axis, float degrees) {
    // Multiplying from the left makes the axis one of the world, not of the object.
    SetRotation(glm::normalize(AngleAxis(degrees, axis) * Rotation()));
}

void GameObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    SetPosition(point + AngleAxis(degrees, axis) * (Position() - point));
    Rotate(axis, degrees);
}

void GameObject::LookAt(Vector3 target, Vector3 up) {
    // A target at the object's own position gives no direction, so the rotation stays.
    if (!ApproximatelyEqual(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

Vector3 GameObject::InverseTransformPoint(Vector3 point) const {
    const Placement& world = InWorld();
    // Undoes TransformPoint in reverse order. With the object at x = 10, scaled by 2 and unturned,
    // 16 becomes (16 - 10) / 2 = 3.
    return DivideByScale(glm::conjugate(world.Rotation) * (point - world.Position), world.Scale);
}

glm::mat4 GameObject::LocalToWorld() const {
    const Placement& world = InWorld();
    glm::mat4 matrix = glm::mat4_cast(world.Rotation);
    // Scaling the columns applies the scale before the rotation, as TransformPoint does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world.Scale[axis];
    matrix[3] = {world.Position, 1};
    return matrix;
}

void GameObject::ComputeWorld() const {
    _World = _Local;
    if (_Parent) {
        // Brings stale ancestors up to date first, up to the nearest one that is still valid.
        const Placement& parent = _Parent->InWorld();
        _World = {_Parent->TransformPoint(_Local.Position), parent.Rotation * _Local.Rotation,
                  parent.Scale * _Local.Scale};
    }
    _IsWorldStale = false;
}

// The early return relies on a valid object never having a stale parent: ComputeWorld updates the
// parent first, and Adopt marks the new child.
void GameObject::MarkWorldStale() {
    // Below a stale object everything is stale already.
    if (std::exchange(_IsWorldStale, true)) return;
    for (const auto& child : _Children) child->MarkWorldStale();
}
