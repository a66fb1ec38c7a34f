/*
 * Keeps the switches and texts that a starting client asks for, and counts how often some of them
 * were asked. Setters change the state and the getters answer with copies, both under one mutex,
 * so a reader never sees half of a setter's change. configuration() builds a fresh JSON object on
 * each call: applicationConfig supplies the fixed part, and the fields that setters can change are
 * written over it. The gesture check is the one callback, and it is run with the mutex released.
 */
#include "exchange-sim/shell/Shell.hpp"

#include <boost/json.hpp>

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// The switches go out as the texts "1" and "0", not as JSON booleans or numbers.
const char* on(bool open) {
    return open ? "1" : "0";
}

// The configuration with the features the exchange offers, and the fields
// the program's start-up reads.
json::object applicationConfig(const Features& features) {
    // "online_service_config" and "deposite_kyc_open" hold only starting values here;
    // Shell::configuration overwrites both. "custom_config" is JSON inside a string, so a reader
    // has to parse it a second time.
    return json::object{
        {"otcOpen", on(features.otc)},
        {"contractOpen", on(features.contracts)},
        {"lever_open", on(features.margin)},
        {"grid_trade_switch", on(features.grid)},
        {"coAgentStatus", on(features.agents)},
        {"online_service_config", "0"},
        {"klineScale", json::array{"1min", "5min", "15min", "30min", "60min", "4h", "1day", "1week", "1month"}},
        {"kycLimitConfig", json::object{{"withdraw_kyc_open", "1"}, {"deposite_kyc_open", "0"}}},
        {"update_safe_withdraw", json::object{{"is_open", "1"}, {"hour", "24"}}},
        {"companyDomain", "trovane.example"},
        // The time zone the task centre's days count in.
        {"timeZone", "UTC+8"},
        {"sharingPage", "https://www.trovane.example/share"},
        {"protocol_url_list", json::object{{"en_US", "https://www.trovane.example/margin-agreement"},
                                           {"zh_CN", "https://www.trovane.example/margin-agreement?lang=zh"}}},
        {"coCouponSwitch",
         json::object{{"url", "https://www.trovane.example/coupon"}, {"status", on(features.coupons)}}},
        {"lan", json::object{{"defLan", "en_US"},
                             {"lanList", json::array{json::object{{"name", "English"}, {"id", "en_US"}},
                                                     json::object{{"name", "简体中文"}, {"id", "zh_CN"}}}}}},
        {"appPushSwitch", on(features.push)},
        {"app_personal_icon", json::object{}},
        {"custom_config", R"({"kyc_singapore_open":"0","appIndex_ad":[]})"},
        {"nc_url", "https://captcha.trovane.example/nc"},
        {"nc_appkey", "sim"},
    };
}

}  // namespace

Shell::Shell(Features features) : features_(features) {}

json::object Shell::configuration(std::string_view ownAddress) {
    // Can run before the lock because it reads only features that no setter changes. redPackets
    // does change, through setRedPacketOpen, and is therefore read below under the lock. A setter
    // for another feature would need this call moved under the lock too.
    auto config = applicationConfig(features_);
    std::lock_guard lock(mutex_);
    ++configRequests_;
    config["online_service_config"] = supportChat_;
    config["red_packet_open"] = on(features_.redPackets);
    // The field is absent, not empty, until a value is set.
    if (!futuresType_.empty()) config["futuresType"] = futuresType_;
    // Changes one field inside the nested object, so applicationConfig must keep "kycLimitConfig"
    // an object; "withdraw_kyc_open" stays as it was.
    config["kycLimitConfig"].as_object()["deposite_kyc_open"] = depositIdentity_ ? "1" : "0";
    config["online_service_url"] =
        !supportPage_.empty() || ownAddress.empty() ? supportPage_ : std::string(ownAddress) + "/web/support";
    return config;
}

void Shell::setDepositIdentityRequired(bool on) {
    std::lock_guard lock(mutex_);
    depositIdentity_ = on;
}

bool Shell::depositIdentityRequired() const {
    std::lock_guard lock(mutex_);
    return depositIdentity_;
}

void Shell::setSupport(std::string chatSwitch, std::string page) {
    std::lock_guard lock(mutex_);
    supportChat_ = std::move(chatSwitch);
    supportPage_ = std::move(page);
}

void Shell::setFuturesType(std::string value) {
    std::lock_guard lock(mutex_);
    futuresType_ = std::move(value);
}

void Shell::setRedPacketOpen(std::string value) {
    std::lock_guard lock(mutex_);
    // Exactly "1" turns it on; "true" or an empty text turns it off.
    features_.redPackets = value == "1";
}

// Counts the poll whether limited or not. Having a value is itself the sign of the limit, so a
// limit with an empty message still counts as one.
std::optional<std::string> Shell::pollLimit() {
    std::lock_guard lock(mutex_);
    ++limitPolls_;
    if (limited_) return limitMsg_;
    return std::nullopt;
}

// Copied under the lock, so the five texts all come from the same setVersion call.
Shell::Version Shell::version() {
    std::lock_guard lock(mutex_);
    ++versionRequests_;
    return version_;
}

std::string Shell::updateVersion() const {
    std::lock_guard lock(mutex_);
    return updateVersion_;
}

// Needs no Shell object and no lock, so the endpoint can still use it once the Shell is gone. An
// empty uid fails whatever the pattern.
bool Shell::gesturePasses(std::string_view uid, std::string_view pattern) {
    return !uid.empty() && pattern == kGesturePassword;
}

// Copies the check out and calls it after unlocking: std::mutex is not recursive, so a check that
// called back into this Shell would otherwise deadlock. Either test is enough, so the fixed
// pattern passes even where the check says no.
bool Shell::gestureAccepted(const std::string& uid, const std::string& given) const {
    std::function<bool(const std::string&, const std::string&)> check;
    {
        std::lock_guard lock(mutex_);
        check = gestureCheck_;
    }
    return (check && check(uid, given)) || gesturePasses(uid, given);
}

// An empty function removes the check, leaving the fixed pattern alone.
void Shell::setGestureCheck(std::function<bool(const std::string&, const std::string&)> check) {
    std::lock_guard lock(mutex_);
    gestureCheck_ = std::move(check);
}

void Shell::setLimited(bool on, std::string msg) {
    std::lock_guard lock(mutex_);
    limited_ = on;
    limitMsg_ = std::move(msg);
}

// Replaces all five texts at once and does not check them; the endpoint turns build and force into
// numbers when it replies.
void Shell::setVersion(std::string build, std::string force, std::string title, std::string content,
                       std::string downloadUrl) {
    std::lock_guard lock(mutex_);
    version_ = {std::move(build), std::move(force), std::move(title), std::move(content), std::move(downloadUrl)};
}

void Shell::setUpdateVersion(std::string value) {
    std::lock_guard lock(mutex_);
    updateVersion_ = std::move(value);
}

std::uint64_t Shell::limitPolls() const {
    std::lock_guard lock(mutex_);
    return limitPolls_;
}

std::uint64_t Shell::configRequests() const {
    std::lock_guard lock(mutex_);
    return configRequests_;
}

std::uint64_t Shell::versionRequests() const {
    std::lock_guard lock(mutex_);
    return versionRequests_;
}

}  // namespace ExchangeSim
