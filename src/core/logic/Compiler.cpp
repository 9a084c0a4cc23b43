/*
 * Turns a project into a controller image in one run of checks that gathers its findings instead
 * of stopping at the first. Each check logs its progress and counts what is used, and most also
 * write their section of the image. They share one Compilation, in which an error sets the failed
 * flag while a warning only counts. CompileProject reads that flag afterwards to decide whether
 * the image and listing are handed to the writer.
 */
#include "core/logic/Compiler.hpp"

#include <array>
#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/model/FileAccess.hpp"
#include "core/model/FileNames.hpp"
#include "core/model/HexDigits.hpp"

namespace kiv {
namespace {

constexpr int kMaxFeedbackAddress = 31;
// EncodeFunction points inputs of modules that are not polled at the eighth position, so an
// address must not land there.
constexpr int kMaxModules = 7; // the FB_ADR section keeps its last byte 0xFF
constexpr int kMinDccAddress = 128;
constexpr int kMaxDccAddress = 191;
constexpr int kDccLoggedBytes = 24;

// "0xAB 0xCD ... " for the image bytes from `offset`, each followed by a blank, written
// into `text`, which holds five characters a byte.
template <std::size_t N>
std::string_view HexBytes(const ControllerImage& image, int offset, std::array<char, N>& text) {
    // The returned view points into `text` and has no terminating zero, so the array must outlive
    // it; 8 image bytes take 40 characters.
    static_assert(N % 5 == 0);
    char* at = text.data();
    for (std::size_t i = 0; i < N / 5; ++i, at += 5) {
        const std::uint8_t b = image.bytes()[static_cast<std::size_t>(offset) + i];
        at[0] = '0';
        at[1] = 'x';
        at[2] = kHexDigits[b >> 4];
        at[3] = kHexDigits[b & 0x0F];
        at[4] = ' ';
    }
    return {text.data(), N};
}

// Rounds down: 63 of 64 gives 6300 / 64 = 98. `whole` must not be zero.
std::string Percent(int part, int whole) { return std::to_string(part * 100 / whole); }

class Checker {
public:
    Checker(const Project& p, MessageLog& log, Compilation& c) : p_(p), log_(log), c_(c) {}

    // The order matters. Fill resets the image and its slot tables, CheckIndication sets the end
    // of the used bytes from which CheckFunctions appends, and the directory is built last from
    // the addresses and lengths that the appended functions left.
    void Run() {
        c_.image.Fill();
        log_.AddLog("Compiling...");
        CheckFeedbacks();
        CheckDevices();
        CountKeys();
        CheckIndication();
        CheckFunctions();
        c_.image.WriteDirectory();
    }

private:
    // A line from its parts, as the log joins them.
    void Error(std::initializer_list<std::string_view> parts) {
        log_.AddLog(parts, LogColour::Red);
        ++c_.errors;
        c_.failed = true;
    }
    void Warning(std::initializer_list<std::string_view> parts) {
        log_.AddLog(parts, LogColour::Olive);
        ++c_.warnings;
    }

