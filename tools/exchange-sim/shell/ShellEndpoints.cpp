#include "exchange-sim/shell/ShellEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/Server.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// A fixed configuration with spot, OTC and contract trading on, and the
// fields the program's start-up reads.
json::object applicationConfig() {
    return json::object{
        {"otcOpen", "1"},
        {"contractOpen", "1"},
        {"lever_open", "1"},
        {"grid_trade_switch", "0"},
        {"online_service_config", "0"},
        {"klineScale", json::array{"1min", "5min", "15min", "30min", "60min", "4h", "1day", "1week", "1month"}},
        {"kycLimitConfig", json::object{{"withdraw_kyc_open", "1"}, {"deposite_kyc_open", "0"}}},
        {"update_safe_withdraw", json::object{{"is_open", "1"}, {"hour", "24"}}},
        {"companyDomain", "trovane.example"},
        {"sharingPage", "https://www.trovane.example/share"},
        {"coCouponSwitch", json::object{{"url", "https://www.trovane.example/coupon"}, {"status", "1"}}},
        {"lan", json::object{{"defLan", "en_US"},
                             {"lanList", json::array{json::object{{"name", "English"}, {"id", "en_US"}}}}}},
        {"app_personal_icon", json::object{}},
        {"custom_config", R"({"kyc_singapore_open":"0","appIndex_ad":[]})"},
        {"nc_url", "https://captcha.trovane.example/nc"},
        {"nc_appkey", "sim"},
    };
}

}  // namespace

std::shared_ptr<ShellEndpoints> ShellEndpoints::install(Server& server, ApiEndpoints& api) {
    auto self = std::make_shared<ShellEndpoints>();
    std::weak_ptr<ShellEndpoints> weak = self;
    api.add(server, "common/public_info_v5", [weak](const Request&) {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex_);
            ++s->configRequests_;
        }
        return success(applicationConfig());
    });
    api.add(server, "limit_ip_login", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        std::lock_guard lock(s->mutex_);
        ++s->limitPolls_;
        if (s->limited_) return failure(std::string(kLimitCode), s->limitMsg_);
        return success(nullptr);
    });
    api.add(server, "common/getUpdateVersion", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        std::lock_guard lock(s->mutex_);
        return success(json::object{{"updateVersion", s->updateVersion_}});
    });
    // Gesture login is allowed for the one pattern the simulator knows.
    api.add(server, "common/gesturePwd", [](const Request& r) {
        const bool pass = !r.textParam("uid").empty() && r.textParam("gesturePwd") == kGesturePassword;
        return success(json::object{{"isPass", pass ? 1 : 0}});
    });
    // The version check is a plain GET carrying only "time" in its address,
    // so it stays outside the signature check.
    server.registerEndpoint("common/getVersion", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        std::lock_guard lock(s->mutex_);
        ++s->versionRequests_;
        json::object data;
        const auto& v = s->version_;
        try {
            if (!v.build.empty()) data["build"] = std::stoll(v.build);
            if (!v.force.empty()) data["force"] = std::stoll(v.force);
        } catch (const std::exception&) {
            data["build"] = v.build;
        }
        if (!v.title.empty()) data["title"] = v.title;
        if (!v.content.empty()) data["content"] = v.content;
        if (!v.downloadUrl.empty()) data["downloadUrl"] = v.downloadUrl;
        return success(std::move(data));
    });
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto s = weak.lock();
        if (!s) return failure("500", "server stopping", 500);
        const std::string action = r.textParam("action");
        if (action == "limit") {
            const std::string msg = r.textParam("msg");
            if (msg.empty()) {
                s->setLimited(r.textParam("on") == "1");
            } else {
                s->setLimited(r.textParam("on") == "1", msg);
            }
        } else if (action == "version") {
            s->setVersion(r.textParam("build"), r.textParam("force"), r.textParam("title"), r.textParam("content"),
                          r.textParam("downloadUrl"));
        } else if (action == "updateVersion") {
            s->setUpdateVersion(r.textParam("value"));
        } else {
            return failure("400", "unknown action", 400);
        }
        return success();
    });
    return self;
}

void ShellEndpoints::setLimited(bool on, std::string msg) {
    std::lock_guard lock(mutex_);
    limited_ = on;
    limitMsg_ = std::move(msg);
}

void ShellEndpoints::setVersion(std::string build, std::string force, std::string title, std::string content,
                                std::string downloadUrl) {
    std::lock_guard lock(mutex_);
    version_ = {std::move(build), std::move(force), std::move(title), std::move(content), std::move(downloadUrl)};
}

void ShellEndpoints::setUpdateVersion(std::string value) {
    std::lock_guard lock(mutex_);
    updateVersion_ = std::move(value);
}

std::uint64_t ShellEndpoints::limitPolls() const {
    std::lock_guard lock(mutex_);
    return limitPolls_;
}

std::uint64_t ShellEndpoints::configRequests() const {
    std::lock_guard lock(mutex_);
    return configRequests_;
}

std::uint64_t ShellEndpoints::versionRequests() const {
    std::lock_guard lock(mutex_);
    return versionRequests_;
}

}  // namespace ExchangeSim
