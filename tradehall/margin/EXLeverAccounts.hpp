#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/services/EXMarginAccounts.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"

namespace Tradehall {

class EXAccountBalanceManager;

// The user's margin accounts, asked without the loading indicator.
class EXLeverAccounts : public EXMarginAccounts, public std::enable_shared_from_this<EXLeverAccounts> {
public:
    // `users` tells when the user changed; the run's balance manager when none.
    static std::shared_ptr<EXLeverAccounts> create(std::shared_ptr<EXAccountBalanceManager> users = nullptr) {
        return std::make_shared<EXLeverAccounts>(std::move(users));
    }
    explicit EXLeverAccounts(std::shared_ptr<EXAccountBalanceManager> users) : users_(std::move(users)) {}

    // The accounts for one caller: `completion` runs on the main queue with
    // this request's reply, or none after a failure or once the user it was
    // asked for has left.
    void fetch(std::function<void(const EXLeverageAccountListModel*)> completion);
    void fetchTotals(std::function<void(const EXMarginTotals*)> done) override;
    void fetchPairFunds(const std::string& symbol, std::function<void(const EXMarginPairFunds*)> done) override;

private:
    void request(std::function<void(const EXLeverageAccountListModel*)> landed);

    std::shared_ptr<EXAccountBalanceManager> users_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
