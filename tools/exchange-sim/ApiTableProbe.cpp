/*
 * Sends requests for rows of the API table straight into the exchange's router, without a network,
 * and provides helpers that find and lengthen lists in the replies. ask() fills a row's required
 * parameters with sample values, and send() adds time and signature, routes the request and parses
 * the body. logIn() gets the session token that send() puts in each request; it runs at
 * construction and again when a reply says the session has ended. The list helpers are free
 * functions that work on any JSON value.
 */
#include "exchange-sim/ApiTableProbe.hpp"

#include <ctime>
#include <functional>
#include <map>
#include <utility>
#include <variant>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

constexpr const char* kDemo = "demo@trovane.example";
constexpr const char* kDemoPassword = "Demo2026pass";

// What a key is sent as: the values the screens send, so that the exchange
// answers with what it holds rather than a refusal.
const std::map<std::string, std::string, std::less<>> kTexts = {
    {"symbol", "btcusdt"},    {"coinSymbol", "USDT"}, {"coin", "USDT"},  {"payCoin", "CNY"},
    {"fiat", "USD"},          {"side", "BUY"},        {"adType", "buy"}, {"relationType", "BLACKLIST"},
    {"terminalType", "2"},    {"status", "1"},        {"page", "1"},     {"pageNum", "1"},
    {"pageSize", "20"},       {"pagesize", "20"},     {"limit", "20"},   {"configType", ""},
    {"contractId", "1"},      {"type", "1"},          {"uid", "1"},      {"baseSymbol", "CNY"},
    {"transactionType", "1"},
};
// Where one endpoint needs another value than the rest.
const std::map<std::pair<std::string, std::string>, std::string> kRowTexts = {
    {{"riskBalanceList", "symbol"}, "USDT"},
    {{"otcSearch", "symbol"}, "USDT"},
    {{"getAllBank", "symbol"}, "USD"},
    {{"getCompanyBankInfo", "symbol"}, "USD"},
};

// The text comes from the row's own entry first, then the key's general one, then "1": "symbol" is
// "USDT" for riskBalanceList and "btcusdt" for a row with no entry of its own.
json::value sampleOf(const Keelbase::ApiRow& row, const Keelbase::ApiParam& param) {
    if (param.form == Keelbase::ApiForm::Flag) return false;
    std::string text = "1";
    if (auto own = kRowTexts.find({row.name, param.key}); own != kRowTexts.end()) {
        text = own->second;
    } else if (auto known = kTexts.find(param.key); known != kTexts.end()) {
        text = known->second;
    }
    // An empty text becomes 0 because std::stoll throws on one. It also throws on a text that does
    // not start with a number, so a key sent as a Number needs a numeric entry in the tables.
    if (param.form == Keelbase::ApiForm::Number) return std::stoll(text.empty() ? "0" : text);
    return json::value(text);
}

// "10002" is the code ApiEndpoints::check() gives for an expired login. It is compared as a
// string, so a numeric 10002 does not match, and a null or non-object reply counts as no ended
// session.
bool sessionEnded(const json::value& reply) {
    const auto* envelope = reply.if_object();
    const auto* code = envelope ? envelope->if_contains("code") : nullptr;
    return code && *code == "10002";
}

}  // namespace

ApiTableProbe::ApiTableProbe(Exchange& exchange) : exchange_(exchange) {
    logIn();
}

bool ApiTableProbe::answersAnEnvelope(const Keelbase::ApiRow& row) {
    return row.host != Keelbase::ApiHost::Web && row.host != Keelbase::ApiHost::Line &&
           row.host != Keelbase::ApiHost::PayUrl;
}

json::object ApiTableProbe::params(const Keelbase::ApiRow& row) {
    json::object params;
    for (const auto& param : row.params)
        if (param.required) params[param.key] = sampleOf(row, param);
    return params;
}

json::value ApiTableProbe::ask(const Keelbase::ApiRow& row) {
    auto sent = params(row);
    // A web login's code is good once, as the computer's login page shows it: each ask opens one.
    if (sent.contains("qrcodeId")) sent["qrcodeId"] = exchange_.accounts().openQrLogin();
    auto reply = send(row, sent);
    // An action or a step may end the session; the rest are asked afresh.
    if (!sessionEnded(reply)) return reply;
    logIn();
    // The second reply is returned whatever it says, so a row that ends the session each time
    // cannot make this loop.
    return send(row, sent);
}

