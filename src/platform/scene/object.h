#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace korvanta::inline scene {

class Scene;

inline constexpr std::string_view untagged = "Untagged";

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }

/// Which axes a movement is given in.
enum class Space { Self, World };
/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search below an object enters objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named, tagged, layered node of a scene: a pose, children and components. Setters chain.
class Object final : public Referable {
public:
    ~Object();

    World& world() const { return *home; }
    Scene& scene() const;

    const std::string& name() const { return label; }
    Object& setName(std::string_view name);
    const std::string& tag() const { return tagName; }
    bool hasTag(std::string_view tag) const { return tagName == tag; }
    Object& setTag(std::string_view tag);
    int layer() const { return layerIndex; }
    /// Components that mirror the layer hear of it through onMoved.
    Object& setLayer(int layer);
    Object& setLayerOfTree(int layer);

    /// This object's own switch.
    bool isActiveSelf() const { return switchedOn; }
    /// Switched on, like everything above it, in a scene that has finished loading.
    bool isActive() const { return active; }
    Object& setActive(bool on);

    /// Destroys the object and everything below it at the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    /// Detaches the object from its parent and keeps it through every change of scene.
    void keepAcrossScenes();

    // The tree

    Ref<Object> parent() const { return above; }
    Object& root();
    /// Null makes it a root of its scene.
    Object& setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    Object& addChild(std::string_view name, Vec3 localPosition = {}, Quat localRotation = {});
    int childCount() const { return static_cast<int>(below.size()); }
    Object& child(int index) const;
    /// The live list: copy it before a loop that adds or moves children.
    const std::vector<Object*>& children() const { return below; }
    int siblingIndex() const;
    Object& setSiblingIndex(int index);
    /// The child at a path such as "Chassis/Wheel Models", active or not.
    Ref<Object> find(std::string_view path) const;
    /// The first object of that name at any depth below, active or not.
    Ref<Object> findBelow(std::string_view name) const;
    /// True also for `ancestor` itself.
    bool isWithin(const Object& ancestor) const;

    // Components

    /// On an active object the component wakes before this returns; see addWith.
    template <class T, class... Args> T& add(Args&&... args) {
        return static_cast<T&>(
            attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...)), ComponentKind::of<T>(), {}));
    }
    /// Lets `setUp` fill in the component's fields before it wakes.
    template <class T, class SetUp> T& addWith(SetUp&& setUp) {
        return static_cast<T&>(attach(std::unique_ptr<Component>(new T()), ComponentKind::of<T>(),
                                      [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }
    template <class T> T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }
    template <class T> Ref<T> get() const {
        for (const auto& part : parts)
            if (T* found = componentAs<T>(*part)) return found;
        return {};
    }
    template <class T> List<Ref<T>> getAll() const {
        List<Ref<T>> all;
        for (const auto& part : parts)
            if (T* found = componentAs<T>(*part)) all.push_back(found);
        return all;
    }
    /// Looks at this object, then upwards.
    template <class T> Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !above ? found : above->getInParents<T>();
    }
    /// Looks at this object, then depth first below it.
    template <class T> Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = get<T>();
        for (auto next = below.begin(); !found && next != below.end(); ++next)
            if ((*next)->isSearched(search)) found = (*next)->getInChildren<T>(search);
        return found;
    }
    template <class T> List<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) const {
        List<Ref<T>> all = getAll<T>();
        for (const Object* next : below)
            if (next->isSearched(search))
                for (const Ref<T>& found : next->getAllInChildren<T>(search)) all.push_back(found);
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }
    /// Calls `method` on every woken component that is a T, enabled or not, each as a guarded callback.
    template <class T, class... Params, class... Args>
    void send(const char* callback, void (T::*method)(Params...), Args&&... args) {
        for (std::size_t i = 0, count = parts.size(); i < count; ++i)
            if (T* receiver = componentAs<T>(*parts[i]); receiver && parts[i]->hasWoken())
                parts[i]->guard(callback, [&] { (receiver->*method)(args...); });
    }

    /// Whether a behaviour here may do something with the physics event of that bit: one that has not yet shown that
    /// its class does nothing with it.
    bool mayHear(unsigned event) const {
        return std::ranges::any_of(parts, [&](const auto& part) {
            return part->kind().behaviour && part->hasWoken() && !(part->kind().deafTo & event);
        });
    }

    // The pose. Setting one that is not finite is a stop and changes nothing.

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return size; }
    Object& setLocalPosition(Vec3 position) { return setLocalPose({position, local.rotation}); }
    Object& setLocalRotation(Quat rotation) { return setLocalPose({local.position, rotation}); }
    Object& setLocalEuler(Vec3 angles) { return setLocalRotation(fromEuler(angles)); }
    Object& setLocalPose(const Pose& pose);
    Object& setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const { return placed().rotation; }
    Pose pose() const { return {position(), rotation()}; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// The scales from the root down, multiplied.
    Vec3 worldScale() const { return placed().scale; }
    /// From this object's space to the world's.
    const Mat4& matrix() const { return placed().matrix; }
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& setEuler(Vec3 angles) { return setRotation(fromEuler(angles)); }
    Object& setPose(const Pose& pose);

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 pointToWorld(Vec3 point) const { return Vec3(matrix() * Vec4(point, 1)); }
    Vec3 pointToLocal(Vec3 point) const;
    /// Directions are turned but not scaled.
    Vec3 directionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 directionToLocal(Vec3 direction) const { return direction * rotation(); }

    Object& translate(Vec3 offset, Space space = Space::Self);
    Object& rotate(Vec3 angles, Space space = Space::Self);
    Object& rotateAround(Vec3 point, Vec3 about, float angle);
    /// Changes nothing when the object stands on `point`.
    Object& lookAt(Vec3 point, Vec3 worldUp = axis::up);

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class Scenes;
    friend class World;

    struct Placement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
    };

    Object(World& world, std::string_view name);

    Component& attach(std::unique_ptr<Component> component, ComponentKind& kind,
                      const std::function<void(Component&)>& setUp);
    bool isSearched(Search search) const { return switchedOn || search == Search::IncludeInactive; }
    std::vector<Object*>& siblings() const;
    void link(Object* parent, Scene& scene);
    void unlink();
    void countWatchers(int change);
    void markMoved(Object& written);
    void updatePlacement() const;
    const Placement& placed() const {
        if (stale) updatePlacement();
        return placement;
    }

    World* home;
    Scene* rootOf = nullptr; ///< Set on roots only.
    Object* above = nullptr;
    std::vector<Object*> below; ///< Owned; Lifecycle deletes them.
    std::vector<std::unique_ptr<Component>> parts;
    std::string label;
    std::string tagName{untagged};
    Pose local;
    Vec3 size{1};
    mutable Placement placement;
    int layerIndex = 0;
    int watchers = 0; ///< Components here and below that asked for onMoved.
    mutable bool stale = true;
    bool switchedOn = true, active = false, doomed = false, ended = false;
};

inline World& Component::world() const { return owner->world(); }
template <class T> Ref<T> Component::get() const { return owner->get<T>(); }

} // namespace korvanta::inline scene
