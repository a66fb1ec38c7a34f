#include "tradehall/account/login/GT3Tool.hpp"

#include <array>
#include <utility>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tradehall/base/core/network/NetDefine.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<GT3CaptchaService>& captchaServiceSlot() {
    return platform::SeamSlot<GT3CaptchaService>::current();
}

// The captcha service's requests of the run; they end with it.
struct CaptchaHttpClient {
    std::shared_ptr<platform::HTTPClient> client =
        platform::HTTPClient::create(platform::HTTPClient::Configuration{.timeout = 15, .defaultHeaders = {}});
};

std::shared_ptr<platform::HTTPClient>& captchaHttp() {
    return platform::AppContext::current().get<CaptchaHttpClient>().client;
}

// The service's register values: "challenge", "gt", "success" and
// "new_captcha" of the reply's data.captcha, nothing else.
platform::Value::Object registerValues(const std::string& body) {
    platform::Value::Object out;
    const auto reply = platform::json::parse(body);
    const auto* root = reply ? reply->object() : nullptr;
    const auto* data = root ? root->find("data") : nullptr;
    const auto* dataObject = data ? data->object() : nullptr;
    const auto* captcha = dataObject ? dataObject->find("captcha") : nullptr;
    const auto* values = captcha ? captcha->object() : nullptr;
    if (!values) return out;
    for (const char* key : {"challenge", "gt", "success", "new_captcha"}) {
        if (const auto* v = values->find(key)) out.set(key, *v);
    }
    return out;
}

}  // namespace

GT3CaptchaService& GT3CaptchaService::shared() {
    return captchaServiceSlot().get();
}

std::shared_ptr<GT3CaptchaService> GT3CaptchaService::install(std::shared_ptr<GT3CaptchaService> impl) {
    return captchaServiceSlot().install(std::move(impl));
}

std::string StandInCaptchaService::standInValidate(const std::string& challenge) {
    return platform::Digest::sha256Hex("validate:" + challenge);
}

void StandInCaptchaService::verify(const platform::Value::Object& values, const std::string& language,
                                   std::function<void(Outcome)> done) {
    ++runs;
    lastLanguage = language;
    Outcome outcome;
    const auto* challenge = values.find("challenge");
    if (nextError) {
        outcome.errorCode = std::exchange(nextError, std::nullopt);
    } else if (!challenge || !challenge->string() || challenge->string()->empty()) {
        outcome.errorCode = 1;  // nothing to solve: the register step failed
    } else {
        const std::string validate = standInValidate(*challenge->string());
        outcome.result = {{"geetest_challenge", *challenge->string()},
                          {"geetest_validate", validate},
                          {"geetest_seccode", validate + "|jordan"}};
    }
    platform::DispatchQueue::main().async([done = std::move(done), outcome] { done(outcome); });
}

std::string GT3Tool::setLan(const std::string& phoneLanguage) {
    static constexpr std::array<std::pair<const char*, const char*>, 8> kLanguages = {{
        {"zh_CN", "zh-cn"},
        {"el_GR", "zh-tw"},  // the code Traditional Chinese is reported under
        {"en_US", "en"},
        {"ko_KR", "ko-kr"},
        {"vi_VN", "vi"},
        {"ja_JP", "ja-jp"},
        {"th_TH", "th"},
        {"id_ID", "id-cn"},
    }};
    for (const auto& [contains, code] : kLanguages) {
        if (phoneLanguage.find(contains) != std::string::npos) return code;
    }
    return {};
}

void GT3Tool::startWithSucceededBlock(std::function<void()> succeeded, std::function<void(int code)> failedBlock) {
    validationSucceededBlock = std::move(succeeded);
    validationFailedBlock = std::move(failedBlock);
    start();
}

void GT3Tool::failed(int code) {
    if (validationFailedBlock) validationFailedBlock(code);
}

void GT3Tool::start() {
    const int run = ++run_;
    const auto language = setLan(Keelbase::LanguageHandler::priviatePhoneLanguage());
    platform::HTTPRequest request;
    request.method = "POST";
    request.url = NetDefine::getTartCaptcha();
    request.timeout = 15;
    request.setHeader("Content-Type", "application/x-www-form-urlencoded;charset=UTF-8");
    captchaHttp()->send(std::move(request), [this, run, language](const platform::HTTPResult& result) {
        if (run != run_) return;  // a later run took over
        if (!result.response || result.response->statusCode / 100 != 2) return failed(result.error ? 2 : 3);
        GT3CaptchaService::shared().verify(
            registerValues(result.response->body), language, [this, run](GT3CaptchaService::Outcome outcome) {
                if (run != run_) return;
                if (outcome.errorCode) return failed(*outcome.errorCode);
                // Pass only on the service's own success, with all three values.
                const auto value = [&](const char* key) -> std::optional<std::string> {
                    auto it = outcome.result.find(key);
                    if (it == outcome.result.end() || it->second.empty()) return std::nullopt;
                    return it->second;
                };
                if (!value("geetest_challenge") || !value("geetest_seccode") || !value("geetest_validate"))
                    return failed(4);
                geetest_challenge = value("geetest_challenge");
                geetest_seccode = value("geetest_seccode");
                geetest_validate = value("geetest_validate");
                if (validationSucceededBlock) validationSucceededBlock();
            });
    });
}

}  // namespace Tradehall
