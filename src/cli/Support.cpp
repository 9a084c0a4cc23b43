/*
 * Carries the commands' text out, log lines to standard output and failures to standard error,
 * turning Windows-1251 into UTF-8 just before printing.
 */
#include <iostream>
#include <new>

#include "cli/Cli.hpp"
#include "core/model/Cp1251.hpp"
#include "core/model/KivError.hpp"

namespace kiv::cli {

MessageLog& StdoutLog() {
    static MessageLog log([] { return std::string(); });
    // Initialised on the first call only, so later calls attach no second handler.
    static const bool wired = [] {
        log.OnLine([](std::string_view text, LogColour colour) {
            std::cout << ColourName(colour) << '\t' << Utf8FromCp1251(text) << '\n';
        });
        return true;
    }();
    (void)wired;
    return log;
}

void Fail(const std::string& cp1251) { std::cerr << "kivc: " << Utf8FromCp1251(cp1251) << '\n'; }

int OpenFailed(const OpenFailure& failure) {
    // The path is the file system's own bytes; only the rest is Windows-1251.
    const std::string line = FailureLine(failure);
    // The cut relies on the line beginning with the path, byte for byte.
    std::cerr << failure.path << Utf8FromCp1251(line.substr(failure.path.size())) << '\n';
    return failure.logged ? 1 : 2;
}

int Guarded(const std::function<int()>& body) {
    // Exceptions of other types pass through to the caller.
    try {
        return body();
    } catch (const KivError& e) {
        Fail(e.text());
        return 2;
    } catch (const std::bad_alloc&) {
        Fail(kOutOfMemory);
        return 2;
    }
}

} // namespace kiv::cli