    void CheckFeedbacks() {
        log_.AddLog("Checking Feedbacks...");
        std::bitset<256> modules;
        // Keyed by address * 8 + bit: a bit above 7 from a file counts as an input of a
        // higher address. The table reaches the largest bit an 8-bit field can hold.
        std::bitset<kMaxFeedbackAddress * 8 + 256> inputs;
        for (const fb& f : p_.FeedBacks) {
            if (!f.used) continue;
            ++c_.stats.feedbacks;
            if (f.adr > kMaxFeedbackAddress) {
                Error({"Error, Feedback address out of range! (", f.name, ")"});
                // Skipping the rest keeps the index below inside its table: the largest is 31 * 8
                // + 255 = 503, and the table has 504 entries.
                continue;
            }
            modules.set(f.adr);
            // Address 2 with bit 9 gives 25, the same input as address 3 with bit 1, so those two
            // are reported as a clash.
            const std::size_t input = std::size_t{f.adr} * 8 + f.bit;
            if (inputs.test(input))
                Error({"Error, Feedback address/bit combination already in use! (", f.name, ")"});
            inputs.set(input);
        }
        c_.stats.modules = static_cast<int>(modules.count());
        if (c_.stats.modules > kMaxModules)
            Error({"Error, Feedback module count out of range! (", std::to_string(c_.stats.modules), "/8)"});
        // After a feedback error the section stays at 0xFF and is not logged, but Run goes on, so
        // later findings still reach the log.
        if (c_.failed) return;
        c_.image.WriteFbAdr(ModuleList::Of(p_));
        std::array<char, 8 * 5> hex;
        log_.AddLog(
            {"(XDATA FB_ADR SECTION is:", HexBytes(c_.image, ControllerImage::kFbAdrOffset, hex), ")"});
    }

    // The address comes in wide so that a value beyond a byte reaches the range check unwrapped. A
    // shared address is only a warning, given from the second device on: three devices at 130 give
    // two warnings.
    void Device(std::string_view name, std::int64_t address, std::bitset<256>& dcc) {
        ++c_.stats.devices;
        // Guards the bitset, whose test and set throw for an index outside it. An address of 300
        // skips the duplicate check and still gets the range error.
        const bool flagged = address >= 0 && address < 256;
        if (flagged && dcc.test(static_cast<std::size_t>(address)))
            Warning({"Warning, two DCC Devices with same address! (", name, ")"});
        if (flagged) dcc.set(static_cast<std::size_t>(address));
        if (address < kMinDccAddress || address > kMaxDccAddress)
            Error({"Error, DCC Device address out of range! (", name, ")"});
    }

    void CheckDevices() {
        log_.AddLog("Checking DCC Devices...");
        std::bitset<256> dcc;
        // Signals go first, so when a signal and a turnout share an address the warning names the
        // turnout.
        for (const dccs& s : p_.Signals)
            if (s.used) Device(s.name, s.adr, dcc);
        for (const dccts& t : p_.Turnouts)
            if (t.used) Device(t.name, t.adr, dcc);
        c_.stats.dccAddresses = static_cast<int>(dcc.count());
        c_.image.WriteDcc(p_);
        std::array<char, kDccLoggedBytes * 5> hex;
        log_.AddLog({"[XDATA DCC SECTION is:", HexBytes(c_.image, ControllerImage::kDccOffset, hex), "]"});
    }

    void CountKeys() {
        log_.AddLog("Checking Keys...");
        for (const kbd& k : p_.Keys)
            if (k.used) ++c_.stats.keys;
    }

    void CheckIndication() {
        log_.AddLog("Checking Indication...");
        for (const ld& l : p_.Indicators) {
            if (!l.used) continue;
            ++c_.stats.leds;
            if (l.first) ++c_.stats.blocks;
        }
        c_.image.WriteIndication(p_);
    }

    void CheckFunctions() {
        log_.AddLog("Checking Functions...");
        // Operand bytes name a module by its position in this list, so it must be built as the one
        // for the FB_ADR section is. With modules 2 and 5 in use, module 5 has position 1, and its
        // bit 3 becomes 1 * 8 + 3 = 11.
        const ModuleList modules = ModuleList::Of(p_);
        for (int s = 0; s < kFuncSlots; ++s) {
            const funcs& f = p_.Funcs[s];
            if (!f.used || Project::IsTimer(s)) continue;
            ++(s < kLedFuncBase ? c_.stats.dccFunctions : c_.stats.indicationFunctions);
            // A function without an acting term encodes to size 0: it counts as used, but
            // AppendFunction adds nothing and the directory shows no code for it.
            const FunctionCode code = EncodeFunction(p_, s, modules);
            if (code.invalidIndex) Error({"Error, Invalid Function Index! (", f.name, ")"});
            c_.image.AppendFunction(s, code);
        }
        // Checked once after the loop: AppendFunction keeps moving the end past the limit without
        // storing bytes, so one error covers all the functions that did not fit.
        if (!c_.image.Fits()) Error({"Error! Not Enough Target MCU Flash Memory!"});
    }

