#pragma once

#include "foundation/constant.h"

namespace corvallen {

/// The alert type for a failed request that cannot be refused for its sequence number.
constexpr int NetworkOrDataAlert(int code) {
    return code == Constant::NETWORK_RESULTCODE_Error_Network ? Constant::VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD
                                                              : Constant::VX730_POPUP_MESSAGE_INCORRECTDATA;
}

/// The alert type for any failed request.
constexpr int AlertForResult(int code) {
    return code == Constant::NETWORK_RESULTCODE_Error_UserSequence ? Constant::VX730_POPUP_ERROR_USERSEQUENCE_ERROR
                                                                   : NetworkOrDataAlert(code);
}

}  // namespace corvallen
