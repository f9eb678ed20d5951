/*
 * Makes, copies, finds and hashes the objects of a world. An object made from a template or an
 * original starts switched off, is filled in that state, and is positioned and switched on by
 * place() as the last step. The searches read the lifecycle's indexes by tag, name and kind, while
 * stateHash() walks the scenes root by root.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace korvanta::inline scene {

namespace {

/// FNV-1a.
struct Digest {
    std::uint64_t value = 0xcbf29ce484222325;

    void add(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) value = (value ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }

    void add(const Object& object) {
        const Vec3 p = object.localPosition(), s = object.localScale();
        const Quat q = object.localRotation();
        // The floats are hashed by their bytes, so 0.0 and -0.0 give different digests. Tag, layer
        // and components are left out.
        const float numbers[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z, float(object.isActiveSelf())};
        add(std::as_bytes(std::span(object.name())));
        add(std::as_bytes(std::span(numbers)));
        for (const Object* child : object.children()) add(*child);
    }
};

void copyLabelsAndChildren(const Object& original, Object& twin,
                           std::vector<std::pair<const Object*, Object*>>& pairs) {
    pairs.emplace_back(&original, &twin);
    twin.setTag(original.tag()).setLayer(original.layer()).setLocalScale(original.localScale());
    twin.setLocalPose({original.localPosition(), original.localRotation()});
    // When the copy is placed inside its own original, the new root is already among these
    // children. pairs.front() holds that root, and skipping it keeps the copy from copying itself
    // without end.
    for (const Object* child : original.children())
        if (child != pairs.front().second)
            copyLabelsAndChildren(*child, twin.addChild(child->name()).setActive(child->isActiveSelf()), pairs);
}

Ref<Object> firstOf(const Lifecycle::Ordered<Object>& objects) {
    return objects.empty() ? nullptr : objects.begin()->second;
}

} // namespace

Object& World::create(std::string_view name, Vec3 position, Quat rotation) {
    return sceneList->active().create(name, position, rotation);
}

Object& World::createDormant(const Spawn& spawn, const std::string& originalName) {
    const std::string name = spawn.name.empty() ? originalName + "(Clone)" : spawn.name;
    return (spawn.parent ? spawn.parent->addChild(name) : create(name)).setActive(false);
}

Object& World::place(Object& made, const Spawn& spawn, bool switchOn) {
    if (spawn.position) made.setPosition(*spawn.position);
    if (spawn.rotation) made.setRotation(*spawn.rotation);
    return made.setActive(switchOn && !spawn.inactive);
}

Object& World::instantiate(const Template& recipe, const Spawn& spawn) {
    if (!recipe) fail("an empty template");
    Object& made = createDormant(spawn, recipe.name);
    try {
        recipe.build(made);
        return place(made, spawn, true);
    } catch (...) {
        made.destroy();
        throw;
    }
}

Object& World::copy(const Object& original, const Spawn& spawn) {
    // The components are gathered and checked before anything is created, so a kind without a copy
    // function fails here and leaves no object behind.
    std::vector<Component*> parts;
    Lifecycle::gather(original, parts);
    Lifecycle::sortByCreation(parts);
    for (const Component* part : parts)
        if (!part->kind().copy) fail(part->kind().name + " cannot be copied");

    Object& made = createDormant(spawn, original.name());
    std::vector<std::pair<const Object*, Object*>> pairs;
    copyLabelsAndChildren(original, made, pairs);
    // Without a parent the copy is a root, where the original's local values would lose what its
    // ancestors added. A local scale of 1 under a parent scaled by 2 becomes 2.
    if (!spawn.parent) made.setLocalScale(original.worldScale()).setPose(original.pose());
    {
        slots::Twinning twinning;
        // The objects are paired and the component handles reserved before the first component is
        // copied, so a component may refer to one that is copied after it.
        for (const auto& [source, twin] : pairs) twinning.pair(source->handle(), twin->handle());
        for (const Component* part : parts) twinning.reserve(part->handle());
        for (const Component* part : parts) {
            auto& twin = *static_cast<Object*>(slots::find(slots::twinOf(part->object().handle())));
            twin.attach(part->kind().copy(*part), const_cast<ComponentKind&>(part->kind()), {});
        }
    }
    return place(made, spawn, original.isActiveSelf());
}

Ref<Object> World::findByTag(std::string_view tag) const { return firstOf(lifecycle->tagged(tag)); }

List<Ref<Object>> World::findAllByTag(std::string_view tag) const {
    List<Ref<Object>> all;
    for (const auto& [serial, object] : lifecycle->tagged(tag)) all.push_back(object);
    return all;
}

Ref<Object> World::findByName(std::string_view name) const { return firstOf(lifecycle->named(name)); }

std::vector<Component*> World::search(bool (*accepts)(Component&), const ComponentKind* exact, bool firstOnly) const {
    std::span kinds(lifecycle->byKind());
    if (exact) kinds = exact->index < kinds.size() ? kinds.subspan(exact->index, 1) : kinds.first(0);
    std::vector<Component*> found;
    for (const Lifecycle::Ordered<Component>& members : kinds) {
        // The members of one bucket share a kind, so asking the first answers for the rest.
        if (members.empty() || !accepts(*members.begin()->second)) continue;
        for (const auto& [serial, component] : members) {
            found.push_back(component);
            // This ends only the inner loop. The result can hold one component for each accepted
            // kind, and the sort below puts the oldest in front.
            if (firstOnly) break;
        }
    }
    Lifecycle::sortByCreation(found);
    return found;
}

std::uint64_t World::stateHash() const {
    Digest digest;
    for (const Object* root : sceneList->kept().roots()) digest.add(*root);
    for (const auto& scene : sceneList->loaded())
        for (const Object* root : scene->roots()) digest.add(*root);
    // The draw is made on a temporary Random, so hashing does not advance the world's own
    // generator.
    return digest.value ^ Random(generator).bits();
}

} // namespace korvanta::inline scene
