#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace doctortest {

// Records what the host holder tells the program and answers the company the
// test sets.
class FakeNetworkDoctorHost final : public Tradehall::EXNetworkDoctorHost {
public:
    std::vector<std::string> apiLines;
    int wsChanges = 0;
    int contractReloads = 0;
    std::string company;

    void onListenerHostStatus(bool changed, const std::string& line) override {
        apiLines.push_back(changed ? line : "unchanged " + line);
    }
    void onWsLineChanged() override { ++wsChanges; }
    void reloadContractSdkAfterLineChange() override { ++contractReloads; }
    std::string configuredCompanyId() override { return company; }
};

// Hands a fake in for as long as it lives.
struct ScopedFakeDoctorHost {
    std::shared_ptr<FakeNetworkDoctorHost> host = std::make_shared<FakeNetworkDoctorHost>();
    Tradehall::ScopedEXNetworkDoctorHost scope{host};
};

}  // namespace doctortest
