#pragma once

#include "platform/core/string_map.h"

#include <memory>
#include <variant>

namespace korvanta::inline storage {

class DataFolder;
class PreferenceFile;

using PreferenceValues = StringMap<std::variant<int, float, std::string>>;

/// The key-value store that holds the player's progress. Reads and writes cost one hash look-up; whole frames of
/// changes reach the disk on another thread. A key that holds another type reads as the fallback.
class Preferences {
public:
    explicit Preferences(const DataFolder& folder);
    /// Saves what is left and waits for it.
    ~Preferences();

    bool has(std::string_view key) const { return values.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Switches are stored as the integers 0 and 1; only 1 is on.
    bool getFlag(std::string_view key) const { return getInt(key) == 1; }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void setFlag(std::string_view key, bool on) { setInt(key, on ? 1 : 0); }
    /// Saturates instead of wrapping. Returns the new value.
    int addInt(std::string_view key, int amount);
    void remove(std::string_view key);
    void removeAll();

    /// Saves at the end of this frame instead of within the next second.
    void saveSoon() { urgent = true; }
    /// Called between frames, the only moment at which the values are sure to agree with each other.
    void endFrame(float realSeconds);
    /// Saves now and waits for the disk. False when the file could not be written.
    bool flush();

private:
    template <class Stored, class Given> void set(std::string_view key, Given value);
    void handOver();

    PreferenceValues values;
    std::unique_ptr<PreferenceFile> file;
    float unsavedFor = 0;
    bool changed = false, urgent = false;
};

} // namespace korvanta::inline storage
