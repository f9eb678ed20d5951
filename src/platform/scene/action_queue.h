#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace korvanta::inline scene {

/// Hands work from any thread to the game thread, which runs it early in the next frame, in the order posted.
class ActionQueue {
public:
    /// The game thread guards `action`. A Ref may be carried in it, but only be made and used on the game thread.
    void post(std::function<void()> action) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(action));
    }

    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(waiting, {});
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

} // namespace korvanta::inline scene
