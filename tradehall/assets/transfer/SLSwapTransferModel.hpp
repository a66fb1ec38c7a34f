#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"

namespace Tradehall {

// One transfer between the spot and the contract account.
struct SLSwapTransferListModel : EXBaseModel {
    std::string createTime;
    std::string createdAtTime;
    std::string amount;
    std::string coinSymbol;
    std::string status_text;
    // "1" into the contract account, "2" out of it.
    std::string status;

    // The direction's text; any other status keeps the text as sent.
    void setStatusText();
    void setCreatAtTime();
};
BOOST_DESCRIBE_STRUCT(SLSwapTransferListModel, (EXBaseModel),
                      (createTime, createdAtTime, amount, coinSymbol, status_text, status))

struct SLSwapTransferModel : EXBaseModel {
    std::vector<SLSwapTransferListModel> financeList;
    std::string count;
    std::string pageSize;

    static SLSwapTransferModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(SLSwapTransferModel, (EXBaseModel), (financeList, count, pageSize))

// The pages of one coin's contract transfers, kept to one direction ("0"
// all). A refresh starts a new generation; load-more asks for the page after
// the last one shown; only the reply to the latest request is taken, and
// the page advances only on success.
class EXSwapTransferRecordLoader : public std::enable_shared_from_this<EXSwapTransferRecordLoader> {
public:
    static std::shared_ptr<EXSwapTransferRecordLoader> create() {
        return std::make_shared<EXSwapTransferRecordLoader>();
    }

    std::string symbol;
    std::string transactionType = "0";
    // The last confirmed filter values ("startTime", "endTime").
    std::map<std::string, std::string> filterParam;
    std::vector<SLSwapTransferListModel> modelsArr;
    // The last page shown; 0 before the first.
    int page = 0;
    std::function<void()> onChanged;
    std::function<void()> onEnded;

    void loadData(bool refresh);

private:
    rx::DisposeBag disposeBag_;
    Keelbase::LatestRequest generation_;
};

// What a transfer record row shows of a contract transfer: its time and
// direction as the loader set them, the amount at the coin's precision.
EXTransferRecordTexts swapTransferTexts(const SLSwapTransferListModel& model);

}  // namespace Tradehall
