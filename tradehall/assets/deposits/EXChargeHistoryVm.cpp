/*
 * Supplies the paged list with its loader, which turns a page number into a request built from the
 * model's current coin, kind and dates and maps the reply to its records.
 */
#include "tradehall/assets/deposits/EXChargeHistoryVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// The loader captures this, so the model must keep its address while the list lives; the deleted
// copy operations guard that.
EXChargeHistoryVm::EXChargeHistoryVm()
    : list(kPageSize, [this](int page) {
          const auto range = dateRange();
          return mapModel<EXJournalListModel>(
                     NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::transferList(
                         symbol, std::string(rawValue(scene)), range ? std::optional(range->first) : std::nullopt,
                         range ? std::optional(range->second) : std::nullopt, std::to_string(page))))
              .map([](const EXJournalListModel& reply) { return reply.financeList; });
      }) {}

std::optional<std::pair<std::string, std::string>> EXChargeHistoryVm::dateRange() const {
    const auto start = filterParam.find("startTime");
    const auto end = filterParam.find("endTime");
    // A start date with a missing or empty end date yields nullopt, so neither is sent.
    if (start == filterParam.end() || end == filterParam.end() || start->second.empty() || end->second.empty())
        return std::nullopt;
    return std::pair{start->second, end->second};
}

}  // namespace Tradehall