json::value ApiTableProbe::send(const Keelbase::ApiRow& row, const json::object& params) {
    // Works on a copy, so the caller's parameters stay unsigned and a second send gets a fresh
    // time and signature.
    json::object signedParams = params;
    // Set before the signature, which covers it, and sent as text because the parameter check
    // refuses a numeric time.
    signedParams["time"] = std::to_string(std::time(nullptr));
    signedParams["sign"] = row.host == Keelbase::ApiHost::ContractSdk ? ContractApi::expectedSign(signedParams)
                                                                      : ApiEndpoints::expectedSign(signedParams);
    Request request;
    request.method = row.method == Keelbase::ApiMethod::Get ? "GET" : "POST";
    request.path = "/" + Keelbase::ApiTable::normalisedPath(row.path);
    request.headers = {{"exchange-token", token_}, {"Content-Type", "application/json"}};
    if (!language_.empty()) request.headers.emplace_back("exchange-language", language_);
    if (row.method == Keelbase::ApiMethod::Get) {
        // Strings go in bare and other values as JSON text, so a flag reads key=false; serialising
        // a string would put quotes around it.
        for (const auto& [key, value] : signedParams) {
            request.query += (request.query.empty() ? "" : "&") + std::string(key) + "=" +
                             (value.is_string() ? std::string(value.as_string()) : json::serialize(value));
        }
    } else {
        request.body = json::serialize(signedParams);
    }
    std::error_code error;
    auto reply = json::parse(exchange_.server().router().route(request).body, error);
    // A body that does not parse gives null, which sessionEnded() does not take for an ended
    // session, so ask() hands it on without logging in.
    return error ? json::value() : reply;
}

// A login that stops at either step leaves token_ as it was. The code is read from the accounts
// model with lastCode() after sendStepCode() has run, so the order of the calls matters.
void ApiTableProbe::logIn() {
    auto& accounts = exchange_.accounts().model();
    auto step = accounts.startLogin(kDemo, "", kDemoPassword, {});
    const auto* started = std::get_if<Accounts::Step>(&step);
    if (!started) return;
    // The first step's token becomes the session once the mailed code confirms it.
    (void)accounts.sendStepCode(started->token, "", kDemo, false, true);
    if (!std::holds_alternative<Accounts::Session>(
            accounts.confirmLogin(started->token, "3", accounts.lastCode(kDemo))))
        return;
    token_ = started->token;
    exchange_.contractApi().setValidToken(token_);
}

bool rowsByKey(const json::object& object) {
    // One object alone could be a plain nested record, so at least two are needed before members
    // count as rows.
    if (object.size() < 2) return false;
    const json::object* first = object.begin()->value().if_object();
    if (!first || first->empty()) return false;
    for (const auto& member : object) {
        const auto* row = member.value().if_object();
        // Equal size together with every field of the first row being present means equal key
        // sets; the order of the fields does not matter.
        if (!row || row->size() != first->size()) return false;
        for (const auto& field : *first)
            if (!row->contains(field.key())) return false;
    }
    return true;
}

bool carriesList(const json::value& value) {
    // An empty array counts as a list as well.
    if (value.is_array()) return true;
    const auto* object = value.if_object();
    if (!object) return false;
    if (rowsByKey(*object)) return true;
    for (const auto& member : *object)
        if (carriesList(member.value())) return true;
    return false;
}

namespace {

void grow(json::value& value, bool byKey, std::size_t to, std::size_t lists, std::size_t& grown) {
    // The count is shared by the whole recursion, so the limit holds across all branches; a limit
    // of 0 never stops it.
    if (lists && grown >= lists) return;
    if (auto* rows = value.if_array()) {
        // The row is copied before the array grows, since growing may move the elements and leave
        // a reference to the last one dangling.
        const json::value copy = rows->empty() ? json::value(json::object{{"id", "row"}}) : rows->back();
        rows->reserve(to);
        while (rows->size() < to) rows->push_back(copy);
        ++grown;
        return;
    }
    auto* object = value.if_object();
    if (!object) return;
    // Tested before going down into the members, so an object of rows is lengthened itself and
    // lists inside its rows are left alone.
    if (byKey && rowsByKey(*object)) {
        const json::value copy = object->begin()->value();
        object->reserve(to);
        // Names are numbered from the current size: an object of 3 rows taken to 5 gains "grown3"
        // and "grown4".
        for (std::size_t i = object->size(); i < to; ++i) object->emplace("grown" + std::to_string(i), copy);
        ++grown;
        return;
    }
    for (auto& member : *object) grow(member.value(), byKey, to, lists, grown);
}

}  // namespace

std::size_t growLists(json::value& data, bool byKey, std::size_t to, std::size_t lists) {
    std::size_t grown = 0;
    grow(data, byKey, to, lists, grown);
    return grown;
}

}  // namespace ExchangeSim
