#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace configtest {

// Records what the configuration store asks of the services above it and
// answers as the test sets.
class FakeAppConfigUI final : public Tradehall::QuietAppConfigUI {
public:
    bool launched = false;
    bool quantMarkets = false;
    int contractStarts = 0, otcFetches = 0;
    std::atomic<int> chatStarts{0};  // counted on a background queue
    std::vector<Tradehall::EXSwapSharedSettings> swapSettings;
    // The addresses and the file names of each icon batch.
    std::vector<std::vector<std::string>> iconBatches, iconNames;
    // The company domain of each configuration the view model took.
    std::vector<std::string> vmDomains;

    void updateCfgModel(const Tradehall::EXAppConfigModel& model) override { vmDomains.push_back(model.companyDomain); }

    void fetchOtcPublicInfo() override { ++otcFetches; }
    bool contractLaunched() override { return launched; }
    void registerContractSdkObservers() override { ++contractStarts; }
    void startSupportChat() override { ++chatStarts; }
    void setSwapPrivateConfig(const Tradehall::EXSwapSharedSettings& settings) override {
        swapSettings.push_back(settings);
    }
    void downloadIcons(const std::vector<std::string>& urls, const std::vector<std::string>& fileNames) override {
        iconBatches.push_back(urls);
        iconNames.push_back(fileNames);
    }
    bool hasQuantMarkets() override { return quantMarkets; }
};

// Hands a fake in for as long as it lives.
struct ScopedFakeAppConfig {
    std::shared_ptr<FakeAppConfigUI> ui = std::make_shared<FakeAppConfigUI>();
    Tradehall::ScopedAppConfigUI scope{ui};
};

}  // namespace configtest
