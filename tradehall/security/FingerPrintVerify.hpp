#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/DeviceServices.hpp"

namespace Tradehall {

// The device's biometric check for the rest of the program: which kind the
// device offers ("0" none, "1" Touch ID, "2" Face ID) and one evaluation with
// a fallback title and a reason. Every answer comes on the main queue; each
// call uses a fresh context, so nothing is kept between calls.
class FingerPrintVerify {
public:
    using KindCallback = std::function<void(const std::string& kind)>;
    using CheckCallback =
        std::function<void(bool success, std::optional<platform::LAError> error, const std::string& message)>;

    // The kind under the device-owner policy; "0" when the question fails.
    static void fingerIsSupportCallBack(KindCallback callback);
    // The kind under the biometrics-only policy, whatever its question says.
    static void fingerIsSupportCallBack1(KindCallback callback);
    static void fingerPrintLocalAuthenticationFallBackTitle(const std::string& fallbackTitle,
                                                            const std::string& localizedReason, CheckCallback callback);
    // The text for an error code; a success is "login_tip_authSuccess", and a
    // code the table does not know is a failure text, never the success one.
    static std::string referenceErrorCode(int code, const std::string& fallbackTitle);
};

}  // namespace Tradehall
