#pragma once

#include "platform/scene/object.h"
#include "platform/scene/signals.h"

#include <deque>

namespace korvanta::inline scene {

/// How to build one scene. Nothing in it wakes until `build` has returned.
struct SceneRecipe {
    static constexpr int unnumbered = -1;

    std::string name;
    int number = unnumbered;
    std::function<void(Scene&)> build;
    /// Set for a scene that is only ever laid into another: where a player reaches it. It is not started by itself.
    std::string reachedIn;
};

/// A loaded scene: the owner of its root objects.
class Scene {
public:
    Scene(World& world, std::string_view name, int number) : home(&world), label(name), buildNumber(number) {}
    Scene(const Scene&) = delete;

    World& world() const { return *home; }
    const std::string& name() const { return label; }
    int number() const { return buildNumber; }
    const std::vector<Object*>& roots() const { return tops; }
    Object& create(std::string_view name, Vec3 position = {}, Quat rotation = {});

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scenes;

    World* home;
    std::string label;
    int buildNumber;
    std::vector<Object*> tops;
    bool built = false;
};

/// Names a scene by its build number or by its name.
struct SceneId {
    SceneId(int buildNumber) : number(buildNumber) {}
    SceneId(std::string_view sceneName) : name(sceneName) {}
    SceneId(const std::string& sceneName) : name(sceneName) {}
    SceneId(const char* sceneName) : name(sceneName) {}

    bool matches(std::string_view sceneName, int buildNumber) const {
        return number == SceneRecipe::unnumbered ? name == sceneName : number == buildNumber;
    }

    std::string name;
    int number = SceneRecipe::unnumbered;
};

enum class LoadMode { Single, Additive };

/// A background load under way.
struct SceneLoad {
    float progress = 0;          ///< Waits at 0.9 while `allowActivation` is false.
    bool allowActivation = true; ///< Loads asked for later wait behind this one.
    bool done = false;
};

/// The scenes that exist and those that are loaded. Loads and unloads take effect after the current frame, in the
/// order asked; the additive scenes that a new scene asks for as it wakes are there before its first start.
/// Asking for a scene that does not exist is a stop.
class Scenes {
public:
    explicit Scenes(World& world);

    void define(SceneRecipe recipe);
    const std::deque<SceneRecipe>& recipes() const { return known; }
    bool exists(const SceneId& id) const;

    void load(const SceneId& id, LoadMode mode = LoadMode::Single);
    /// Lets a few frames pass first, so that a loading screen is seen.
    std::shared_ptr<SceneLoad> loadInBackground(const SceneId& id, LoadMode mode = LoadMode::Single);
    /// Does nothing for a scene that is not loaded by then, or is the active one.
    void unload(const SceneId& id);
    bool isLoaded(const SceneId& id) const;
    bool isBusy() const { return !requests.empty(); }
    /// How many scenes have been built in this run.
    int loadCount() const { return loads; }
    /// How often the active scene has been replaced.
    int changeCount() const { return changes; }

    /// The scene last loaded singly; new objects go there. Before the first load it is an empty, nameless one.
    Scene& active() const { return *open.front(); }
    /// Holds the objects that are kept across scenes.
    Scene& kept() const { return *keeper; }
    /// The active scene first.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return open; }

    /// After the scene's awake and onEnable, before its start.
    Signal<Scene&, LoadMode> onLoaded;

private:
    friend class World;

    struct Request {
        SceneId id;
        const SceneRecipe* recipe = nullptr; ///< Null for an unload.
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<SceneLoad> background;
        int frame = 0;
    };

    const SceneRecipe* recipeOf(const SceneId& id) const;
    void request(const SceneId& id, LoadMode mode, std::shared_ptr<SceneLoad> background);
    bool isDue(const Request& next) const;
    void serveRequests();
    void build(const SceneRecipe& recipe, LoadMode mode);
    void close(const SceneId& id);
    void closeAll();
    void empty(Scene& scene);

    World& home;
    std::deque<SceneRecipe> known;
    std::deque<Request> requests;
    std::vector<std::unique_ptr<Scene>> open;
    std::unique_ptr<Scene> keeper;
    int loads = 0, changes = 0;
};

} // namespace korvanta::inline scene
