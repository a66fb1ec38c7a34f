#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"

namespace Tradehall {

// The contract areas in the contract framework's order of cases.
enum class BTContract_Block_Type {
    CONTRACT_BLOCK_UNKOWN,
    CONTRACT_BLOCK_USDT,
    CONTRACT_BLOCK_INVERSE,
    CONTRACT_BLOCK_STAND,
    CONTRACT_BLOCK_SIMULATION,
    CONTRACT_BLOCK_ALL
};

// One contract of the contract variant of the home page, as far as the home
// page reads it.
struct EXHomeContractModel : EXBaseModel {
    int area = 0;  // a BTContract_Block_Type case by position
    std::int64_t instrument_id = 0;
    std::string symbol;
    std::string subSymbol;
    std::string contractOtherName;
    int pricePrecision = 2;
    std::string openPrice;

    BTContract_Block_Type blockType() const;
    std::string wsSymbol() const { return subSymbol; }
};
BOOST_DESCRIBE_STRUCT(EXHomeContractModel, (EXBaseModel),
                      (area, instrument_id, symbol, subSymbol, contractOtherName, pricePrecision, openPrice))

// What the view model asks of the shell and the contract framework.
class EXHomeIndexHost {
public:
    virtual ~EXHomeIndexHost() = default;
    // The build's home layout variant 0-3.
    virtual int homeViewStatus() = 0;
    // The name a contract is shown under.
    virtual std::string contractShowName(const EXHomeContractModel& contract) = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXHomeIndexHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXHomeIndexHost> install(std::shared_ptr<EXHomeIndexHost> impl);
};

// The variant from "HomeViewStatus" in the main bundle's information ("1" ->
// 0 ... "4" -> 3, anything else 0); a contract under its other name, else its symbol.
class BundleHomeIndexHost : public EXHomeIndexHost {
public:
    int homeViewStatus() override;
    std::string contractShowName(const EXHomeContractModel& contract) override;
};

using ScopedHomeIndexHost = platform::ScopedSeam<EXHomeIndexHost>;

// The typed form of one home index reply, as the home page shows it. A new
// reply gets a new view model.
class EXHomeIndexViewModel {
public:
    static constexpr int kContractVariant = 3;

    // The layout variant: "1" -> 0 ... "4" -> 3; anything else 0.
    static int homeViewStatus();

    std::vector<CmsAppDataItem> cmsAppAdvertList;
    std::vector<NoticeInfoItem> noticeInfoList;
    std::vector<CmsAppDataItem> cmsAppDataList;
    std::vector<CmsAppDataItem> cmsAppDataListOther;
    std::vector<std::shared_ptr<EXHomeTicker>> header_symbol;
    std::vector<EXRecommendList> home_recommend_list;
    HomeKingKongType kingkongType = HomeKingKongType::singleRow;
    HomeSubBannerType subBannerType = HomeSubBannerType::singleColoum;
    bool showScan = true;
    int defaultTabIndex = 1;

    void applyConfig(const EXHomeIndexModel& m);

private:
    void applyContractTabs(const EXHomeIndexModel& m);
};

}  // namespace Tradehall
