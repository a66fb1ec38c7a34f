/*
 * Two fixed replies are served here: a small table of texts per language, and a valid but very
 * large one for testing a client's size limit. Both are built anew on each request and keep no
 * state.
 */
#include "exchange-sim/contract/ContractLanguageFile.hpp"

#include <boost/json/serialize.hpp>

#include "exchange-sim/core/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

// The tables are uneven on purpose of no rule: vi_VN has two keys, and cp_sim_count is a number
// among texts, so a reader must cope with absent keys and non-text values.
json::object ContractLanguageFile::contents() {
    return json::object{
        {"en_US", json::object{{"cp_extra_text28", "Got it"},
                               {"cp_overview_text56", "Cancel"},
                               {"cp_calculator_text16", "Confirm"},
                               {"cp_loadmore_loading", "Loading..."},
                               {"cp_sim_greeting", "Hello %1$s, you have %2$s orders"},
                               {"cp_sim_count", 3}}},
        {"zh_CN", json::object{{"cp_extra_text28", "知道了"},
                               {"cp_overview_text56", "取消"},
                               {"cp_calculator_text16", "确认"},
                               {"cp_loadmore_loading", "加载中..."}}},
        {"vi_VN", json::object{{"cp_extra_text28", "Đã hiểu"}, {"cp_overview_text56", "Hủy"}}},
    };
}

void ContractLanguageFile::install(Server& server) {
    server.registerEndpoint(std::string(kPath), [](const Request&) {
        Reply reply;
        reply.body = json::serialize(contents());
        return reply;
    });
    server.registerEndpoint(std::string(kOversizePath), [](const Request&) {
        Reply reply;
        // 9 MiB of spaces (9437184 bytes) follow the closing brace. JSON allows trailing
        // whitespace, so the body still parses and its size is the one unusual thing about it.
        std::string filler(9u * 1024u * 1024u, ' ');
        reply.body = "{\"en_US\":{\"cp_extra_text28\":\"Too big\"}}" + filler;
        return reply;
    });
}

}  // namespace ExchangeSim
