/*
 * Turns a filled contract definition into what screens show: area, name, price and quantity steps,
 * funding times and a short recommendation list. afterFill derives fields from the raw ones, and
 * showName, nextRateTime and currentAndNextRateTime read its results, so they depend on it having
 * run. Funding times are laid out at that point and later compared with server time, which is the
 * wall clock plus the offset kept in EXSwapPublicInfo. The same shared store supplies the
 * contracts to recommend.
 */
#include "swap/models/EXContractsModel.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/DecimalSteps.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NumberText.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

// A precision text of digits only, as a count of decimals; -1 otherwise.
int decimalsOfText(std::string_view text) {
    // The sign test keeps out texts such as "+2" that an integer parser may accept, and the empty
    // test comes before text[0] is read. The limit of 64 also keeps the cast to int lossless: "2"
    // gives 2, "65" gives -1.
    const auto value = platform::NumberText::parseInt64(text);
    if (text.empty() || text[0] == '+' || text[0] == '-' || !value || *value > 64) return -1;
    return static_cast<int>(*value);
}

// Indexed by the numeric value of BTContract_Block_Type, so the entries must keep the order of
// that enum and cover each of its values.
constexpr const char* kAreaKeys[] = {"",
                                     "cp_contract_data_text13",
                                     "cp_contract_data_text12",
                                     "cp_contract_data_text10",
                                     "cp_contract_data_text11",
                                     "cp_order_text4"};

// Server time: the device clock moved by the store's offset.
double serverNow() {
    return platform::RunLoop::wallTime() + EXSwapPublicInfo::shared().localAndRemoteTimeInterval;
}

}  // namespace

// The accepted range 0 to 5 mirrors the enum and keeps a later lookup in kAreaKeys inside the
// table; 6 gives nothing.
std::optional<BTContract_Block_Type> makeBTContract_Block_Type(int raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<BTContract_Block_Type>(raw);
}

std::string introduce(BTContract_Block_Type type) {
    const char* key = kAreaKeys[static_cast<int>(type)];
    return *key ? ex_localized(key) : std::string();
}

std::string introduce(EXContractArea area) {
    switch (area) {
        case EXContractArea::unknow:
            return {};
        case EXContractArea::USDT:
            return introduce(BTContract_Block_Type::CONTRACT_BLOCK_USDT);
        case EXContractArea::inverse:
            return introduce(BTContract_Block_Type::CONTRACT_BLOCK_INVERSE);
        case EXContractArea::stand:
            return introduce(BTContract_Block_Type::CONTRACT_BLOCK_STAND);
        case EXContractArea::simulation:
            return introduce(BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION);
    }
    return {};
}

EXContractArea generateBy(BTContract_Block_Type blockType) {
    switch (blockType) {
        case BTContract_Block_Type::CONTRACT_BLOCK_USDT:
            return EXContractArea::USDT;
        case BTContract_Block_Type::CONTRACT_BLOCK_INVERSE:
            return EXContractArea::inverse;
        case BTContract_Block_Type::CONTRACT_BLOCK_STAND:
            return EXContractArea::stand;
        case BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION:
            return EXContractArea::simulation;
        // Neither value names a single area, so both end as unknow. Without a default label, a
        // compiler that checks switches can report an enumerator added later.
        case BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN:
        case BTContract_Block_Type::CONTRACT_BLOCK_ALL:
            break;
    }
    return EXContractArea::unknow;
}

// Derived fields are copies, not live views: after a change to a raw field such as marginCoin or
// capitalStartTime, this has to run again for margin_coin or pointTimeArr to follow.
void EXContractsModel::afterFill() {
    margin_coin = marginCoin;
    area = areaDesc();
    pointTimeArr = getPointTimeArr();
    is_reverse = isReverse();
    pxDecimals = decimalsOfText(coinResultVo.symbolPricePrecision);
    valueDecimals = decimalsOfText(coinResultVo.marginCoinPrecision);
    // The counts must be read first. Two decimals give "0.01", while the -1 of an unreadable
    // precision gives an empty unit.
    px_unit = Keelbase::unitOfDecimals(pxDecimals);
    value_unit = Keelbase::unitOfDecimals(valueDecimals);
    qty_unit = face_value;
    qtyUnitDecimals = EXSTools::decimalValue(qty_unit);
    // The digits after the point ("0.001" has 3, "10" none).
    qtyDecimals = std::max(Keelbase::decimalsOfStep(face_value), 0);
    minOrderMoney_unit = coinResultVo.minOrderMoney;
}

EXContractsModel EXContractsModel::fromDictionary(const platform::ValueObject& object) {
    EXContractsModel model;
    mapper::fill(model, object);
    return model;
}

BTContract_Block_Type EXContractsModel::areaDesc() const {
    // The codes 2 and 3 map crosswise on purpose.
    if (classification == "1") return BTContract_Block_Type::CONTRACT_BLOCK_USDT;
    if (classification == "2") return BTContract_Block_Type::CONTRACT_BLOCK_STAND;
    if (classification == "3") return BTContract_Block_Type::CONTRACT_BLOCK_INVERSE;
    if (classification == "4") return BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION;
    return BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN;
}

