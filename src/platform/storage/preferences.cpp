/*
 * Gets and sets work on a map in memory, and the disk only sees whole copies of it. The setters
 * mark the map as changed when a value really differs; endFrame then counts time until handOver
 * passes a snapshot to the PreferenceFile and clears the marks. flush and the destructor take the
 * same path without waiting for the end of a frame.
 */
#include "platform/storage/preferences.h"

#include "platform/core/math.h"
#include "platform/storage/preference_file.h"

namespace korvanta::inline storage {

namespace {

/// Leaves the other half of the promised second to the disk.
constexpr float longestUnsaved = 0.5f;

// Null both for a missing key and for one of another type, so a getter needs just one test. The
// pointer leads into the map and must be used before the map changes.
template <class T> const T* lookUp(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Preferences::Preferences(const DataFolder& folder) : file(std::make_unique<PreferenceFile>(folder)) {
    values = file->load();
}

Preferences::~Preferences() { handOver(); }

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = lookUp<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = lookUp<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = lookUp<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

template <class Stored, class Given> void Preferences::set(std::string_view key, Given value) {
    const auto found = values.find(key);
    // An equal value of the same type returns early and causes no save. A value of another type is
    // replaced, type included.
    if (found == values.end())
        values.emplace(key, Stored(value));
    else if (const Stored* held = std::get_if<Stored>(&found->second); held && *held == value)
        return;
    else
        found->second = Stored(value);
    changed = true;
}

void Preferences::setInt(std::string_view key, int value) { set<int>(key, value); }

void Preferences::setFloat(std::string_view key, float value) { set<float>(key, value); }

void Preferences::setString(std::string_view key, std::string_view value) { set<std::string>(key, value); }

int Preferences::addInt(std::string_view key, int amount) {
    // A missing key counts as 0, so the first call stores the amount itself.
    const int sum = saturatingAdd(getInt(key), amount);
    setInt(key, sum);
    return sum;
}

void Preferences::remove(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::removeAll() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::endFrame(float realSeconds) {
    // Time counts only while something is unsaved: after a change, two frames of 0.25 s reach the
    // limit of 0.5.
    if (changed) unsavedFor += realSeconds;
    if (urgent || unsavedFor >= longestUnsaved) handOver();
}

bool Preferences::flush() {
    handOver();
    return file->finish();
}

void Preferences::handOver() {
    if (changed) file->save(values);
    // The marks are cleared even when nothing had changed, so an idle saveSoon does not hurry a
    // later change.
    changed = urgent = false;
    unsavedFor = 0;
}

} // namespace korvanta::inline storage
