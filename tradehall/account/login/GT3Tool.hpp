#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The outside captcha service as its SDK reaches the program: given the
// register values the exchange issued, it shows its own overlay and reports
// the solved values, the user's close (code -1) or another failure.
class GT3CaptchaService {
public:
    struct Outcome {
        std::map<std::string, std::string> result;  // the three "geetest_*" values on success
        std::optional<int> errorCode;               // -1: closed by the user
    };
    virtual ~GT3CaptchaService() = default;
    // `language` is the code given to the service ("" leaves it to the device).
    virtual void verify(const platform::Value::Object& registerValues, const std::string& language,
                        std::function<void(Outcome)> done) = 0;

    static GT3CaptchaService& shared();
    static std::shared_ptr<GT3CaptchaService> install(std::shared_ptr<GT3CaptchaService> impl);
};

// The platform's stand-in for the service: it "solves" each challenge with
// the SHA-256 (hex) of "validate:" and the challenge, with the seccode the
// validate value followed by "|jordan", which the local exchange checks the
// same way; a scripted close or failure stands for the user.
class StandInCaptchaService : public GT3CaptchaService {
public:
    static std::string standInValidate(const std::string& challenge);

    std::optional<int> nextError;
    std::string lastLanguage;
    int runs = 0;

    void verify(const platform::Value::Object& registerValues, const std::string& language,
                std::function<void(Outcome)> done) override;
};

using ScopedCaptchaService = platform::ScopedSeam<GT3CaptchaService>;

// Drives one outside captcha run: the register request to the exchange, the
// service's check, and the three values it reports.
class GT3Tool {
public:
    std::optional<std::string> geetest_challenge;
    std::optional<std::string> geetest_seccode;
    std::optional<std::string> geetest_validate;
    std::function<void()> validationSucceededBlock;
    std::function<void(int code)> validationFailedBlock;

    // Keeps both handlers (replacing earlier ones) and starts a run.
    void startWithSucceededBlock(std::function<void()> succeeded, std::function<void(int code)> failed);
    void start();
    // The service's language for the program's language ("" for the device's).
    static std::string setLan(const std::string& phoneLanguage);

private:
    void failed(int code);
    int run_ = 0;
};

}  // namespace Tradehall
