/*
 * Throws faults at one point, fail(), to which failIndex() hands its formatted text.
 */
#include "platform/core/fault.h"

#include <fmt/core.h>

namespace korvanta::inline core {

void fail(const std::string& reason) { throw Fault(reason); }

void failIndex(long index, std::size_t size) { fail(fmt::format("index {} outside a list of {}", index, size)); }

} // namespace korvanta::inline core
