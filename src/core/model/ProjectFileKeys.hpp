// The numbered keys of the project file's device and indicator records, shared by the
// reader and the writer so that both always spell them alike.
#pragma once

#include "core/model/Project.hpp"

namespace kiv {

inline constexpr const char* kFnameKeys[kOutputsPerDevice] = {
    "FNAME0=", "FNAME1=", "FNAME2=", "FNAME3=", "FNAME4=", "FNAME5=", "FNAME6=", "FNAME7="};
inline constexpr const char* kPairKeys[kPairs] = {
    "PAIR0=", "PAIR1=", "PAIR2=", "PAIR3=", "PAIR4=", "PAIR5=", "PAIR6=", "PAIR7="};

} // namespace kiv
