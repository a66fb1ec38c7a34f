#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/otc/OTCPublicInfoVm.hpp"

namespace Tradehall {

// One payment kind, fiat or country of the OTC information, or a payment
// method of an advert.
struct OTCPaymentModel : EXBaseHanyJsonModel {
    std::string key;
    std::string title;
    std::string icon;
    std::string account;
    std::string used;
    std::string numberCode;
    std::string open;
    std::string payment;
    std::string hide;
};
BOOST_DESCRIBE_STRUCT(OTCPaymentModel, (EXBaseHanyJsonModel),
                      (key, title, icon, account, used, numberCode, open, payment, hide))

struct OTCFeeOtcListItem : EXBaseHanyJsonModel {
    std::string symbol;
    std::string rate;
};
BOOST_DESCRIBE_STRUCT(OTCFeeOtcListItem, (EXBaseHanyJsonModel), (symbol, rate))

// The OTC desk's public configuration.
struct EXOTCPublicInfo : EXBaseHanyJsonModel {
    std::vector<OTCPaymentModel> payments;
    std::vector<OTCPaymentModel> countryNumberInfo;
    std::vector<OTCPaymentModel> paycoins;
    std::vector<OTCFeeOtcListItem> feeOtcList;
    std::string otcChatWS;
    std::string defaultCoin;
    std::string defaultSeach;
    std::string otcDefaultPaycoin;
    std::string rateUrl;
    bool selected = false;
    bool used = false;
    bool open = false;
    std::string otc_order_cancel_max_num;
    std::string wind_control_switch;

    static EXOTCPublicInfo fromDictionary(const platform::Value::Object& d);
    // Some pay coins offered at once ("hide" "0") and some only unfolded.
    bool payCoinsMixed() const;
};
BOOST_DESCRIBE_STRUCT(EXOTCPublicInfo, (EXBaseHanyJsonModel),
                      (payments, countryNumberInfo, paycoins, feeOtcList, otcChatWS, defaultCoin, defaultSeach,
                       otcDefaultPaycoin, rateUrl, selected, used, open, otc_order_cancel_max_num, wind_control_switch))

// One payment account of an OTC order's payee.
struct OTCAccountModel {
    std::string bankName;
    std::string payment;
    std::string qrcodeImg;
    std::string userName;
    std::string ifscCode;
    std::string account;
    std::string bankOfDeposit;
    std::string accountType;
    std::string email;
    std::string cci;
    std::string idNumber;
    std::string remittanceInformation;

    static OTCAccountModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(OTCAccountModel, (),
                      (bankName, payment, qrcodeImg, userName, ifscCode, account, bankOfDeposit, accountType, email,
                       cci, idNumber, remittanceInformation))

// Keeps the latest OTC public information for the whole program and turns
// it into the OTC screens' filter sections. Main thread only.
class OTCPulbicManager : public std::enable_shared_from_this<OTCPulbicManager> {
public:
    static std::shared_ptr<OTCPulbicManager> shared();

    rx::DisposeBag disposebag;
    EXOTCPublicInfo publicInfo;

    // Whether the last request for the information brought no answer.
    bool publicInfoFailed = false;

    // Requests the information silently; a reply replaces `publicInfo`, a
    // failure sets `publicInfoFailed`, and either then posts
    // "onOtcPublicInfoUpdated", so observers read the new record.
    void fetchPublicInfo();
    // Stores a reply and tells the observers.
    void applyPublicInfo(EXOTCPublicInfo info);

    // The OTC coin named `defaultCoin` (any case), else the first, else an empty coin.
    CoinListEntity defaultOtcCoin() const;
    std::vector<EXFilterItemPtr> payCoinFilterItems() const;
    EXFilterDataModelPtr payCoinFilterSection() const;
    EXFilterDataModelPtr paymentFilterSection() const;
    std::vector<EXFilterItemPtr> countryFilterItems() const;
    EXFilterDataModelPtr countryFilterSection() const;

private:
    OTCPublicInfoVm vm_;
};

}  // namespace Tradehall
