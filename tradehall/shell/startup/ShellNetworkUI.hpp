#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "tradehall/base/core/network/NetworkUI.hpp"

namespace Tradehall {

// What the network layer asks of the program, answered by the shell's
// screens, alerts, stores and the contract hand-over.
class ShellNetworkUI final : public NetworkUI {
public:
    // `contractAlreadLogout` empties the contract framework's private data.
    explicit ShellNetworkUI(std::function<void()> contractAlreadLogout);

    void showFail(const std::string& msg) override;
    void showSuccess(const std::string& msg) override;
    std::string uploadImageType() override;
    void dismissAlerts() override;
    void dismissEnd(std::function<void()> completion, double delay) override;
    void resetToRootAfterLogout() override;
    void keepPlaceForLogin() override;
    void presentLogin(const std::string& mode) override;
    void showLimitAlert(const std::string& msg) override;
    void fetchAppConfig(bool afterLanguageChange) override;
    bool topIsAccountScreen() override;
    void clearContractAccount() override;
    void contractAlreadLogout() override;
    void showLoadingOverlay() override;
    void hideLoadingOverlay() override;
    void track(const std::string& event, const std::map<std::string, std::string>& params) override;
    void startAnalytics(const std::string& appKey, const std::string& channel) override;
    void setAnalyticsGlobal(const std::string& key, const std::string& value) override;
    void pageBegin(const std::string& page) override;
    void pageEnd(const std::string& page) override;
    bool networkReachable() override;
    std::string verificationType() override;
    std::map<std::string, std::string> captchaParams() override;
    bool isNightTheme() override;
    int homeViewStatus() override;

private:
    std::function<void()> contractAlreadLogout_;
};

}  // namespace Tradehall
