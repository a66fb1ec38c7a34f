/*
 * Answers the staking requests by turning query parameters into calls on the Staking model and the
 * model's results into JSON. Each route goes through one local wrapper that locks a weak pointer
 * to the model, resolves the session token to an account and hands both to the route's handler, so
 * the handlers keep no state of their own. Browsing projects works without login, while applying
 * and reading the history are registered as needing one. A refusal goes back as a code with a
 * message, and display texts follow the request's language.
 */
#include "exchange-sim/staking/StakingEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/pictures/Pictures.hpp"
#include "exchange-sim/staking/Staking.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

using Decimal = Keelbase::Decimal;

const Words kStakingTipMine{"Records", "记录"};

// Accepts a text only when all of it is one 64-bit decimal number: "12" gives 12 and "-3" gives
// -3, while "", " 12", "+12", "12a" and an overflowing number give nothing.
std::optional<std::int64_t> stakingWholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character without an error, so without the end check
    // "12a" would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// For JSON fields sent as numbers. A double may lose digits, so sums and comparisons are done in
// Decimal first and only the outcome is converted.
double stakingNumber(const Decimal& value) {
    return value.toDouble();
}

// Keeps the holding's order, newest first, and leaves the amounts as text so no digits are lost.
// No income gives an empty array, not null.
json::array stakingGains(const std::vector<Staking::Gain>& gains) {
    json::array out;
    for (const auto& g : gains) out.push_back(json::object{{"gainAmount", g.gainAmount}, {"gainTime", g.gainTime}});
    return out;
}

// Adds in Decimal instead of double, so gains of "0.1" and "0.2" make 0.3 without binary rounding.
Decimal stakingEarned(const Staking::Holding& holding) {
    Decimal sum;
    for (const auto& g : holding.gains) sum = sum.add(Decimal::parse(g.gainAmount));
    return sum;
}

