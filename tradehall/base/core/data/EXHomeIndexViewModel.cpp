/*
 * Turns a home index reply into the typed lists, layout types and tab rows the home page shows.
 * applyConfig is the way in: it fills the fields the layouts share, asks the installed
 * EXHomeIndexHost for the layout variant, then builds either contract tabs by area or header
 * tickers and recommendation tabs. The host sits in a seam slot and must be installed before
 * applyConfig runs; BundleHomeIndexHost is an implementation that reads the variant from the main
 * bundle.
 */
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"

#include <array>
#include <utility>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Bundle.hpp"

namespace Tradehall {

namespace {

// The contract framework's display order of areas with their introduction keys.
constexpr std::array<std::pair<BTContract_Block_Type, const char*>, 4> kAreaOrder{{
    {BTContract_Block_Type::CONTRACT_BLOCK_USDT, "cp_contract_data_text13"},
    {BTContract_Block_Type::CONTRACT_BLOCK_STAND, "cp_contract_data_text10"},
    {BTContract_Block_Type::CONTRACT_BLOCK_INVERSE, "cp_contract_data_text12"},
    {BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION, "cp_contract_data_text11"},
}};

}  // namespace

// The range check comes before the cast, so a number outside the cases never becomes an enum value
// without a name. 3 gives CONTRACT_BLOCK_STAND; -1 and 6 give CONTRACT_BLOCK_UNKOWN. 5 passes as
// CONTRACT_BLOCK_ALL, which like UNKOWN has no entry in kAreaOrder, so such a contract lands in no
// tab.
BTContract_Block_Type EXHomeContractModel::blockType() const {
    if (area < 0 || area > static_cast<int>(BTContract_Block_Type::CONTRACT_BLOCK_ALL)) {
        return BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN;
    }
    return static_cast<BTContract_Block_Type>(area);
}

namespace {

platform::SeamSlot<EXHomeIndexHost>& homeIndexHostSlot() {
    return platform::SeamSlot<EXHomeIndexHost>::current();
}

}  // namespace

EXHomeIndexHost& EXHomeIndexHost::shared() {
    return homeIndexHostSlot().get();
}

std::shared_ptr<EXHomeIndexHost> EXHomeIndexHost::install(std::shared_ptr<EXHomeIndexHost> impl) {
    return homeIndexHostSlot().install(std::move(impl));
}

std::string BundleHomeIndexHost::contractShowName(const EXHomeContractModel& contract) {
    return contract.contractOtherName.empty() ? contract.symbol : contract.contractOtherName;
}

int EXHomeIndexViewModel::homeViewStatus() {
    return EXHomeIndexHost::shared().homeViewStatus();
}

int BundleHomeIndexHost::homeViewStatus() {
    auto bundle = platform::Bundle::main();
    const auto value = bundle ? bundle->object("HomeViewStatus") : std::nullopt;
    // A missing bundle, a missing key and a value without text all end in layout 0.
    if (!value || !value->string()) return 0;
    const auto& text = *value->string();
    if (text == "2") return 1;
    if (text == "3") return 2;
    if (text == "4") return 3;
    return 0;
}

void EXHomeIndexViewModel::applyConfig(const EXHomeIndexModel& m) {
    // A style that maps to no type leaves the field as it was, so a new view model keeps its
    // default.
    if (auto type = homeKingKongType(m.cmsAppDataStyle)) kingkongType = *type;
    showScan = m.qrCodeLoginOpen == "1";
    if (auto type = homeSubBannerType(m.cmsAppDataOtherStyle)) subBannerType = *type;
    noticeInfoList = platform::makeRecords<NoticeInfoItem>(m.noticeInfoList());
    cmsAppAdvertList = platform::makeRecords<CmsAppDataItem>(m.cmsAppAdvertList());
    cmsAppDataList = platform::makeRecords<CmsAppDataItem>(m.cmsAppDataList());
    cmsAppDataListOther = platform::makeRecords<CmsAppDataItem>(m.cmsAppDataListOther());

    // The contract layout leaves here, so header_symbol and defaultTabIndex keep the values they
    // had.
    if (homeViewStatus() == kContractVariant) {
        applyContractTabs(m);
        return;
    }
    header_symbol.clear();
    for (const auto& item : m.header_symbol()) {
        if (const auto* object = item.object()) {
            platform::mapper::fill(*header_symbol.emplace_back(std::make_shared<EXHomeTicker>()), *object);
        }
    }
    home_recommend_list.clear();
    for (const auto& item : m.home_recommend_list()) {
        if (auto tab = EXRecommendList::fromValue(item)) home_recommend_list.push_back(std::move(*tab));
    }
    // Checked before the favourites tab goes in, so a reply without usable tabs leaves the list
    // empty instead of holding favourites alone.
    if (home_recommend_list.empty()) return;
    home_recommend_list.insert(home_recommend_list.begin(), EXRecommendList::favoriteList());
    defaultTabIndex = 1;
    // Searched after the insertion, so the index counts the favourites tab: two tabs with hot
    // second give 2. Without a hot tab the 1 set above stands, which is the reply's first tab.
    for (std::size_t i = 0; i < home_recommend_list.size(); ++i) {
        if (home_recommend_list[i].key == EXRecommendList::hot) {
            defaultTabIndex = static_cast<int>(i);
            break;
        }
    }
}

// Goes over the contracts once per area, so tabs follow kAreaOrder while rows keep the reply's
// order. Areas 3, 1, 3 give a USDT tab with one row, then a STAND tab with two.
void EXHomeIndexViewModel::applyContractTabs(const EXHomeIndexModel& m) {
    const auto contracts = platform::makeRecords<EXHomeContractModel>(m.contract_home_symbol_list());
    home_recommend_list.clear();
    for (const auto& [area, titleKey] : kAreaOrder) {
        EXRecommendList tab;
        for (const auto& contract : contracts) {
            if (contract.blockType() != area) continue;
            auto row = std::make_shared<EXHomeTicker>();
            row->symbol = contract.wsSymbol();
            row->name = contract.symbol;
            row->showName = EXHomeIndexHost::shared().contractShowName(contract);
            row->contract_id = contract.instrument_id;
            tab.list.push_back(std::move(row));
        }
        // An area without contracts gets no tab, so a tab's position does not tell its area.
        if (tab.list.empty()) continue;
        tab.title = Keelbase::localized(titleKey);
        home_recommend_list.push_back(std::move(tab));
    }
}

}  // namespace Tradehall
