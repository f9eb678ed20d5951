#pragma once

#include "platform/scene/object.h"

namespace korvanta::racing::Kelvaro {

/// Every object below `root` at any depth, in the order of the hierarchy, `root` itself left out.
inline List<Ref<Object>> descendantsOf(const Object& root) {
    List<Ref<Object>> found;
    for (Object* child : root.children()) {
        found.push_back(*child);
        for (const Ref<Object>& below : descendantsOf(*child)) found.push_back(below);
    }
    return found;
}

} // namespace korvanta::racing::Kelvaro
