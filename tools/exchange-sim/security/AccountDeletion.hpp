#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace ExchangeSim {

// Account deletion: whether it is offered to an account, the conditions the
// account must meet (asked of the areas that hold orders and money each
// time), and the accounts closed by it.
class AccountDeletion {
public:
    // 1 met, 0 not, per condition the client lists.
    struct Conditions {
        std::int64_t verifyGeneralOrder = 1;
        std::int64_t verifyOutboundTransaction = 1;
        std::int64_t verifyContract = 1;
        std::int64_t verifyAssets = 1;
        std::int64_t verifyLeverOrder = 1;
        bool allMet() const {
            return verifyGeneralOrder > 0 && verifyOutboundTransaction > 0 && verifyContract > 0 && verifyAssets > 0 &&
                   verifyLeverOrder > 0;
        }
    };
    // The conditions of an account, from its session token and its key.
    using ConditionSource = std::function<Conditions(const std::string& token, const std::string& account)>;
    static constexpr const char* kConditionsUnmet = "110502";

    explicit AccountDeletion(ConditionSource source) : source_(std::move(source)) {}

    // Offered to every account unless switched off (a test's control).
    bool offered() const;
    void setOffered(bool on);
    Conditions conditions(const std::string& token, const std::string& account) const;
    void markClosed(const std::string& account);
    bool closed(const std::string& account) const;

private:
    ConditionSource source_;
    mutable std::mutex mutex_;
    bool offered_ = true;
    std::set<std::string> closed_;
};

}  // namespace ExchangeSim
