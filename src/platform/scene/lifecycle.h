#pragma once

#include "platform/core/string_map.h"
#include "platform/scene/object.h"

#include <array>
#include <map>
#include <span>

namespace korvanta::inline scene {

enum class Pass { Fixed, Update, Late, Count };

constexpr unsigned passBit(Pass pass) { return 1u << static_cast<unsigned>(pass); }

/// Takes the objects and components of one world through their lives, and indexes those that are active.
/// Memory is freed only between callbacks, so a plain pointer stays good for the length of one.
class Lifecycle {
public:
    /// In creation order.
    template <class T> using Ordered = std::map<std::uint64_t, T*>;

    explicit Lifecycle(World& world) : home(world) {}

    /// Brings the trees in line with their switches: wakes and enables, or disables, their components.
    void refresh(std::span<Object* const> trees);
    void refresh(Object& tree);
    /// For a component that was just added, enabled or disabled.
    void refresh(Component& component);
    /// Changes an object's name or tag, and its place in the index with it.
    void relabel(Object& object, std::string& label, std::string_view text);

    void runStarts();
    void run(Pass pass);

    void doom(Object& object);
    void doom(Component& component);
    void destroyDoomed();
    void destroyNow(std::vector<Object*> trees);

    const Ordered<Object>& tagged(std::string_view tag) const { return lookUp(byTag, tag); }
    const Ordered<Object>& named(std::string_view name) const { return lookUp(byName, name); }
    /// The components of active objects, by ComponentKind::index.
    const std::vector<Ordered<Component>>& byKind() const { return kinds; }
    const std::map<std::string, int>& wakeCounts() const { return woke; }

    static void gather(const Object& tree, std::vector<Component*>& all);
    static void sortByCreation(std::vector<Component*>& components);

private:
    struct Visits {
        std::vector<Component*> current;
        std::vector<Component*> joining;
    };

    static const Ordered<Object>& lookUp(const StringMap<Ordered<Object>>& index, std::string_view key);
    void mark(Object& object, std::vector<Component*>& changed);
    void setIndexed(Object& object, bool indexed);
    void setIndexed(Component& component, bool indexed);
    void wake(Component& component);
    void switchOnOrOff(Component& component);
    void enlist(Component& component);
    void end(Component& component);
    void forgetEnded();
    void free(Object& tree);

    World& home;
    std::array<Visits, static_cast<std::size_t>(Pass::Count)> passes;
    std::vector<Ref<Component>> starting, doomedComponents;
    std::vector<Ref<Object>> doomedObjects;
    StringMap<Ordered<Object>> byTag, byName;
    std::vector<Ordered<Component>> kinds;
    std::map<std::string, int> woke;
};

} // namespace korvanta::inline scene
