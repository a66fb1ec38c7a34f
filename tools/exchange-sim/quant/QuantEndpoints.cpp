/*
 * Turns HTTP requests into calls on QuantBots and its answers into replies. install registers one
 * small handler for each path through a shared route wrapper, which takes hold of the model, finds
 * the account through SpotExchange and then runs the handler. A handler reads its parameters as
 * text, calls one method of the model and maps a refusal to a failure reply, or the result to a
 * success reply. No state is kept here beyond the weak pointers that the registered handlers hold.
 */
#include "exchange-sim/quant/QuantEndpoints.hpp"

#include <charconv>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace {

// Reads a positive whole number, or gives the fallback. The whole text has to be digits: "3" gives
// 3, while "3x", "", "0", "-2" and a number too large for int all give the fallback.
int quantPageParam(const Request& request, const char* key, int fallback) {
    const auto text = request.textParam(key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

// Copies the fields as text; no number is parsed or checked at this point. The base amount and the
// save routes share it, so both hand the model the same set of fields.
QuantBots::Params quantParamsOf(const Request& request) {
    QuantBots::Params p;
    p.symbol = request.textParam("symbol");
    p.quantType = request.textParam("quantType");
    p.gridLineType = request.textParam("gridLineType");
    p.gridNumber = request.textParam("gridNumber");
    p.lowestPrice = request.textParam("lowestPrice");
    p.highestPrice = request.textParam("highestPrice");
    p.stopHighPrice = request.textParam("stopHighPrice");
    p.stopLowPrice = request.textParam("stopLowPrice");
    p.totalQuoteAmount = request.textParam("totalQuoteAmount");
    p.useOwnBase = request.textParam("useOwnBase");
    p.fee = request.textParam("fee");
    p.totalBaseAmount = request.textParam("totalBaseAmount");
    return p;
}

// Pairs a refusal's code with its message. Handlers call it for a real refusal and test for
// Refusal::none first.
Reply quantRefused(QuantBots::Refusal refusal) {
    return failure(std::string(QuantBots::codeOf(refusal)), std::string(QuantBots::messageOf(refusal)));
}

}  // namespace

void QuantEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<QuantBots>& bots,
                             const std::shared_ptr<SpotExchange>& spot) {
    // The handlers stay registered with the server, so they hold weak pointers and do not keep the
    // bots or the exchange alive.
    std::weak_ptr<QuantBots> weakBots = bots;
    std::weak_ptr<SpotExchange> weakSpot = spot;
    using Handler = Reply (*)(QuantBots&, const std::string& account, const Request&);
    // Handler is a plain function pointer, so the lambdas passed to route can capture nothing;
    // what they need comes in as arguments.
    const auto route = [&](const char* path, bool login, Handler handler) {
        api.add(
            server, path,
            [weakBots, weakSpot, handler](const Request& request) {
                // Both locks last until the handler returns, so neither object can be destroyed in
                // the middle of a request. If either is gone already, the reply is a 500.
                auto model = weakBots.lock();
                auto trade = weakSpot.lock();
                if (!model || !trade) return failure("500", "exchange stopped", 500);
                // The account is looked up for every route, also for the one without login, whose
                // handler ignores it.
                return handler(*model, trade->accountOf(request), request);
            },
            login);
    };
    route("app-quant-api/noToken/quant/getAIStrategyInfo", false,
          [](QuantBots& model, const std::string&, const Request& request) {
              auto info = model.aiStrategyInfo(request.textParam("symbol"));
              if (!info) return quantRefused(QuantBots::Refusal::unknownPair);
              return success(std::move(*info));
          });
    route("app-quant-api/quant/calBaseAmount", true,
          [](QuantBots& model, const std::string&, const Request& request) {
              std::string amount;
              // amount is filled by the call and read once the refusal is known to be none.
              const auto refusal = model.baseAmount(quantParamsOf(request), request.textParam("currentPrice"), amount);
              if (refusal != QuantBots::Refusal::none) return quantRefused(refusal);
              return success(boost::json::object{{"baseAmount", amount}});
          });
    route("app-quant-api/quant/saveStrategy", true,
          [](QuantBots& model, const std::string& account, const Request& request) {
              std::string id;
              const auto refusal = model.save(account, quantParamsOf(request), id);
              if (refusal != QuantBots::Refusal::none) return quantRefused(refusal);
              return success(boost::json::object{{"id", id}});
          });
    route("app-quant-api/quant/getStrategyList", true,
          [](QuantBots& model, const std::string& account, const Request& request) {
              const auto status = request.textParam("status");
              // Any status but "0" or "1", an absent one included, is refused rather than read as
              // one of the two lists.
              if (status != "0" && status != "1") return quantRefused(QuantBots::Refusal::missing);
              // Status "1" becomes true and "0" false. Without usable paging parameters the caller
              // gets page 1 with 20 entries.
              return success(model.list(account, request.textParam("symbol"), status == "1",
                                        quantPageParam(request, "page", 1), quantPageParam(request, "pageSize", 20)));
          });
    route("app-quant-api/quant/stopStrategy", true,
          [](QuantBots& model, const std::string& account, const Request& request) {
              const auto refusal = model.stop(account, request.textParam("strategyId"));
              if (refusal != QuantBots::Refusal::none) return quantRefused(refusal);
              return success(nullptr);
          });
    route("app-quant-api/quant/getOrderingGridList", true,
          [](QuantBots& model, const std::string& account, const Request& request) {
              auto grids = model.orderingGrids(account, request.textParam("strategyId"));
              // An empty optional means that the strategy was not found for this account; a list
              // with no entries still goes out as a success.
              if (!grids) return quantRefused(QuantBots::Refusal::unknownStrategy);
              return success(std::move(*grids));
          });
    route("app-quant-api/quant/getFinishGridList", true,
          [](QuantBots& model, const std::string& account, const Request& request) {
              // Paged like the strategy list, and refused like the pending grids when the optional
              // comes back empty.
              auto done = model.finishedGrids(account, request.textParam("strategyId"),
                                              quantPageParam(request, "page", 1),
                                              quantPageParam(request, "pageSize", 20));
              if (!done) return quantRefused(QuantBots::Refusal::unknownStrategy);
              return success(std::move(*done));
          });
}

}  // namespace ExchangeSim
