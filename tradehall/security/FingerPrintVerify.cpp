/*
 * Asks the device's LocalAuthentication context which biometric kind it has, and runs one check of
 * the person, turning its outcome into a short text. Both kind questions go through kindText and
 * answer; the check takes its text from referenceErrorCode, also when the policy cannot be
 * evaluated. Results are posted to the main queue even when they are known at once, so a caller on
 * that queue finishes its own work first and must not expect an answer when the call returns.
 */
#include "tradehall/security/FingerPrintVerify.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// A kind the program does not know gets no answer at all.
std::optional<std::string> kindText(platform::LABiometryType type) {
    switch (type) {
        case platform::LABiometryType::FaceID:
            return "2";
        case platform::LABiometryType::TouchID:
            return "1";
        case platform::LABiometryType::None:
            return "0";
        case platform::LABiometryType::Other:
            break;
    }
    return std::nullopt;
}

// An empty callback is dropped before the queue; calling an empty std::function would throw.
void answer(FingerPrintVerify::KindCallback callback, std::string kind) {
    if (!callback) return;
    platform::DispatchQueue::main().async([callback = std::move(callback), kind = std::move(kind)] { callback(kind); });
}

}  // namespace

// The device-owner policy also accepts the passcode, so it can pass on a device without
// biometrics; kindText then gives "0", just as a refused policy does.
void FingerPrintVerify::fingerIsSupportCallBack(KindCallback callback) {
    platform::LAContext context;
    platform::LAError error = platform::LAError::None;
    const bool can = context.canEvaluatePolicy(platform::LAPolicy::deviceOwnerAuthentication, &error);
    if (error != platform::LAError::None) {
        platform::log(platform::LogLevel::Info,
                      "biometrics: device-owner policy refused: " + std::to_string(static_cast<int>(error)));
        return answer(std::move(callback), "0");
    }
    if (!can) return answer(std::move(callback), "0");
    // Read after canEvaluatePolicy, because LocalAuthentication fills in biometryType once a
    // policy has been checked. For Other the optional is empty and the callback is not run, so a
    // caller needs a state that stands without an answer.
    if (auto kind = kindText(context.biometryType())) answer(std::move(callback), *kind);
}

// A refusal is not turned into "0" here: a Touch ID device with no finger enrolled can still
// answer "1".
void FingerPrintVerify::fingerIsSupportCallBack1(KindCallback callback) {
    platform::LAContext context;
    platform::LAError ignored = platform::LAError::None;
    (void)context.canEvaluatePolicy(platform::LAPolicy::deviceOwnerAuthenticationWithBiometrics, &ignored);
    if (auto kind = kindText(context.biometryType())) answer(std::move(callback), *kind);
}

void FingerPrintVerify::fingerPrintLocalAuthenticationFallBackTitle(const std::string& fallbackTitle,
                                                                    const std::string& localizedReason,
                                                                    CheckCallback callback) {
    platform::LAContext context;
    context.localizedFallbackTitle = fallbackTitle;
    platform::LAError error = platform::LAError::None;
    if (context.canEvaluatePolicy(platform::LAPolicy::deviceOwnerAuthentication, &error)) {
        context.evaluatePolicy(localizedReason, [callback, fallbackTitle](bool success, platform::LAError reply) {
            // The platform may answer on a queue of its own.
            platform::DispatchQueue::main().async([callback, fallbackTitle, success, reply] {
                if (!callback) return;
                // On success the error is left empty and the text is looked up under 0, so
                // whatever the platform put in reply is ignored.
                const auto code = static_cast<int>(reply);
                callback(success, success ? std::nullopt : std::optional(reply),
                         referenceErrorCode(success ? 0 : code, fallbackTitle));
            });
        });
        return;
    }
    platform::log(platform::LogLevel::Info, "biometrics: cannot evaluate: " + std::to_string(static_cast<int>(error)));
    platform::DispatchQueue::main().async([callback, fallbackTitle, error] {
        if (callback) callback(false, error, referenceErrorCode(static_cast<int>(error), fallbackTitle));
    });
}

std::string FingerPrintVerify::referenceErrorCode(int code, const std::string& fallbackTitle) {
    switch (code) {
        case 0:
            return LanguageTools::getString("login_tip_authSuccess");
        case -1:
            return LanguageTools::getString("login_tip_authFail");
        case -2:
            return LanguageTools::getString("login_tip_userCancelAuth");
        // This code gives back the caller's own title, so the message is then the text passed in
        // as fallbackTitle.
        case -3:
            return fallbackTitle;
        case -4:
            return LanguageTools::getString("login_tip_systemCancelAuth");
        case -5:
            return LanguageTools::getString("login_tip_systemNoPassword");
        case -6:
        case -7:
            return LanguageTools::getString("login_tip_deviceNotAvailable");
        case -8:
            return LanguageTools::getString("login_tip_authCompleteFail");
        case -9:
            return LanguageTools::getString("login_tip_authAppCancel");
        case -10:
            return LanguageTools::getString("login_tip_authUserLoseEfficacy");
        case -1004:
            return LanguageTools::getString("login_tip_authAppStillending");
        default:
            return LanguageTools::getString("login_tip_authFail");
    }
}

}  // namespace Tradehall
