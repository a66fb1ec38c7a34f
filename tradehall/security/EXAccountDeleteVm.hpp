#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The deletion conditions: above 0 met, else not.
struct EXDeleteAccountResult : EXBaseModel {
    std::int64_t verifyGeneralOrder = 0;
    std::int64_t verifyOutboundTransaction = 0;
    std::int64_t verifyContract = 0;
    std::int64_t verifyAssets = 0;
    std::int64_t verifyLeverOrder = 0;

    static EXDeleteAccountResult fromDictionary(const platform::Value::Object& d);
    // One flag per condition row, in the rows' order: orders, then leverage,
    // contracts and OTC where the configuration has them, then assets.
    std::vector<bool> checkFlags() const;
};
BOOST_DESCRIBE_STRUCT(EXDeleteAccountResult, (EXBaseModel),
                      (verifyGeneralOrder, verifyOutboundTransaction, verifyContract, verifyAssets, verifyLeverOrder))

struct EXDeleteAccountOpenResult : EXBaseModel {
    std::string deleteAccount = "0";
    static EXDeleteAccountOpenResult fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXDeleteAccountOpenResult, (EXBaseModel), (deleteAccount))

// The deletion screen's requests: the conditions, whether deletion is open,
// the deletion itself with the codes it asks for, and the total it warns of.
class EXAccountDeleteViewModel : public std::enable_shared_from_this<EXAccountDeleteViewModel> {
public:
    static std::shared_ptr<EXAccountDeleteViewModel> create() { return std::make_shared<EXAccountDeleteViewModel>(); }
    EXDeleteAccountResult result;
    EXDeleteAccountOpenResult open;

    void checkConditions(std::function<void()> success, std::function<void()> failure);
    void fetchOpenStatus(std::function<void()> success, std::function<void()> failure);
    void requestDeletion(const std::optional<std::string>& smsCode, const std::optional<std::string>& emailCode,
                         const std::optional<std::string>& googleCode, std::function<void()> success,
                         std::function<void()> failure, std::function<void(const std::optional<std::string>&)> message);
    // The codes the deletion's sheet asks for, each with its toast once sent.
    void sendSmsCode();
    void sendEmailCode();
    // The total of all accounts as the screen shows it, with its coin.
    void fetchAssets(std::function<void(const std::string& total)> landed);

private:
    rx::DisposeBag bag_;
};

// The codes a deletion sends, or the toast key of the first one missing:
// Google first, then e-mail, then SMS, each asked only where the user has it.
struct EXDeletionCodes {
    std::optional<std::string> sms;
    std::optional<std::string> email;
    std::optional<std::string> google;
    std::optional<std::string> missingKey;
    static EXDeletionCodes from(const std::map<std::string, std::string>& form);
};

}  // namespace Tradehall
