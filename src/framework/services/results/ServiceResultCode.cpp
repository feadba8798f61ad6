#include "framework/services/results/ServiceResultCode.h"

#include "engine/base/EnumNames.h"

namespace Tolvex::Services {

std::string ToString(ServiceResultCode code) {
    return EnumName(code);
}

} // namespace Tolvex::Services
