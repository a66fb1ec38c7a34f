/*
 * Keeps the bridge between the framework and its host: which object receives the callbacks, which
 * default settings are written, and which web addresses may be passed on. The constructor and
 * setHost both leave a non-null object in host_, so the forwarding methods in the header can call
 * it unchecked; hostSet_ records whether it is a real host. Address checks read the configured API
 * and stream addresses from EXSwapPrivateConfig at each call, so a changed configuration counts
 * from the next check on, and with neither configured every address is refused.
 */
#include "swap/core/EXSwapPlatformSDK.hpp"

#include <cctype>
#include <string>
#include <utility>

#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace Swap {

namespace {

// The domain a configured address stands for: its host without the first
// label when three or more are left ("futures.ex.com" gives "ex.com"); an
// address or a two-label name stands for itself.
std::string ownDomain(const std::string& address) {
    // An address without a host gives an empty domain, which isOwnWebAddress skips instead of
    // comparing.
    auto url = platform::URL::parse(address);
    if (!url || !url->hasHost()) return {};
    std::string host = url->encodedHost();
    if (host.empty() || host.find_first_not_of("0123456789.") == std::string::npos ||
        host.find(':') != std::string::npos)
        return host;
    const auto firstDot = host.find('.');
    // One dot means two labels, so "ex.com" stays whole. Only one label is ever dropped:
    // "a.b.ex.com" gives "b.ex.com".
    if (firstDot == std::string::npos || host.find('.', firstDot + 1) == std::string::npos) return host;
    return host.substr(firstDot + 1);
}

// Stands in until the host hands itself over: a call the framework makes
// then reaches nothing, and the log says which.
class UnsetSwapPlatformHost final : public EXSwapPlatformHost {
public:
    void loginCallBack() override { skipped("loginCallBack"); }
    void getFiatCoinSymbolBack() override { skipped("getFiatCoinSymbolBack"); }
    void transferOnClickedCallBack(const std::string&, const Presenter&) override {
        skipped("transferOnClickedCallBack");
    }
    void rechargeCallBack(const std::string&, const Presenter&) override { skipped("rechargeCallBack"); }
    void realNameAuthenticationCallBack() override { skipped("realNameAuthenticationCallBack"); }
    void upDateKeelbaseConfigCallBack() override { skipped("upDateKeelbaseConfigCallBack"); }
    void changeHostLineCall() override { skipped("changeHostLineCall"); }
    void changeWsHostLineCall() override { skipped("changeWsHostLineCall"); }
    void goToH5(const std::string&, const std::optional<std::string>&, const Presenter&,
                std::optional<SwapH5Type>) override {
        skipped("goToH5");
    }
    void kLineDetailJumpToContract() override { skipped("kLineDetailJumpToContract"); }
    void startAgainCallBack() override { skipped("startAgainCallBack"); }

private:
    static void skipped(std::string_view callback) {
        platform::log(platform::LogLevel::Warning,
                      "Contract=====》no host set: " + std::string(callback) + " reaches nothing");
    }
};

}  // namespace

EXSwapPlatformSDK::EXSwapPlatformSDK() : host_(std::make_shared<UnsetSwapPlatformHost>()) {}

EXSwapPlatformSDK& EXSwapPlatformSDK::shared() {
    return platform::AppContext::current().get<EXSwapPlatformSDK>();
}

void EXSwapPlatformSDK::setHost(std::shared_ptr<EXSwapPlatformHost> host) {
    hostSet_ = host != nullptr;
    host_ = host ? std::move(host) : std::make_shared<UnsetSwapPlatformHost>();
}

void EXSwapPlatformSDK::resetToDefaultConfig() {
    using platform::Value;
    EXStoreData::setStoreObjectAndKey(Value("1"), "swapComfirmAlert");
    // RERorezezuVAZ::ex_start looks up this key in the user defaults and, when it reads false
    // there, writes the two chart settings below as true.
    EXStoreData::setStoreObjectAndKey(Value(false), "contract_chart_hasSet");
    EXStoreData::setStoreObjectAndKey(Value(true), "contract_chart_open");
    EXStoreData::setStoreObjectAndKey(Value(true), "contract_chart_top");
    EXStoreData::setStoreObjectAndKey(Value(false), "swapKlineHistoryShow");
    EXStoreData::setStoreObjectAndKey(Value(false), "contract_stopLossAndProfit_firstip");
    EXStoreData::setStoreObjectAndKey(Value(1), "filter_selectId");
    EXStoreData::setStoreObjectAndKey(Value(false), "HAS_OPNE_CONTRACT");
    EXStoreData::setStoreObjectAndKey(Value("-1"), "EXNewFuturesContractID");
}

std::string EXSwapPlatformSDK::ownWebDomain() {
    return ownDomain(EXSwapPrivateConfig::shared().base_host);
}

bool EXSwapPlatformSDK::isOwnWebAddress(std::string_view address) {
    auto url = platform::URL::parse(address);
    std::string scheme = url ? url->scheme() : std::string();
    // Lower-cased so that "HTTPS" passes too; the cast is needed because std::tolower is undefined
    // for negative char values.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!url || !url->hasHost() || !url->user().empty()) return false;
    const std::string host = url->encodedHost();
    // Plain http only where the local exchange serves its pages.
    if (scheme != "https" && !(scheme == "http" && platform::isLoopbackHost(host))) return false;
    const auto& config = EXSwapPrivateConfig::shared();
    for (const std::string* configured : {&config.base_host, &config.ws}) {
        const std::string domain = ownDomain(*configured);
        if (!domain.empty() && platform::isHostWithinDomain(host, domain)) return true;
    }
    return false;
}

bool EXSwapPlatformSDK::openWebPage(const std::string& address, const std::optional<std::string>& title,
                                    const Presenter& presenter, std::optional<SwapH5Type> type) {
    if (!isOwnWebAddress(address)) {
        platform::log(platform::LogLevel::Warning, "Contract=====》web page refused: not https on an own host");
        return false;
    }
    if (!hasHost()) {
        platform::log(platform::LogLevel::Warning, "Contract=====》no host set: goToH5 reaches nothing");
        return false;
    }
    goToH5(address, title, presenter, type);
    return true;
}

void EXSwapPlatformSDK::updateContractLan() {
    // The qualifier is needed: a bare updateContractLan() would find this member first and call
    // itself without end.
    Swap::updateContractLan();
}

void EXSwapPlatformSDK::resetUSerConfig() {
    // Touches this one setting only; activeAccount stays, so isLoggedIn keeps its answer until the
    // host clears the account.
    EXStoreData::setStoreObjectAndKey(platform::Value(false), "HAS_OPNE_CONTRACT");
}

bool exsHasActiveAccount() {
    return EXSwapPlatformSDK::shared().isLoggedIn();
}

}  // namespace Swap
