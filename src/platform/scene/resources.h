#pragma once

#include "platform/core/fault.h"
#include "platform/core/string_map.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace korvanta::inline scene {

/// Assets by resource path: a key into this table, never a file path. Each is made on first use and kept for the run.
class Resources {
public:
    template <class T> void define(std::string_view path, std::function<std::shared_ptr<T>()> make) {
        entries.insert_or_assign(std::string(path), Entry{&typeid(T), std::move(make), nullptr});
    }

    /// Null when the path holds no T.
    template <class T> std::shared_ptr<T> find(std::string_view path) {
        const auto found = entries.find(path);
        if (found == entries.end() || *found->second.type != typeid(T)) return nullptr;
        Entry& entry = found->second;
        if (!entry.asset) entry.asset = entry.make();
        return std::static_pointer_cast<T>(entry.asset);
    }

    /// A stop when the path holds no T.
    template <class T> T& get(std::string_view path) {
        const std::shared_ptr<T> asset = find<T>(path);
        if (!asset) fail("no resource \"" + std::string(path) + '"');
        return *asset;
    }

private:
    struct Entry {
        const std::type_info* type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> asset;
    };

    StringMap<Entry> entries;
};

} // namespace korvanta::inline scene
