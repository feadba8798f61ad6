#pragma once

#include "framework/services/results/ServiceResultCode.h"

namespace Marovane::UI {

/// Why a career or a picture could not be written, in the order of the notes that say so.
enum class WriteFailure { NotSaved, FolderClosed, DiskFull, Blocked };

/// As the file system's refusal was told by WhyNotWritten; any other failure has the plain note.
constexpr WriteFailure WriteFailureOf(Tolvex::Services::ServiceResultCode code) {
    using enum Tolvex::Services::ServiceResultCode;

    switch (code) {
    case AccessDenied:
        return WriteFailure::FolderClosed;
    case DiskFull:
        return WriteFailure::DiskFull;
    case Blocked:
        return WriteFailure::Blocked;
    default:
        return WriteFailure::NotSaved;
    }
}

} // namespace Marovane::UI
