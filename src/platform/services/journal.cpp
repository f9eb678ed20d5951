/*
 * Keeps the journal text in memory and has one thread write it whole to the file after changes.
 * The mutex guards the text and the flags; changed wakes both the writer and flush().
 */
#include "platform/services/journal.h"

#include "platform/storage/data_folder.h"

#include <algorithm>
#include <utility>

namespace korvanta::services {

Journal::Journal(const DataFolder& dataFolder)
    : folder(dataFolder), text(folder.read(fileName, mostBytes).value_or("")), writer([this] { work(); }) {}

Journal::~Journal() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

void Journal::add(std::string line) {
    std::ranges::replace(line, '\n', ' ');
    {
        const std::lock_guard lock(mutex);
        text += line + '\n';
        // With 10 bytes too many, the cut falls after the first line break at or beyond index 10,
        // so the oldest text goes up to the end of a line.
        if (text.size() > mostBytes) text.erase(0, text.find('\n', text.size() - mostBytes) + 1);
        unsaved = true;
    }
    changed.notify_all();
}

void Journal::flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !unsaved && !writing; });
}

void Journal::work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return unsaved || closing; });
        // closing ends the loop only when nothing is unsaved, so lines added before destruction
        // still get their write.
        if (!std::exchange(unsaved, false)) return;
        const std::string snapshot = text;
        writing = true;
        // Unlocked, so that add() does not wait for the disk; writing tells flush() to keep
        // waiting.
        lock.unlock();
        // A journal that cannot be written is not worth troubling the player with.
        static_cast<void>(folder.write(fileName, snapshot));
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

} // namespace korvanta::services