    const Project& p_;
    MessageLog& log_;
    Compilation& c_;
};

// The totals are fixed capacities; the last one, 320, is the 256 DCC and 64 indication functions
// together, so 300 used functions show as 93%.
void LogStatistics(const CompileStats& s, MessageLog& log) {
    const auto green = LogColour::Green;
    const auto n = [](int value) { return std::to_string(value); };
    log.AddLog({"FeedBacks used: ", n(s.feedbacks), " / 64 FeedBacks, in ", n(s.modules), " / 8 addresses (",
                Percent(s.feedbacks, 64), "%)"},
               green);
    log.AddLog({"DCC Devices used: ", n(s.devices), " / 32 DCC Device, in ", n(s.dccAddresses),
                " / 32 addresses, (", Percent(s.devices, 32), "%)"},
               green);
    log.AddLog({"Indication used: ", n(s.leds), " / 64 Indicator, in ", n(s.blocks), " / 64 blocks, (",
                Percent(s.leds, 64), "%)"},
               green);
    log.AddLog({"Keys used: ", n(s.keys), " / 64 Key, (", Percent(s.keys, 64), "%)"}, green);
    log.AddLog({"Functions used: ", n(s.dccFunctions), " / 256 DCC functions, and ", n(s.indicationFunctions),
                " / 64 Indication functions, (", Percent(s.dccFunctions + s.indicationFunctions, 320), "%)"},
               green);
}

} // namespace

// `c` should be fresh: Run refills the image but adds to the counts already there and never clears
// the failed flag.
void CheckAndBuild(const Project& p, MessageLog& log, Compilation& c) { Checker(p, log, c).Run(); }

bool CompileProject(Project& p, MessageLog& log, const std::function<std::int64_t()>& monotonicMs,
                    const OutputWriter& write) {
    const std::int64_t start = monotonicMs();
    Compilation c;
    CheckAndBuild(p, log, c);
    if (c.failed) {
        log.AddLog("Compilation Failed!", LogColour::Red);
    } else {
        const OutputWriter put = write ? write : [](const std::string& name, std::string_view bytes) {
            WriteFileAtomically(name, bytes);
        };
        const auto& bytes = c.image.bytes();
        // The image goes first, so if writing the listing throws, the .bin has already been handed
        // over.
        put(ProjectFileName(p.ProjectName, ".bin"),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // Kept from one compilation to the next, one per thread.
        thread_local ListingText listing;
        // The kept text lets Of rewrite only the lines whose eight bytes differ from the last
        // image listed on this thread.
        put(ControllerImage::kListingName, listing.Of(c.image));
        // Only a warning, since outputs can be computed without inputs; it must be counted before
        // the closing line below reports the total.
        if (c.stats.feedbacks + c.stats.keys == 0) {
            log.AddLog("Warning, no external inputs found (FB/key)!", LogColour::Olive);
            ++c.warnings;
        }
        LogStatistics(c.stats, log);
        log.AddLog({"Target MCU .cseg use: ", std::to_string(c.image.Size()), " of 5120 bytes, (",
                    Percent(c.image.Size(), ControllerImage::kSize), "%)"});
        log.AddLog({"Data saved in ", ProjectFileStem(p.ProjectName), ".bin"});
        // The time includes writing both files, as the clock was started before the checks.
        log.AddLog({"Compilation Time: ", std::to_string(monotonicMs() - start), " ms"});
        log.AddLog("Compilation Complete", LogColour::Green);
    }
    log.AddLog({"Errors:", std::to_string(c.errors), ", Warnings:", std::to_string(c.warnings)});
    return !c.failed;
}

} // namespace kiv
