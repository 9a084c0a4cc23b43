// Logic functions: what a slot's operator codes and operand references mean, the texts
// the function boxes show for them, who owns a function, and clearing a slot.
#pragma once

#include <string>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

// Operator codes of a term. Bit 7 inverts the operand; the low bits combine.
inline constexpr int kOpAssign = 0;
inline constexpr int kOpAnd = 1;
inline constexpr int kOpOr = 2;
inline constexpr int kOpInvert = 128;
inline constexpr int kOpAssignNot = 128;
inline constexpr int kOpAndNot = 129;
inline constexpr int kOpOrNot = 130;

// Empties function slot `slot` (0..319 except the two timers); the function lists are
// rebuilt in every case, also when nothing changed.
void ClearFunction(Project& p, int slot, Views& views);

// The name shown for operand reference `ref` (Windows-1251); empty when there is none.
// The name is read whether or not the referenced slot is still used.
std::string OperandName(const Project& p, int ref);

// The operator's text in the chooser of term `term`: "=" / "=NOT" in term 0, "END",
// "NOT", "AND", ... in later terms; empty for a code the editor never produces.
std::string OperatorText(int code, int term);

// The operator's text in "Contents": "", "NOT ", "AND ", ...; empty for unknown codes.
std::string ContentsOperatorText(int code);

// The "Function Info" line of term k of `slot`, e.g. "AND (key)"; "SysTimer1" or
// "SysTimer2" for the two timers.
std::string DescribeTerm(const Project& p, int slot, int k);

// Names of the devices and LEDs whose output names lead to `slot`, once per output.
std::vector<std::string> FunctionUsers(const Project& p, int slot);

// Lowest used slot named `name`, or -1.
int FindFunction(const Project& p, const std::string& name);

} // namespace kiv
