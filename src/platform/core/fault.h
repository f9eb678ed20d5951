#pragma once

#include <stdexcept>
#include <string>

namespace korvanta::inline core {

/// A slip in the wiring. It ends the running callback, is recorded as a stop, and the game goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that the game cannot run without is missing. Its text is the one line that the player is shown.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a Fault.
[[noreturn]] void fail(const std::string& reason);
[[noreturn]] void failIndex(long index, std::size_t size);

} // namespace korvanta::inline core
