#include "platform/storage/preference_file.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvanta::inline storage {

namespace {

constexpr std::chrono::seconds retryAfter{2};

/// One JSON object, sorted by key. A float always has a decimal point, which is what tells it from an integer.
std::string toText(const PreferenceValues& values) {
    Json::Record fields;
    for (const auto& [key, value] : values) {
        // JSON has no way to write a number that is not finite; such a key reads as unset after a restart.
        if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) continue;
        fields.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    std::ranges::sort(fields, {}, &Json::Record::value_type::first);
    return Json(std::move(fields)).toText(Json::Style::Pretty) + '\n';
}

/// What a file holds: its values, and the keys that held something that no preference is (a switch, a list, a
/// record or nothing), which are left out so that the rest is kept.
struct Contents {
    PreferenceValues values;
    std::vector<std::string> strays;
};

std::optional<Contents> fromText(std::string_view text) {
    const std::optional<Json> record = Json::parse(text);
    if (!record || !record->isRecord()) return std::nullopt;
    Contents contents;
    for (const auto& [key, value] : record->fields()) {
        if (value.isInteger())
            contents.values[key] = value.asInt();
        else if (value.isNumber())
            contents.values[key] = value.asFloat();
        else if (value.isString())
            contents.values[key] = value.asString();
        else
            contents.strays.push_back(key);
    }
    return contents;
}

} // namespace

PreferenceFile::PreferenceFile(const DataFolder& dataFolder) : folder(dataFolder), writer([this] { work(); }) {}

PreferenceFile::~PreferenceFile() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

PreferenceValues PreferenceFile::load() {
    const std::string text = folder.read(name).value_or("");
    const auto readCopy = [&] { return fromText(folder.read(copyName).value_or("")); };
    if (std::optional<Contents> contents = fromText(text)) {
        if (contents->strays.empty()) {
            onDisk = text;
            return std::move(contents->values);
        }
        // The good copy was written with the same values, so it still has what these keys held.
        const std::optional<Contents> copy = readCopy();
        std::vector<std::string> lost;
        for (const std::string& key : contents->strays) {
            const auto kept = copy ? copy->values.find(key) : contents->values.end();
            if (copy && kept != copy->values.end())
                contents->values[key] = kept->second;
            else
                lost.push_back(key);
        }
        log::problem(fmt::format(
            "{} was set aside as {}: {} held no preference; {}", name,
            folder.setAside(name).value_or("nothing, because it cannot be renamed"), fmt::join(contents->strays, ", "),
            lost.empty() ? "the last good copy had them all" : fmt::format("{} start afresh", fmt::join(lost, ", "))));
        save(contents->values);
        return std::move(contents->values);
    }
    const std::optional<Contents> copy = readCopy();
    if (folder.exists(name))
        log::problem(fmt::format("{} is damaged and was set aside as {}; {}", name,
                                 folder.setAside(name).value_or("nothing, because it cannot be renamed"),
                                 copy ? "using the last good copy" : "starting afresh"));
    if (!copy && folder.exists(copyName)) folder.setAside(copyName);
    if (copy) save(copy->values);
    return copy ? copy->values : PreferenceValues{};
}

void PreferenceFile::save(PreferenceValues snapshot) {
    {
        const std::lock_guard lock(mutex);
        waiting = std::move(snapshot);
    }
    changed.notify_all();
}

bool PreferenceFile::finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
    return !failed;
}

void PreferenceFile::work() {
    std::unique_lock lock(mutex);
    PreferenceValues snapshot;
    for (bool last = false; !last;) {
        changed.wait_for(lock, retryAfter, [this] { return waiting || closing; });
        last = closing;
        if (!waiting && !failed) continue;
        if (waiting) snapshot = *std::exchange(waiting, std::nullopt);
        writing = true;
        lock.unlock();
        const bool written = write(snapshot);
        lock.lock();
        if (!written && !failed) log::problem(fmt::format("cannot save progress in {}", folder.path().string()));
        failed = !written;
        writing = false;
        changed.notify_all();
    }
}

bool PreferenceFile::write(const PreferenceValues& snapshot) {
    std::string text = toText(snapshot);
    if (text == onDisk) return true;
    if (!folder.write(name, text) || !folder.write(copyName, text)) {
        onDisk.clear();
        return false;
    }
    onDisk = std::move(text);
    return true;
}

} // namespace korvanta::inline storage
