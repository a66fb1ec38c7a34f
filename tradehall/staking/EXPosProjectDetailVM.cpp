/*
 * Turns a loaded project into the ordered rows of its detail table, and sends the application for
 * a project. A row is a map of strings whose cellKey names the cell and, through heightOf, its
 * height; the other entries are texts and variants for that cell. Which rows appear depends on the
 * project's status and on whether a login token is saved, read each time the rows are built. Rows
 * therefore have to be built again after a login or logout.
 */
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

std::string rowText(const char* key) {
    return LanguageTools::getString(key);
}

bool rowsUserLoggedIn() {
    return savedLoginToken().has_value();
}

// Adds one "empty" row when there are no gains, otherwise a title row and at most the first five
// in the order given: seven gains add six rows, two add three.
void appendIncomeRows(std::vector<EXPosRow>& rows, const std::vector<UserGainList>& gains) {
    if (gains.empty()) {
        rows.push_back({{"cellKey", "empty"}});
        return;
    }
    rows.push_back({{"cellKey", "incomeTitle"},
                    {"title", rowText("pos_string_timeEarn")},
                    {"tail", rowText("pos_string_earnNumber")}});
    for (std::size_t i = 0; i < gains.size() && i < 5; ++i)
        rows.push_back({{"cellKey", "income"}, {"amount", gains[i].gainAmount}, {"time", gains[i].gainTime}});
}

EXPosRow earnHeaderRow() {
    return {{"cellKey", "header"},
            {"title", rowText("pos_string_earnDetail")},
            {"actionName", rowText("common_action_sendall")}};
}

}  // namespace

// The request is returned unsubscribed, so the caller owns the subscription and handles the error.
rx::Single<CommonStringModel> EXPosProjectDetailVM::applyProject(const std::string& amount,
                                                                 const std::string& projectId) {
    return mapModel<CommonStringModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::freeStaking_incrementapply(amount, projectId)));
}

const Keelbase::ApiRow& EXPosProjectDetailVM::applyRow() {
    // Looks up the table row by the name of the endpoint that applyProject calls, so the two have
    // to change together.
    return Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "freeStaking_incrementapply");
}

std::vector<EXPosRow> EXPosProjectDetailVM::projectRows(const EXPosDetailProtocolEnity& enity) {
    // These five rows open the list for any status; an unknown status ends with just them.
    std::vector<EXPosRow> rows = {{{"cellKey", "coinInfo"}},
                                  {{"cellKey", "projectInfo"}},
                                  {{"cellKey", "header"}, {"title", rowText("pos_string_process")}},
                                  {{"cellKey", "setp"}},
                                  {{"cellKey", "progress"}}};
    const bool user = rowsUserLoggedIn();
    const EXPosRow lock = {{"cellKey", "NumberLock"}, {"title", rowText("pos_state_locked")}, {"type", "lock"}};
    switch (enity.activeStatus) {
        case 1:
            rows.push_back(lock);
            // Logged-out visitors get the calculation row whatever isShowBuy says; logged-in users
            // need isShowBuy to be 1. Status 1 therefore gives eight rows when logged out, and
            // seven for a user with isShowBuy 0.
            if (!user || enity.isShowBuy == 1) rows.push_back({{"cellKey", "calculation"}});
            rows.push_back({{"cellKey", "willicome"}});
            break;
        case 2:
        case 6:
            rows.push_back(lock);
            rows.push_back({{"cellKey", "willicome"}});
            break;
        case 3:
        case 4:
        case 5:
            // Unlike the lock row above, this one also carries a second title for the total
            // earnings. Both rows here share a cell, and "type" tells them apart.
            rows.push_back({{"cellKey", "NumberLock"},
                            {"title", rowText("pos_state_locked")},
                            {"sectitle", rowText("pos_string_allEarn")},
                            {"type", "lock"}});
            rows.push_back({{"cellKey", "NumberLock"}, {"title", rowText("pos_string_myEarn")}, {"type", "earn"}});
            // The income part is for logged-in users: with seven gains the list has 14 rows, seven
            // so far, one header and six from appendIncomeRows. Logged out it stops at seven.
            if (user) {
                rows.push_back(earnHeaderRow());
                appendIncomeRows(rows, enity.userGainList);
            }
            break;
        default:
            break;
    }
    return rows;
}

// No status is consulted here: four fixed rows, then the income part for a logged-in user, which
// makes six rows when there are no gains yet.
std::vector<EXPosRow> EXPosProjectDetailVM::positionRows(const EXPosDetailPostionEnity& enity) {
    std::vector<EXPosRow> rows = {{{"cellKey", "coinInfo"}},
                                  {{"cellKey", "projectInfo"}},
                                  {{"cellKey", "header"}, {"title", rowText("pos_string_process")}},
                                  {{"cellKey", "NumberLock"}}};
    if (rowsUserLoggedIn()) {
        rows.push_back(earnHeaderRow());
        appendIncomeRows(rows, enity.userGainList);
    }
    return rows;
}

std::string EXPosProjectDetailVM::cellKeyOf(const EXPosRow& row) {
    const auto it = row.find("cellKey");
    // A row without the key is tolerated here instead of throwing, and heightOf then gives it the
    // default height.
    return it == row.end() ? std::string() : it->second;
}

double EXPosProjectDetailVM::heightOf(const EXPosRow& row) {
    // Built once, on first use. The names must match the cellKey values pushed above, because a
    // new or misspelled key silently gets 44.
    static const std::map<std::string, double, std::less<>> heights = {
        {"coinInfo", 85},    {"projectInfo", 72},  {"progress", 95},   {"header", 60},
        {"setp", 75},        {"calculation", 122}, {"NumberLock", 86}, {"income", 44},
        {"willicome", 44.5}, {"incomeTitle", 44},  {"empty", 160}};
    const auto it = heights.find(cellKeyOf(row));
    return it == heights.end() ? 44 : it->second;
}

}  // namespace Tradehall
