#pragma once

// Every endpoint the program may send, declared once: the client's builders
// take their paths from here, a test holds each builder to its row, and the
// local exchange refuses what no row allows. Standard library only, so the
// exchange compiles this file in without the rest of the kit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keelbase {

// Which address of the selected line a request goes to.
enum class ApiHost {
    App,          // the main API host (`appApihost`)
    Otc,          // the OTC API host (`otcApi`)
    Contract,     // the application's contract host (`contractApiV2`)
    RedPacket,    // the red-packet host (`redpackApi`)
    PayUrl,       // the payment address a red packet's creation reply names
    ContractSdk,  // the contract framework's API host (`base_host`)
    Line,         // the probed line itself
    Web,          // the exchange's web pages, loaded by the web page screen
};

enum class ApiMethod { Get, Post };

// How a value travels in the JSON body or query.
enum class ApiForm { Text, Number, Flag };

struct ApiParam {
    std::string key;
    bool required = true;
    ApiForm form = ApiForm::Text;
};

struct ApiRow {
    std::string set;   // the endpoint set, e.g. "AppAPIEndPoint"
    std::string name;  // the case
    ApiHost host = ApiHost::App;
    std::string path;  // exactly as appended, a leading "/" kept
    ApiMethod method = ApiMethod::Post;
    std::vector<ApiParam> params;  // besides "time" and "sign"
    bool needsLogin = true;
    // Rows each list of the reply keeps when the request asks for no page
    // size of its own; 0: as many as come.
    std::size_t maxRows = 0;
    // It moves money or places, cancels or changes an order, an advert, a
    // payment state or a loan: sent only through the money-action component,
    // which holds it while its outcome is unknown.
    bool moneyAction = false;
    // What a success reply must carry in "data" for the request to count as
    // answered, for the loads that refresh what a money action concerns: a
    // reply without it (no data, a list missing) is no answer. "data": any
    // data that is not null; else keys of its object, each not null, "key[]"
    // one holding a list. Empty: the reply is not checked.
    std::vector<std::string> answers;

    const ApiParam* param(std::string_view key) const;
    // False: declared for a feature still to come; nothing in the program
    // sends it yet. Read from the program's code when it is built
    // (scripts/api-callers), so it cannot drift from it; the exchange, which
    // compiles this table in alone, never asks.
    bool hasCaller() const;
};

// A key as it arrived, and its form.
struct ApiSentParam {
    std::string key;
    ApiForm form = ApiForm::Text;
};

class ApiTable {
public:
    static const std::vector<ApiRow>& rows();
    // The rows of one case, in table order; more than one when its path
    // depends on its values.
    static std::vector<const ApiRow*> rowsOf(std::string_view set, std::string_view name);
    // One of them, by its place among them; none when the table lacks it.
    // Builders ask for it on every request, so it is looked up, not scanned.
    static const ApiRow* row(std::string_view set, std::string_view name, std::size_t variant = 0);
    // The rows a request to that path of these hosts may be, whatever its
    // leading or doubled "/".
    static std::vector<const ApiRow*> rowsAt(const std::vector<ApiHost>& hosts, std::string_view path);
    static std::string normalisedPath(std::string_view path);
    // The `maxRows` of the rows whose path ends the address path given
    // (the hosts put their own folders before it); 0 for none.
    static std::size_t maxRowsAt(std::string_view urlPath);
    // The `answers` of the row whose path ends the address path given.
    static const std::vector<std::string>& answersAt(std::string_view urlPath);
    // Whether a row at the end of that address path is a money action.
    static bool isMoneyActionAt(std::string_view urlPath);
    // The money-action rows, in table order.
    static std::vector<const ApiRow*> moneyActionRows();

    // Keys the signing adds to every request; no row lists them.
    static bool isSigningKey(std::string_view key);

    // Why the table would refuse a request with these keys, or nothing when
    // it is one it allows. Of the rows sharing the path and method, a key
    // any of them lists may come, and a key all of them require must come.
    static std::optional<std::string> refusal(const std::vector<ApiHost>& hosts, std::string_view method,
                                              std::string_view path, const std::vector<ApiSentParam>& sent);
};

}  // namespace Keelbase
