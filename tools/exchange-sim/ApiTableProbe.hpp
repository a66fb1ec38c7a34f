#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

class Exchange;

// Asks the exchange for an endpoint of the API table as the demo account
// does, with the values its screens send: the sweeps over the whole table in
// tests and benchmarks read each row's reply through it. In process, on the
// calling thread; a step that ends the session logs in again.
class ApiTableProbe {
public:
    explicit ApiTableProbe(Exchange& exchange);

    // Pages, probes and payment addresses answer no envelope.
    static bool answersAnEnvelope(const Keelbase::ApiRow& row);
    // The row's required parameters as the probe sends them (no signature).
    static boost::json::object params(const Keelbase::ApiRow& row);
    // The reply envelope; null when the reply is no JSON.
    boost::json::value ask(const Keelbase::ApiRow& row);

    const std::string& token() const { return token_; }
    // The language each request asks for, as the program names it ("zh_CN"); none by default.
    void setLanguage(std::string language) { language_ = std::move(language); }

private:
    boost::json::value send(const Keelbase::ApiRow& row, const boost::json::object& params);
    void logIn();

    Exchange& exchange_;
    std::string token_;
    std::string language_;
};

// An object of at least two objects with the same keys: rows by key, as a
// balance keeps its coins.
bool rowsByKey(const boost::json::object& object);
// Whether a value holds a list anywhere: an array, or rows by key.
bool carriesList(const boost::json::value& value);
// Makes lists of `data` `to` rows long, each with copies of its last row (a
// bare row for an empty one): the arrays reached through objects, and the
// rows by key when `byKey`; the first `lists` of them, or all for 0. Answers
// how many it made longer.
std::size_t growLists(boost::json::value& data, bool byKey, std::size_t to, std::size_t lists = 0);

}  // namespace ExchangeSim