std::string EXContractsModel::deliveryKindIntroduce() const {
    const auto kind = makeEXSwapDeliveryKind(deliveryKind);
    return kind ? introduce(*kind) : std::string();
}

std::string EXContractsModel::showName() const {
    if (!contractOtherName.empty()) return contractOtherName;
    // Both area and margin_coin are derived, so before a fill the plain symbol comes back. An
    // inverse contract with symbol "BTCUSD" and margin coin "BTC" reads "BTCUSD-BTC".
    if (area == BTContract_Block_Type::CONTRACT_BLOCK_INVERSE ||
        area == BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION)
        return symbol + "-" + margin_coin;
    return symbol;
}

std::shared_ptr<platform::NSMutableAttributedString> EXContractsModel::nameAttrStr() const {
    return Keelbase::getSwapCoinMapAttr(showName(), Keelbase::ThemeLabel::colorLite(), Keelbase::themeHNBoldFont(16),
                                        Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::SecondaryRegular());
}

EXSwapItemModel EXContractsModel::transToSwapModel() const {
    EXSwapItemModel item;
    item.instrument_id = instrument_id;
    item.symbol = symbol;
    return item;
}

std::vector<std::string> EXContractsModel::depthPrecisions() const {
    std::vector<std::string> units;
    units.reserve(coinResultVo.depth.size());
    // An unreadable entry keeps its place as an empty unit, so positions still match
    // coinResultVo.depth.
    for (const auto& decimals : coinResultVo.depth) units.push_back(Keelbase::unitOfDecimals(decimalsOfText(decimals)));
    return units;
}

std::vector<double> EXContractsModel::getPointTimeArr() const {
    const auto frequency = platform::NumberText::parseInt64(capitalFrequency);
    if (capitalFrequency.empty() || !frequency || capitalStartTime.empty()) return {};
    // A frequency below one hour would never reach the next day.
    if (*frequency < 1) return {};
    // A start hour that cannot be read counts as midnight, whereas an empty one has already ended
    // the method.
    const auto hour = platform::NumberText::parseInt64(capitalStartTime).value_or(0);
    const auto start = EXSDateTools::dateFor(hour, 0, 0);
    if (!start) return {};
    std::vector<double> times{*start};
    // The list runs past the day so that its last funding still has successors. With a start at 0
    // and a frequency of 8, further is 4 and the list holds hours 0, 8, 16, 24 and 32.
    const std::int64_t further = 24 / *frequency + 1;
    for (std::int64_t i = 1; i <= further; ++i)
        times.push_back(*start + static_cast<double>(i) * static_cast<double>(*frequency) * 3600.0);
    return times;
}

std::optional<double> EXContractsModel::nextRateTime() const {
    const double now = serverNow();
    // The list ascends, so the first entry later than now is the nearest one; a funding due
    // exactly now counts as past.
    for (double time : pointTimeArr)
        if (time > now) return time;
    return std::nullopt;
}

std::optional<double> EXContractsModel::intervalForNextRateTime() const {
    // Measured from the same server time the next funding was picked by, so
    // a skewed device clock neither shifts nor negates the countdown.
    const auto next = nextRateTime();
    if (!next) return std::nullopt;
    return *next - serverNow();
}

std::string EXContractsModel::currentCountdownValue() const {
    const auto interval = intervalForNextRateTime();
    return interval ? Keelbase::DateTools::stringWithInterval(*interval) : std::string();
}

std::pair<std::string, std::string> EXContractsModel::currentAndNextRateTime() const {
    const double now = serverNow();
    for (std::size_t i = 0; i < pointTimeArr.size(); ++i) {
        if (pointTimeArr[i] <= now) continue;
        // Both times are needed, so a next funding that is the last entry gives two empty texts.
        // At hour 17 with entries 0, 8, 16, 24 and 32, the pair is made from 24 and 32.
        if (i + 1 >= pointTimeArr.size()) break;
        const platform::DateFormatter formatter("HH:mm");
        return {formatter.string(pointTimeArr[i]), formatter.string(pointTimeArr[i + 1])};
    }
    return {};
}

std::vector<std::shared_ptr<Keelbase::RecommendItem>> EXContractsModel::getSwapRecommandList() {
    auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    if (!contracts) return {};
    // A stable sort keeps contracts with the same sort value in the store's order, so the cut to
    // six does not vary for the same input.
    std::stable_sort(contracts->begin(), contracts->end(),
                     [](const EXContractsModel& a, const EXContractsModel& b) { return a.sort < b.sort; });
    if (contracts->size() > 6) contracts->resize(6);
    std::vector<std::shared_ptr<Keelbase::RecommendItem>> items;
    for (const auto& contract : *contracts) {
        auto item = std::make_shared<Keelbase::RecommendItem>();
        // Carries the contract id as text, not the position in the list.
        item->index = std::to_string(contract.instrument_id);
        item->attrtitle = contract.nameAttrStr();
        item->subtitle = contract.symbol;
        item->sigle = true;
        item->isSelected = true;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace Swap
