/*
 * Keeps a scene node's place in its tree, along with its name, tag, layer, switch and components.
 * Changes of label, activity and lifetime are handed to the world's Lifecycle, while layer and
 * parent changes also go through markMoved. Beneath setParent and keepAcrossScenes lie unlink and
 * link, which keep sibling lists, upward pointers and the ancestors' watcher counts in step; the
 * refresh comes last, when the new place is complete.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace korvanta::inline scene {

Object::Object(World& world, std::string_view name) : home(&world), label(name) {}

Object::~Object() = default;

Scene& Object::scene() const { return above ? above->scene() : *rootOf; }

Object& Object::setName(std::string_view name) {
    home->lifecycle->relabel(*this, label, name);
    return *this;
}

Object& Object::setTag(std::string_view tag) {
    home->lifecycle->relabel(*this, tagName, tag);
    return *this;
}

Object& Object::setLayer(int layer) {
    // Layers are bit positions in a 32-bit LayerMask, so 31 is the highest that layerBit can shift
    // to.
    if (layer < 0 || layer > 31) failIndex(layer, 32);
    if (std::exchange(layerIndex, layer) != layer) markMoved(*this);
    return *this;
}

Object& Object::setLayerOfTree(int layer) {
    for (Object* child : below) child->setLayerOfTree(layer);
    return setLayer(layer);
}

Object& Object::setActive(bool on) {
    if (std::exchange(switchedOn, on) != on) home->lifecycle->refresh(*this);
    return *this;
}

void Object::destroy() { home->lifecycle->doom(*this); }

void Object::destroyAfter(float seconds) {
    // The Ref lets the action do nothing if the object is destroyed before the time is up.
    home->scheduler->post(seconds, {.action = [self = Ref(*this)] {
                              if (self) self->destroy();
                          }});
}

void Object::keepAcrossScenes() {
    // This makes the object a root with its world pose kept; only then can it be moved from one
    // scene's roots to another's.
    setParent(nullptr);
    unlink();
    link(nullptr, home->scenes().kept());
    home->lifecycle->refresh(*this);
}

Component& Object::attach(std::unique_ptr<Component> component, ComponentKind& kind,
                          const std::function<void(Component&)>& setUp) {
    Component& added = *parts.emplace_back(std::move(component));
    added.owner = this;
    added.type = &kind;
    // Owner and type are already set, so setUp can use them, and it runs before the refresh that
    // may wake the component.
    if (setUp) setUp(added);
    home->lifecycle->refresh(added);
    return added;
}

// The tree

std::vector<Object*>& Object::siblings() const { return above ? above->below : rootOf->tops; }

void Object::link(Object* parent, Scene& scene) {
    // Both pointers must be set before siblings() is called, since it picks the list from them.
    above = parent;
    rootOf = parent ? nullptr : &scene;
    siblings().push_back(this);
    if (above) above->countWatchers(watchers);
}

void Object::unlink() {
    // The upward pointers stay as they were, so a link has to follow.
    std::erase(siblings(), this);
    if (above) above->countWatchers(-watchers);
}

void Object::countWatchers(int change) {
    for (Object* next = this; next; next = next->above) next->watchers += change;
}

Object& Object::root() { return above ? above->root() : *this; }

Object& Object::setParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == above) return *this;
    if (parent && parent->isWithin(*this)) fail("\"" + label + "\" cannot be put below itself");
    // Pose, scale and scene are all reached through the old parent, so they are read before link
    // replaces it.
    const Pose before = pose();
    const Vec3 scaleBefore = worldScale();
    Scene& current = scene();
    unlink();
    link(parent.get(), current);
    markMoved(*this);
    if (keep == Keep::WorldPose) {
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent scale of 0
        // gives no finite result, and the local scale then stays.
        const Vec3 scale = parent ? scaleBefore / parent->worldScale() : scaleBefore;
        if (isFinite(scale)) setLocalScale(scale);
        setPose(before);
    }
    home->lifecycle->refresh(*this);
    return *this;
}

Object& Object::addChild(std::string_view name, Vec3 localPosition, Quat localRotation) {
    Object& made = *new Object(*home, name);
    made.link(this, scene());
    home->lifecycle->refresh(made);
    return made.setLocalPose({localPosition, localRotation});
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) failIndex(index, below.size());
    return *below[static_cast<std::size_t>(index)];
}

int Object::siblingIndex() const { return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin()); }

Object& Object::setSiblingIndex(int index) {
    std::vector<Object*>& row = siblings();
    std::erase(row, this);
    // The index counts in the row without this object: moving A to 2 in A B C D gives B C A D.
    // Larger values put it last.
    row.insert(row.begin() + std::clamp(index, 0, static_cast<int>(row.size())), this);
    return *this;
}

Ref<Object> Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(below, path.substr(0, slash), &Object::label);
    if (found == below.end()) return {};
    // Only the first child with a matching name is followed; a later namesake is not tried if the
    // rest of the path fails.
    return slash == path.npos ? *found : (*found)->find(path.substr(slash + 1));
}

// Each child's whole subtree is searched before the next child, so a deep match can come ahead of
// a shallower one.
Ref<Object> Object::findBelow(std::string_view name) const {
    for (Object* next : below)
        if (const Ref<Object> found = next->label == name ? next : next->findBelow(name)) return found;
    return {};
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (above && above->isWithin(ancestor));
}

} // namespace korvanta::inline scene
