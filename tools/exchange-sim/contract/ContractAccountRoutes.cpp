// The requests of the margin accounts and the user's configuration, mapped
// onto the contract exchange's rules.

#include <algorithm>
#include <optional>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
using Money::kStep;
namespace req = ContractRequests;

namespace {

// The rule methods answer with an optional refusal, where none means the change was made; this
// turns either outcome into a reply.
Reply accountRoutesReply(const std::optional<Impl::Refusal>& refusal) {
    return refusal ? req::refuse(*refusal) : success();
}

}  // namespace

// The handlers for accounts and settings turn request texts into typed values and leave the ruling
// to methods such as editSettings and setLeverage. The journal and the favourites are worked out
// here, directly on the user's record.
void Impl::installAccounts(Server& server, ContractApi& api) {
    add(server, api, "user/get_user_config", [](Impl& self, const std::string&, User& user, const Request& request) {
        const std::int64_t contractId = req::id(request, "contractId");
        // This check already gives a finished reply, so it is returned as it is, while a Refusal
        // from the rule methods still has to go through req::refuse.
        if (auto refusal = req::unknownContract(contractId)) return *refusal;
        return success(self.configReply(user, contractId));
    });
    add(server, api, "user/create_co_id", [](Impl& self, const std::string&, User& user, const Request&) {
        if (auto refusal = self.openAccount(user)) return req::refuse(*refusal);
        return success(json::object{{"openContract", "1"}});
    });
    add(server, api, "user/edit_user_page_config",
        [](Impl& self, const std::string&, User& user, const Request& request) {
            const auto& params = request.params.as_object();
            // Tells a key that was not sent from one that was: the first becomes none and leaves
            // its setting alone, the second is passed on whatever its text and must be an allowed
            // value.
            const auto sent = [&](const char* key) {
                return params.contains(key) ? std::optional<std::string>(req::text(request, key)) : std::nullopt;
            };
            return accountRoutesReply(
                self.editSettings(user, {sent("positionModel"), sent("coUnit"), sent("expireTime"), sent("priceBasis"),
                                         sent("pcSecondConfirm")}));
        });
    add(server, api, "user/margin_model_edit", [](Impl& self, const std::string&, User& user, const Request& request) {
        const std::string mode = req::text(request, "marginModel");
        // Any other text becomes none, which setMarginMode refuses once it has found the contract.
        const auto sent = mode == "1"   ? std::optional<int>(kCross)
                          : mode == "2" ? std::optional<int>(kIsolated)
                                        : std::nullopt;
        return accountRoutesReply(self.setMarginMode(user, req::id(request, "contractId"), sent));
    });
    add(server, api, "user/level_edit", [](Impl& self, const std::string& token, User& user, const Request& request) {
        const std::string text = req::text(request, "nowLevel");
        // At most four digits, so std::stoi can neither throw nor overflow. Texts such as "-5",
        // "2.5" or "12345" become 0, and setLeverage's range check gives the verdict.
        const bool whole =
            !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
        return accountRoutesReply(
            self.setLeverage(token, user, req::id(request, "contractId"), whole ? std::stoi(text) : 0));
    });
    // Both paths below answer alike, so they share this one handler.
    auto assets = [](Impl& self, const std::string& token, User& user, const Request& request) {
        return success(
            self.assetsReply(token, user, req::text(request, "marginCoin"), req::text(request, "onlyAccount") == "1"));
    };
    add(server, api, "position/get_assets_list", assets);
    add(server, api, "/position/close_or_open_position", assets);
    // The journal, newest first, of one contract or margin coin ("symbol") or all, of one type or all, within
    // the times when they are given (milliseconds), by page.
    add(server, api, "record/get_transaction_list", [](Impl&, const std::string&, User& user, const Request& request) {
        const std::string symbol = req::text(request, "symbol");
        const std::string type = req::text(request, "type");
        const auto bound = [&](const char* key) -> std::optional<std::int64_t> {
            const std::string text = req::text(request, key);
            // Eighteen digits always fit a signed 64-bit integer, so std::stoll cannot overflow. A
            // text that is not such a number counts as no bound instead of refusing the request.
            if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            return std::stoll(text);
        };
        const auto begin = bound("beginTime");
        const auto end = bound("endTime");
        const auto page = req::page(request);
        json::array list;
        std::int64_t index = 0;
        // Impl::credit appends to the journal as money moves, so walking it backwards gives the
        // newest first.
        for (auto it = user.records.rbegin(); it != user.records.rend(); ++it) {
            if (!symbol.empty() && it->contractName != symbol && it->coin != symbol) continue;
            // Both time bounds are inclusive: a record made exactly at beginTime or endTime is
            // listed.
            if ((!type.empty() && it->type != type) || (begin && it->ctime < *begin) || (end && it->ctime > *end))
                continue;
            // The index advances only for records that passed the filters above, so pages are cut
            // from the filtered list. Counting before the filters would leave pages with gaps.
            if (!page.holds(index++)) continue;
            list.push_back(json::object{{"ctime", std::to_string(it->ctime)},
                                        {"timeLong", std::to_string(it->ctime)},
                                        {"type", it->type},
                                        {"amount", Money::plain(it->amount)},
                                        {"symbol", it->coin},
                                        {"contractName", it->contractName}});
        }
        return success(json::object{{"transList", std::move(list)}});
    });
    // The favourite contracts: the ids joined with ",", kept per user as the last set left them.
    add(server, api, "contract_optional_list", [](Impl&, const std::string&, User& user, const Request&) {
        return success(json::string(user.favourites));
    });
    add(server, api, "contract_optional_set", [](Impl&, const std::string&, User& user, const Request& request) {
        const std::string ids = req::text(request, "contractOptionalList");
        // Only ids of listed contracts, each once; an empty text clears the list.
        std::vector<std::string> seen;
        std::size_t start = 0;
        // Running while start equals the length catches a trailing comma: for "1," the second
        // round starts at 2, finds an empty id and refuses. For "1,2" the last round moves start
        // to 4, past the length of 3, and the loop ends.
        while (!ids.empty() && start <= ids.size()) {
            // With no comma left, find gives npos, and the minimum makes the end of the text close
            // the last id.
            const std::size_t comma = std::min(ids.find(',', start), ids.size());
            const std::string id = ids.substr(start, comma - start);
            const bool digits = !id.empty() && id.size() <= 18 && id.find_first_not_of("0123456789") == std::string::npos;
            if (!digits) return req::refuse(ContractUserState::kBadNumberCode, "not a list of contract ids");
            // Zero is refused here whatever unknownContract says of it, with the same code as a
            // contract that does not exist.
            if (auto refusal = req::unknownContract(std::stoll(id)); refusal || std::stoll(id) == 0)
                return refusal ? *refusal : req::refuse(ContractUserState::kUnknownContractCode, "no such contract");
            if (std::find(seen.begin(), seen.end(), id) != seen.end())
                return req::refuse(ContractUserState::kBadNumberCode, "a contract listed twice");
            seen.push_back(id);
            start = comma + 1;
        }
        // Stored only after the whole list has passed, so a refused request leaves the earlier
        // favourites as they were.
        user.favourites = ids;
        return success();
    });
}

}  // namespace ExchangeSim
