/*
 * Prints to stderr. Debug lines and warnings appear while either switch is on, problems
 * regardless. The switches are atomic, so threads may read and change them at once.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

namespace korvanta::log {

namespace {

std::atomic<bool> switchedOn = true, forcedOn = false;

void print(std::string text, std::string_view line) {
    text += line;
    // Keeps a text with line breaks on one line of output.
    std::ranges::replace(text, '\n', ' ');
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace

void setEnabled(bool enabled) { switchedOn = enabled; }

void setVerbose(bool verbose) { forcedOn = verbose; }

bool isVerbose() { return forcedOn; }

void debug(std::string_view line) {
    if (switchedOn || forcedOn) print("", line);
}

void warning(std::string_view line) {
    if (switchedOn || forcedOn) print("warning: ", line);
}

void problem(std::string_view line) { print("korvanta: ", line); }

} // namespace korvanta::log
