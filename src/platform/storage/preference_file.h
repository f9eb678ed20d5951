#pragma once

#include "platform/storage/preferences.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace korvanta::inline storage {

/// The preferences on disk: the file, its last good copy, and the thread that writes both.
class PreferenceFile {
public:
    static constexpr std::string_view name = "preferences.json";
    static constexpr std::string_view copyName = "preferences.good.json";

    explicit PreferenceFile(const DataFolder& dataFolder);
    /// Writes what is still waiting.
    ~PreferenceFile();

    /// Sets a damaged file aside and falls back on the copy.
    PreferenceValues load();
    /// Returns at once. A newer snapshot takes the place of one that is still waiting; a failed write is retried.
    void save(PreferenceValues snapshot);
    /// Waits until the last snapshot has been tried. False when it could not be written.
    bool finish();

private:
    void work();
    bool write(const PreferenceValues& snapshot);

    const DataFolder& folder;
    std::string onDisk; ///< The file's text, so that equal text is not written again.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PreferenceValues> waiting;
    bool writing = false, failed = false, closing = false;
    std::thread writer;
};

} // namespace korvanta::inline storage
