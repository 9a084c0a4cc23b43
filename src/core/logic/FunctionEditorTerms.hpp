// How the texts of an editor row become a stored term: the operator button's caption
// gives the operator code, the operand label's text names the input.
#pragma once

#include <string>

#include "core/model/Project.hpp"

namespace kiv {

// Operator code of an operator button caption; "=", "END" and unknown captions give 0.
int OperatorCodeOfText(const std::string& text);

// Operand reference of a label text: a feedback's reference, then a key's (64 + key
// number), then a function's (128 + slot), the later match winning; -1 when the text
// names nothing. Only functions that have a reference (slots 0..255) count.
int OperandRefOfText(const Project& p, const std::string& text);

} // namespace kiv