// Compares whole elements of a comma-separated list, not substrings: in "1,12" the serial "12"
// matches at the second element, but "2" does not match at all. Spaces are not trimmed, so the
// list must be written without them.
bool stakingInCategory(const std::string& types, const std::string& serial) {
    std::size_t start = 0;
    while (start <= types.size()) {
        // The last element has no comma after it, so find gives npos and min turns that into the
        // end of the text. The next start is then size + 1, which ends the loop.
        const auto end = std::min(types.find(',', start), types.size());
        if (types.compare(start, end - start, serial) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Only kind 3 shows a progress. Other kinds send an empty string under the same key, so the entry
// has the same shape for both.
json::object stakingListEntry(const Staking::Project& p, const Request& r) {
    // The zero test keeps a project without a size from dividing by zero. Multiplying by 100
    // before dividing keeps two decimals of the percentage: 1 raised of 8 gives 100 / 8 = 12.5,
    // whereas dividing first at two decimals would leave only a whole percent.
    const auto progress = p.totalAmount.isZero()
                              ? Decimal()
                              : p.raised.multiplyByPowerOf10(2).divide(p.totalAmount, Keelbase::DecimalRounding{2});
    return {{"id", p.id},
            {"name", r.inLanguage(p.name)},
            {"shortName", p.coin},
            {"labelType", p.labelType},
            {"lockDay", p.lockDay},
            {"gainRate", p.gainRate},
            {"title", r.inLanguage(p.title)},
            {"logo", ""},
            {"progress", p.projectType == 3 ? progress.toString() + "%" : ""},
            {"baseCoin", p.coin},
            {"projectType", p.projectType},
            {"configTypes", p.configTypes},
            {"status", p.status}};
}

}  // namespace

void StakingEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<Staking>& staking,
                               const std::shared_ptr<AccountEndpoints>& accounts) {
    // The registered routes hold weak pointers only, so they do not keep the model or the accounts
    // alive; the caller must. Once the model is gone a request gets a 500 reply, and once the
    // accounts are gone it counts as having no account.
    std::weak_ptr<Staking> weak = staking;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // The logged-in account of a request, when it has one.
    const auto userOf = [weakAccounts](const Request& request) -> std::optional<std::string> {
        auto known = weakAccounts.lock();
        const auto token = request.header("exchange-token");
        if (!known || token.empty()) return std::nullopt;
        return known->accountOfToken(token);
    };
    using Handler = std::function<Reply(Staking&, const Request&, const std::optional<std::string>&)>;
    // Uses server and api by reference, which is fine only because it runs during install. The
    // inner lambda outlives this call and therefore captures copies and the moved handler, never a
    // local by reference.
    const auto route = [&](const char* path, bool needsLogin, Handler handler) {
        api.add(
            server, path,
            [weak, userOf, handler = std::move(handler)](const Request& request) {
                // The locked pointer lives until the handler returns, so the model cannot be
                // destroyed in the middle of a request.
                auto model = weak.lock();
                return model ? handler(*model, request, userOf(request)) : failure("500", "server stopping", 500);
            },
            needsLogin);
    };

    route("increment/index", false, [](Staking& model, const Request& r, const std::optional<std::string>&) {
        json::array types;
        // The language picker is also used to report the chosen language itself, as langType.
        for (const auto& c : model.categories())
            types.push_back(json::object{{"langType", r.inLanguage("en_US", "zh_CN")},
                                         {"typeName", r.inLanguage(c.typeName)},
                                         {"typeSn", c.typeSn}});
        return success(json::object{
            {"banner", Pictures::address(r.origin(), "banner", "staking")},
            {"footTitle", r.inLanguage("About staking", "关于质押")},
            {"typeConfig", std::move(types)},
            {"detail", r.inLanguage("Lock coins for a fixed term, or hold them in flexible savings, and earn income "
                                    "every day. Rates are yearly and may change for new applications.",
                                    "定期锁仓或活期持有，每天获得收益。收益率为年化收益率，新申购可能调整。")},
            {"url", ""},
            {"footBanner", ""},
            {"tipMine", r.inLanguage(kStakingTipMine)},
            {"faqUrl", ""},
            {"contact", r.inLanguage("Questions? support@trovane.example", "有疑问？请联系 support@trovane.example")}});
    });

    route("increment/project_list", false,
          [](Staking& model, const Request& request, const std::optional<std::string>&) {
              const auto configType = request.textParam("configType");
              const auto status = request.textParam("status");
              // Stays empty when no status was sent. That keeps "no filter" apart from a filter on
              // status 0, which is a value projects can have.
              std::optional<std::int64_t> wanted;
              if (!status.empty()) {
                  wanted = stakingWholeNumber(status);
                  // A malformed status refuses the request instead of being dropped, which would
                  // return the unfiltered list.
                  if (!wanted) return failure("10001", "status is no number");
              }
              json::array out;
              for (const auto& p : model.projects()) {
                  if (!configType.empty() && !stakingInCategory(p.configTypes, configType)) continue;
                  if (wanted && p.status != *wanted) continue;
                  out.push_back(stakingListEntry(p, request));
              }
              return success(std::move(out));
          });

    route("increment/project_info", false,
          [](Staking& model, const Request& request, const std::optional<std::string>& user) {
              // An id that is no number and an id no project has end in the same refusal.
              const auto id = stakingWholeNumber(request.textParam("id"));
              const auto p = id ? model.project(*id) : std::nullopt;
              if (!p) return failure(std::string(Staking::kUnknownProjectCode), "No such project");
              // Without a user an empty holding stands in, so the code below needs no separate
              // path for visitors: the gain list is just empty.
              const auto holding = user ? model.holding(*user, p->id) : Staking::Holding{};
              const auto mine = stakingEarned(holding);
              json::object data{{"userGainList", stakingGains(holding.gains)},
                                {"gainCoin", p->gainCoin},
                                {"gainRate", p->gainRate},
                                {"projectType", p->projectType},
                                {"title", request.inLanguage(p->title)},
                                {"url", p->url},
                                {"status", p->status},
                                {"name", request.inLanguage(p->name)},
                                {"info", request.inLanguage(p->info)},
                                {"details", request.inLanguage(p->details)},
                                {"shortName", p->coin},
                                {"banner", ""},
                                {"tipMine", request.inLanguage(kStakingTipMine)},
                                {"totalUserGainAmount", stakingNumber(mine)},
                                {"logo", ""},
                                {"totalGainAmount", stakingNumber(mine)}};
              // These keys exist only for kind 3; for other kinds they are absent, not zero.
              if (p->projectType == 3) {
                  const auto progress = p->totalAmount.isZero() ? Decimal()
                                                                : p->raised.multiplyByPowerOf10(2).divide(
                                                                      p->totalAmount, Keelbase::DecimalRounding{2});
                  // The limit counts what the user already holds, and reaching it closes the room:
                  // with a maximum of 1000, a holding of 999 still has room and one of 1000 has
                  // none.
                  const bool room = holding.amount < p->buyAmountMax;
                  data["lockDay"] = p->lockDay;
                  data["buyAmountMin"] = stakingNumber(p->buyAmountMin);
                  data["buyAmountMax"] = stakingNumber(p->buyAmountMax);
                  data["ltime"] = p->ltime;
                  data["activeStatus"] = p->status;
                  data["balance"] = user ? stakingNumber(model.spotAvailable(*user, p->coin)) : 0.0;
                  data["progress"] = progress.toString() + "%";
                  data["progressNum"] = stakingNumber(progress);
                  data["etime"] = p->etime;
                  data["stime"] = p->stime;
                  // The conditional binds last, so this reads as (status is 1 and there is room) ?
                  // 1 : 0.
                  data["isShowBuy"] = p->status == 1 && room ? 1 : 0;
                  // Here totalAmount is what the user holds, not the project's size, which the
                  // model keeps under the same name. The project's own raised sum goes out as
                  // raiseAmount.
                  data["totalAmount"] = stakingNumber(holding.amount);
                  data["iasDate"] = p->iasDate;
                  data["raiseAmount"] = stakingNumber(p->raised);
                  data["currencyExchangeRate"] = 1;
                  data["remainingTimeSeconds"] = p->remainingTimeSeconds;
              }
              return success(std::move(data));
          });

    route("increment/project/apply", true,
          [](Staking& model, const Request& request, const std::optional<std::string>& user) {
              // Only the id is parsed here. The amount goes on as the text that was sent, so the
              // model alone judges it, and its refusal code is forwarded as it is.
              const auto id = stakingWholeNumber(request.textParam("projectId"));
              if (!id) return failure(std::string(Staking::kUnknownProjectCode), "No such project");
              // When no account was resolved, the token itself serves as the user name. The
              // history route uses the same fallback, so both reach the same holdings.
              const auto result =
                  model.apply(user.value_or(request.header("exchange-token")), *id, request.textParam("amount"));
              if (!result.code.empty()) return failure(result.code, result.msg);
              return success("Application received");
          });

    route("increment/my_pos", true, [](Staking& model, const Request& request, const std::optional<std::string>& user) {
        const auto page = stakingWholeNumber(request.textParam("page"));
        // Pages count from 1, so a missing page, "0", "-1" and "x" are all refused before the
        // model is asked.
        if (!page || *page < 1) return failure("10001", "page is no page number");
        const auto kind = request.textParam("projectType");
        const auto found =
            model.history(user.value_or(request.header("exchange-token")), kind, request.textParam("baseCoin"),
                          request.textParam("strTime"), request.textParam("entTime"), static_cast<int>(*page));
        json::array rows;
        for (const auto& row : found.rows) {
            // The kind given to history also decides the row shape here, and the two must agree,
            // because row.amount is the locked sum for "3" and a single earning otherwise.
            // Anything but exactly "3", even an empty kind, takes the income shape.
            if (kind == "3") {
                rows.push_back(json::object{{"totalUserGainAmount", row.earned},
                                            {"ltime", row.date},
                                            {"totalAmount", row.amount},
                                            {"projectStatus", std::to_string(row.projectStatus)},
                                            {"baseCoin", row.coin},
                                            {"gainRate", row.gainRate},
                                            {"userGainList", stakingGains(row.gains)}});
            } else {
                rows.push_back(json::object{{"gainAmount", row.amount},
                                            {"revenueTime", row.date},
                                            {"baseAmount", row.base},
                                            {"gainRate", row.gainRate},
                                            {"baseCoin", row.coin}});
            }
        }
        // The page goes back as the parsed number, so "02" is answered as 2, along with the
        // model's fixed page size.
        return success(json::object{{"count", found.count},
                                    {"pageSize", Staking::kPageSize},
                                    {"page", *page},
                                    {"tipNormal", request.inLanguage("Savings income", "理财收益")},
                                    {"tipLock", request.inLanguage("Locked staking", "锁仓质押")},
                                    {"tipStatus", request.inLanguage("Kind", "类型")},
                                    {"posList", std::move(rows)}});
    });
}

}  // namespace ExchangeSim
