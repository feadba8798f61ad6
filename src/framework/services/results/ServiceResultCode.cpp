#include "framework/services/results/ServiceResultCode.h"

#include "engine/base/EnumNames.h"

#include <cerrno>

namespace Tolvex::Services {

std::string ToString(ServiceResultCode code) {
    return EnumName(code);
}

ServiceResultCode WhyNotWritten(std::error_code error) {
    using enum std::errc;

    if (error == no_space_on_device || error.value() == EDQUOT || error == file_too_large)
        return ServiceResultCode::DiskFull;
    // A new file is made beside the one that it replaces, so these come from the folder.
    if (error == permission_denied || error == read_only_file_system)
        return ServiceResultCode::AccessDenied;
    // And these from what is already there under the name, or from a file where the folder should be.
    if (error == operation_not_permitted || error == device_or_resource_busy || error == is_a_directory ||
        error == directory_not_empty || error == text_file_busy || error == not_a_directory)
        return ServiceResultCode::Blocked;
    return ServiceResultCode::IOFailure;
}

} // namespace Tolvex::Services
