/*
 * Creates a uniquely named folder under the system's temporary path and ties its life to one
 * object.
 */
#pragma once

#include "platform/core/fault.h"

#include <cstdlib>
#include <filesystem>

namespace korvanta::inline storage {

/// An empty folder that is removed again with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place with the name it chose, hence the writable
        // string.
        std::string pattern = std::filesystem::temp_directory_path() / "korvanta-XXXXXX";
        if (!mkdtemp(pattern.data())) throw LaunchError("cannot create a folder such as " + pattern);
        folder = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking the error code keeps remove_all from throwing a filesystem error out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace korvanta::inline storage
