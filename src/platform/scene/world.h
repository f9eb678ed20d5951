#pragma once

#include "platform/core/random.h"
#include "platform/scene/system.h"
#include "platform/scene/template.h"

namespace korvanta {

inline namespace storage {
class DataFolder;
class Preferences;
class Settings;
} // namespace storage
inline namespace input {
class Input;
}
inline namespace device {
class Device;
}

inline namespace scene {

class ActionQueue;
class Lifecycle;
class Resources;
class Scenes;
class Scheduler;

/// What a world is given from outside. All of it outlives the world.
struct Host {
    DataFolder& files;
    Preferences& prefs;
    const Settings& settings;
    Input& input;
    Device& device;
    std::uint64_t seed = 1;
};

/// A callback that ended early, and how often it did.
struct Stop {
    std::string component, callback, reason;
    int count = 0;
};

enum class Drawing { Off, On };

/// One run of the game: its scenes and objects, clock, generator and systems. A process has one at a time.
class World {
public:
    explicit World(const Host& host);
    World(const World&) = delete;
    ~World();

    /// Runs one frame that lasted `seconds` of real time.
    void runFrame(float seconds, Drawing drawing = Drawing::Off);

    const Host& host() const { return outside; }
    GameTime& time() { return clock; }
    Random& random() { return generator; }
    Scenes& scenes() { return *sceneList; }
    Resources& resources() { return *assets; }
    /// Other threads keep this pointer to hand work to the game thread; it stays safe after the world has gone.
    const std::shared_ptr<ActionQueue>& actions() const { return queue; }

    /// The world's one T, made as `T(world)` on first use.
    template <class T> T& system() {
        if (T* found = findSystem<T>()) return *found;
        return addSystem<T>();
    }
    /// Makes the world's T as `T(world, args...)`, for a system that the application configures.
    template <class T, class... Args> T& addSystem(Args&&... args) {
        return static_cast<T&>(install(systemIndex<T>, std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }
    template <class T> T* findSystem() const {
        return systemIndex<T> < systemsByKind.size() ? static_cast<T*>(systemsByKind[systemIndex<T>]) : nullptr;
    }

    /// A new, active root of the active scene.
    Object& create(std::string_view name, Vec3 position = {}, Quat rotation = {});
    Object& instantiate(const Template& recipe, const Spawn& spawn = {});
    /// Copies a tree with its components and their fields. Refs within the tree point into the copy.
    Object& copy(const Object& original, const Spawn& spawn = {});

    // Searches see active objects only, answer in creation order, and use an index.

    Ref<Object> findByTag(std::string_view tag) const;
    List<Ref<Object>> findAllByTag(std::string_view tag) const;
    Ref<Object> findByName(std::string_view name) const;
    /// Finds disabled components too.
    template <class T> Ref<T> find() const {
        const std::vector<Component*> found = search(isA<T>, exactKind<T>(), true);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T> List<Ref<T>> findAll() const {
        List<Ref<T>> all;
        for (Component* found : search(isA<T>, exactKind<T>(), false)) all.push_back(static_cast<T*>(found));
        return all;
    }

    void recordStop(std::string_view component, std::string_view callback, std::string_view reason);
    const std::vector<Stop>& stops() const { return stopList; }
    /// How many components of each class ever woke, by name.
    std::vector<std::pair<std::string, int>> wakeCounts() const;
    /// A digest of every object's name, switch and pose. Equal runs give equal digests.
    std::uint64_t stateHash() const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Object;
    friend class Scene;
    friend class Scenes;

    static std::size_t nextSystemIndex();
    template <class T> static inline const std::size_t systemIndex = nextSystemIndex();
    template <class T> static bool isA(Component& component) { return componentAs<T>(component) != nullptr; }
    template <class T> static const ComponentKind* exactKind() {
        if constexpr (std::is_final_v<T>) return &ComponentKind::of<T>();
        return nullptr;
    }

    System& install(std::size_t index, std::unique_ptr<System> system);
    std::vector<Component*> search(bool (*accepts)(Component&), const ComponentKind* exact, bool firstOnly) const;
    Object& createDormant(const Spawn& spawn, const std::string& originalName);
    Object& place(Object& made, const Spawn& spawn, bool switchOn);
    void runSystems(const char* hookName, void (System::*hook)());
    void runFixedSteps();
    void announceFocus();

    Host outside;
    GameTime clock;
    Random generator;
    std::vector<Stop> stopList;
    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> systemsByKind;
    std::shared_ptr<ActionQueue> queue;
    std::unique_ptr<Resources> assets;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<Scenes> sceneList;
    bool focused = true;
};

} // namespace scene
} // namespace korvanta
