// Shared pieces of the kivc commands: the log printed as "colour<TAB>text" lines in
// UTF-8, and message-box failures printed to standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/FileIO.hpp"
#include "core/model/MessageLog.hpp"

namespace kiv::cli {

using Args = std::vector<std::string>; // the words after the command name

// A log whose every line goes to standard output; no time stamps are printed.
MessageLog& StdoutLog();

// Runs a command body; a KivError becomes "kivc: text" on standard error and exit 2.
int Guarded(const std::function<int()>& body);

// Prints "kivc: text" (text in Windows-1251) to standard error.
void Fail(const std::string& cp1251);

// A project that could not be opened: prints "FILE:LINE: reason" to standard error and
// returns the exit code: 1 when the load stopped with a red line, 2 for a message-box
// failure (a number that is no integer).
int OpenFailed(const OpenFailure& failure);

// Prints the usage line of `command` to standard error; returns the exit code 2.
int BadUsage(std::string_view command);

// The commands, one file each. The command table in main.cpp has already checked the
// number of words of those that take a fixed number.
int New(const Args& args);
int Resave(const Args& args);
int Compile(const Args& args);
int Dump(const Args& args);
int Ports(const Args& args);
int Upload(const Args& args);
int InstallShare(const Args& args);
int Simulate(const Args& args);

} // namespace kiv::cli
