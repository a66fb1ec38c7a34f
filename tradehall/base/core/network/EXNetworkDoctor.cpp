#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

#include <algorithm>
#include <mutex>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Regex.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"

#ifndef TRADEHALL_DEFAULT_DOMAIN
#define TRADEHALL_DEFAULT_DOMAIN "tradehall.example"
#endif
#ifndef TRADEHALL_TEST_DOMAIN
#define TRADEHALL_TEST_DOMAIN "tradehall-test.example"
#endif

namespace Tradehall {

namespace {

const platform::Regex& ipv4Regex() {
    static const platform::Regex regex = *platform::Regex::compile(
        "^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}"
        "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$",
        platform::RegexOptions{.caseInsensitive = true});
    return regex;
}

std::string replacingAll(std::string text, std::string_view what, std::string_view with) {
    if (what.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
    return text;
}

std::optional<std::string> parsedHost(std::string_view url) {
    auto parsed = platform::URL::parse(url);
    if (!parsed || !parsed->hasHost() || parsed->host().empty()) return std::nullopt;
    return parsed->host();
}

platform::SeamSlot<EXNetworkDoctorHost>& networkDoctorHostSlot() {
    return platform::SeamSlot<EXNetworkDoctorHost>::current();
}

}  // namespace

EXNetworkDoctorHost& EXNetworkDoctorHost::shared() {
    return networkDoctorHostSlot().get();
}

std::shared_ptr<EXNetworkDoctorHost> EXNetworkDoctorHost::install(std::shared_ptr<EXNetworkDoctorHost> host) {
    return networkDoctorHostSlot().install(std::move(host));
}

std::string defaultDomain() {
    return TRADEHALL_DEFAULT_DOMAIN;
}
std::string testDomain() {
    return TRADEHALL_TEST_DOMAIN;
}

bool isIPv4Line(std::string_view text) {
    return ipv4Regex().matchesAnywhere(text);
}

std::string rewriteUrlDomain(std::string_view newDomain, std::string_view url) {
    const std::string oldDomain = Keelbase::hostStr(url);
    const bool newIsIp = isIPv4Line(newDomain);
    const bool oldIsIp = isIPv4Line(oldDomain);
    std::string result(url);
    if (newIsIp && !oldIsIp) {
        const std::string label = Keelbase::hostCompany(url, false);
        const auto& table = EXNetworkDoctor::labelPortTable();
        auto it = table.find(label);
        const std::string port = it != table.end() ? it->second : label;
        if (auto host = parsedHost(url)) {
            result = replacingAll(result, *host, std::string(newDomain) + ":" + port);
        }
    } else if (oldIsIp && !newIsIp) {
        const std::string port = Keelbase::ipPortStr(url);
        std::string label;
        for (const auto& [key, value] : EXNetworkDoctor::labelPortTable()) {
            if (value == port) label = key;
        }
        if (auto host = parsedHost(url)) {
            result = replacingAll(result, *host + ":" + port, label + "." + std::string(newDomain));
        }
    } else {
        result = replacingAll(result, oldDomain, newDomain);
    }
    platform::log(platform::LogLevel::Debug, " 结果 oldDomainUrl = " + std::string(url) + " new = " + result);
    return result;
}

const std::map<std::string, std::string>& EXNetworkDoctor::labelPortTable() {
    static const std::map<std::string, std::string> table = {
        {"appapi", "8001"},    {"otcappapi", "8002"}, {"futuresappapi", "8003"},
        {"futuresws", "8004"}, {"ws", "8005"},        {"ws2", "8006"},
    };
    return table;
}

std::shared_ptr<EXNetworkDoctor> EXNetworkDoctor::shared() {
    return platform::AppContext::current().getShared<EXNetworkDoctor>(create);
}

std::shared_ptr<EXNetworkDoctor> EXNetworkDoctor::create() {
    return std::make_shared<EXNetworkDoctor>();
}

EXNetworkDoctor::EXNetworkDoctor() {
    const std::string d = defaultDomain();
    appApihost = "https://appapi." + d + "/";
    otcApi = "https://otcappapi." + d + "/";
    redpackApi = "https://dev5redpacket." + d + "/app-redPacket-api/";
    wsKline = "wss://ws." + d + "/kline-api/ws";
    wsTalk = "wss://ws2." + d + "/otc-chat/chatServer/";
    contractApiV2 = "https://futuresappapi." + d + "/";
    wsContractV2 = "wss://futuresws." + d + "/kline-api/ws";
}

bool EXNetworkDoctor::isOwnHost(std::string_view text) const {
    // Nothing is ours until the line list is known: a host pattern alone
    // would take "0012345.evil.test" for one of the exchange's.
    if (!hosts || hosts->empty()) return false;
    // Only the host decides, as the connection will use it (escapes kept): a
    // line or a tenant number elsewhere in the address proves nothing.
    std::string host;
    if (auto parsed = platform::URL::parse(text); parsed && parsed->hasHost()) {
        host = parsed->encodedHost();
    } else if (text.find_first_of("/:?#@%") == std::string_view::npos) {
        host = std::string(text);
    }
    if (host.empty()) return false;
    for (const auto& line : *hosts) {
        if (!line.empty() && platform::isHostWithinDomain(host, line)) return true;
    }
    return false;
}

void EXNetworkDoctor::applyDomain(std::string_view domain) {
    const std::string d(domain);
    appApihost = "https://appapi." + d + "/";
    otcApi = "https://otcappapi." + d + "/";
    redpackApi = "https://service." + d + "/hongbao/";
    wsKline = "wss://ws." + d + "/kline-api/ws";
    wsTalk = "wss://ws2." + d + "/otc-chat/chatServer/";
}

void EXNetworkDoctor::useTestEnvironment(std::string_view number) {
    const std::string n(number);
    const std::string t = testDomain();
    appApihost = "https://appapi000" + n + "." + t + "/";
    otcApi = "https://otcappapi000" + n + "." + t + "/";
    redpackApi = "https://service000" + n + "." + t + "/hongbaoapi/";
    wsKline = "wss://ws000" + n + "." + t + "/kline-api/ws";
    wsTalk = "wss://ws2000" + n + "." + t + "/otc-chat/chatServer/";
}

void EXNetworkDoctor::selectApiLine(const std::string& line) {
    if (line == currentHost) return;
    if (!hosts || std::find(hosts->begin(), hosts->end(), line) == hosts->end()) return;
    currentHost = line;
    reapplyApiLine();
    platform::UserDefaults::standard().setString("kLocalChoiceDomainCfg", line);
    auto& host = EXNetworkDoctorHost::shared();
    host.onListenerHostStatus(true, line);
    host.reloadContractSdkAfterLineChange();
    if (onListenerHostStatus) onListenerHostStatus(true);
}

void EXNetworkDoctor::selectWsLine(const std::string& line) {
    if (line == currentWs) return;
    if (!wshosts || std::find(wshosts->begin(), wshosts->end(), line) == wshosts->end()) return;
    currentWs = line;
    platform::UserDefaults::standard().setString("kwsCfg", line);
    platform::log(platform::LogLevel::Debug, "切换ws=" + line);
    reapplyWsLine();
    auto& host = EXNetworkDoctorHost::shared();
    host.onWsLineChanged();
    host.reloadContractSdkAfterLineChange();
}

void EXNetworkDoctor::reapplyApiLine() {
    appApihost = rewriteUrlDomain(currentHost, appApihost);
    otcApi = rewriteUrlDomain(currentHost, otcApi);
    redpackApi = rewriteUrlDomain(currentHost, redpackApi);
    contractApiV2 = rewriteUrlDomain(currentHost, contractApiV2);
    saveLineState();
}

void EXNetworkDoctor::reapplyWsLine() {
    wsKline = rewriteUrlDomain(currentWs, wsKline);
    wsTalk = rewriteUrlDomain(currentWs, wsTalk);
    wsContractV2 = rewriteUrlDomain(currentWs, wsContractV2);
    saveLineState();
}

void EXNetworkDoctor::saveLineState() {
    auto& defaults = platform::UserDefaults::standard();
    defaults.setString("kServerDomainCfg", currentHost);
    defaults.setString("kwsCfg", currentWs);
    defaults.setString("kuseRootCfg", "0");
    defaults.synchronize();
}

std::string EXNetworkDoctor::customLineListFileName() const {
    std::string company = EXNetworkDoctorHost::shared().configuredCompanyId();
    if (company.empty()) {
        if (auto bundle = platform::Bundle::main()) {
            if (auto value = bundle->object("appCompanyID"); value && value->string()) company = *value->string();
        }
    }
    return company.empty() ? std::string() : "update_" + company + ".json";
}

}  // namespace Tradehall
