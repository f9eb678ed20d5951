#include "platform/scene/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace korvanta::inline scene {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string_view name = full ? full.get() : type.name();
    if (name.ends_with('*')) name.remove_suffix(1);
    // Folder namespaces are in lower case; one with a capital is part of the class's name.
    for (auto end = name.find("::"); end < name.find('<') && !std::isupper(name[0]); end = name.find("::"))
        name.remove_prefix(end + 2);
    return std::string(name);
}

} // namespace korvanta::inline scene
