/*
 * Loads the fiat deposit or withdrawal records page by page into a table. load turns the filter
 * into two optional dates and gives the pager one function that requests a page and one that takes
 * the rows out of the reply. The paging state stays in pages between calls.
 */
#include "tradehall/fiat/EXBtoCwithDrawRecordVm.hpp"

#include "keelbase/ui/lists/PagerPulls.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// A filter's date, or none when it was left empty.
std::optional<std::string> recordDate(const std::map<std::string, std::string>& filter, const char* key) {
    // find leaves the const filter as it is, and a missing key counts the same as an empty date.
    const auto it = filter.find(key);
    if (it == filter.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

}  // namespace

void EXBtoCwithDrawRecordVm::load(bool fromStart, const std::shared_ptr<platform::UITableView>& table,
                                  const std::string& type, const std::string& symbol,
                                  const std::map<std::string, std::string>& filter) {
    const auto start = recordDate(filter, "startTime");
    const auto end = recordDate(filter, "endTime");
    // The request function owns copies of its values, so it does not depend on the arguments of
    // load staying alive. Type "0" asks for deposits; any other text, even an empty one, asks for
    // withdrawals.
    Keelbase::loadPagedRows(
        pages, table, fromStart,
        [deposit = type == "0", symbol, start, end, size = std::to_string(pages.pageSize())](int page) {
            const auto pageText = std::to_string(page);
            const auto endpoint = deposit ? AppAPIEndPoint::getFiatDepoistList(symbol, pageText, size, start, end)
                                          : AppAPIEndPoint::getFiatWithdrawList(symbol, pageText, size, start, end);
            return mapModel<EXBtoCwithRecordModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint));
        },
        [](const EXBtoCwithRecordModel& reply) { return reply.financeList; })
        .disposed(bag_);
}

}  // namespace Tradehall
