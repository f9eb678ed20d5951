#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace korvanta {

inline namespace storage {
class DataFolder;
}

namespace services {

/// Lines in a file of the data folder, written off the game thread. The oldest go when it is full.
class Journal {
public:
    static constexpr std::string_view fileName = "journal.log";
    static constexpr std::size_t mostBytes = 64 << 10;

    explicit Journal(const DataFolder& dataFolder);
    ~Journal();

    void add(std::string line);
    /// Waits until every line is on the disk.
    void flush();

private:
    void work();

    const DataFolder& folder;
    std::mutex mutex;
    std::condition_variable changed;
    std::string text;
    bool unsaved = false, writing = false, closing = false;
    std::thread writer;
};

} // namespace services
} // namespace korvanta
