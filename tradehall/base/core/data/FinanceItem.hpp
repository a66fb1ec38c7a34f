#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One deposit, withdrawal or transfer of the user's fund journals. The three
// time fields hold display text: "--" for an empty or dashed value, else the
// local time of the Unix time (milliseconds cut to seconds).
struct FinanceItem : EXBaseModel {
    std::string amount;
    std::string coinSymbol;
    std::string transactionScene;
    std::string status_text;
    std::string status;
    std::string txid;
    std::string fee;
    std::string label;
    std::string confirmDesc;
    std::string addressTo;
    std::string id;
    std::string createTime;
    std::string walletTime;
    std::string updateTime;
    std::string settledAmount;
    std::string transferVoucher;
    std::string userName;
    std::string transferType;
    std::string createdAtTime;

    void setWalletTime(std::string_view value) { walletTime = displayTime(value); }
    void setUpdateTime(std::string_view value) { updateTime = displayTime(value); }
    void setCreatedAtTime(std::string_view value) { createdAtTime = displayTime(value); }
    void afterFill();

    static std::string displayTime(std::string_view value);
    static FinanceItem fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(FinanceItem, (EXBaseModel),
                      (amount, coinSymbol, transactionScene, status_text, status, txid, fee, label, confirmDesc,
                       addressTo, id, createTime, walletTime, updateTime, settledAmount, transferVoucher, userName,
                       transferType, createdAtTime))

// One page of journal records.
struct EXJournalListModel : EXBaseModel {
    std::vector<FinanceItem> financeList;

    static EXJournalListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXJournalListModel, (EXBaseModel), (financeList))

// One journal scene of the server's catalogue.
struct EXSceneItem : EXBaseModel {
    std::string key_text;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(EXSceneItem, (EXBaseModel), (key_text, key))

struct EXJournalSceneModel : EXBaseModel {
    std::vector<EXSceneItem> sceneList;

    static EXJournalSceneModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXJournalSceneModel, (EXBaseModel), (sceneList))

// The client's fixed scene keys.
enum class EXJournalListSceneKey { withdraw, internalTransfer, deposit, otctransfer, none };
std::string_view rawValue(EXJournalListSceneKey key);
std::optional<EXJournalListSceneKey> journalSceneKeyFromRaw(std::string_view raw);

}  // namespace Tradehall
