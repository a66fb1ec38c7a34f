/*
 * Fetches a contract's funding-rate history and turns each reply into two cell lists: sorted rows
 * for a table and unsorted points for a chart. Both take their rate text from ratePercentText. A
 * reply first passes the ticket check, then replaces the stored state and ends in onHistory, so a
 * listener reads both lists from the same reply.
 */
#include "swap/info/EXSwapFundsRateVm.hpp"

#include <array>
#include <charconv>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/info/EXSWaplineChartView.hpp"

namespace Swap {

// Starts no new generation itself, so contractChanged has to come first when the contract changes;
// otherwise a late reply for the old id would still pass the ticket check. An id of 0 equals the
// initial lastId and asks for nothing.
void EXSwapFundsRateVm::show(std::int64_t id) {
    if (id == lastId) return;
    page = 1;
    std::weak_ptr<EXSwapFundsRateVm> weak = weak_from_this();
    EXContractNetwork::queryFundingRateList(
        id, page, limit,
        [weak, id, ticket = shown_.latest()](const EXSFundingRateModel& model) {
            auto self = weak.lock();
            if (!self || !ticket.current()) return;
            self->lastId = id;
            self->rows = fundRateHistoryCellData(model.historyList);
            self->points = lindeData(model.historyList);
            if (self->onHistory) self->onHistory();
        },
        [](const std::optional<EXSError>&) {});
}

std::string EXSwapFundsRateVm::ratePercentText(const std::string& amount) {
    const double percent = EXSWaplineChartView::chartValue(amount) * 100;
    // The shortest text that reads back as the same number, then cut to 5 places.
    std::array<char, 64> buffer{};
    // The cut needs the short text: the double nearest 0.29 is 0.28999999999999998, which cut to 5
    // places gives 0.28999, while its shortest text 0.29 gives 0.29000.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent);
    const std::string shortest = error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
    return Keelbase::decimalString(shortest, 5, true, true);
}

std::vector<EXContractInfoDetailCellModel> EXSwapFundsRateVm::fundRateHistoryCellData(
    const std::vector<EXSFundingRateDetailModel>& list) {
    std::vector<EXContractInfoDetailCellModel> out;
    out.reserve(list.size());
    for (const auto& entry : list)
        out.push_back({Keelbase::DateTools::strToTimeString(entry.ctime, "yyyy-MM-dd HH:mm:ss"), "",
                       ratePercentText(entry.amount)});
    sortNewestFirst(out);
    return out;
}

std::vector<EXContractInfoDetailCellModel> EXSwapFundsRateVm::lindeData(
    const std::vector<EXSFundingRateDetailModel>& list) {
    std::vector<EXContractInfoDetailCellModel> out;
    out.reserve(list.size());
    for (const auto& entry : list)
        out.push_back(
            {Keelbase::DateTools::strToTimeString(entry.ctime, "MM/dd HH:mm:ss"), "", ratePercentText(entry.amount)});
    return out;
}

}  // namespace Swap
