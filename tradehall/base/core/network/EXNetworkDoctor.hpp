#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Seam.hpp"
#include "tradehall/base/core/network/EXNetworkCorrector.hpp"

namespace Tradehall {

// The build's default domain and test domain (settings of the deployment).
std::string defaultDomain();
std::string testDomain();

// Moves an address onto another line: a domain, or an IPv4 address whose
// ports stand for the host labels.
std::string rewriteUrlDomain(std::string_view newDomain, std::string_view url);

// The IPv4 test of the lines (dots escaped, so "1-2-3-4" is no address).
bool isIPv4Line(std::string_view text);

// The host holder: every server address, the candidate lines and the selected
// ones. One shared instance, used on the main thread.
class EXNetworkDoctor {
public:
    static std::shared_ptr<EXNetworkDoctor> shared();
    static std::shared_ptr<EXNetworkDoctor> create();

    std::string appApihost;
    std::string otcApi;
    std::string redpackApi;
    std::string wsKline;
    std::string wsTalk;
    std::string contractApiV2;
    std::string wsContractV2;

    std::optional<std::vector<std::string>> hosts;
    std::optional<std::vector<std::string>> wshosts;
    std::string currentHost;
    std::string currentWs;

    static constexpr const char* assetName = "updateV3.json";
    static constexpr const char* regexStr = "00\\d{5}";
    static constexpr const char* downloadCer = "ioscer.cer";
    bool useDownload = false;
    // Told (true) after an API line change, besides the host below: the home
    // page reloads its configuration when it has no ranking lists yet.
    std::function<void(bool)> onListenerHostStatus;
    // The automatic line corrector; nothing creates one yet.
    std::shared_ptr<EXNetworkCorrector> netWorkCorrector;

    // host label -> port of an IPv4 line.
    static const std::map<std::string, std::string>& labelPortTable();

    // Whether the address is one of the exchange's: its host, as the
    // connection will use it, equals a listed line or ends in one at a dot.
    // Until the line list is loaded no host is.
    bool isOwnHost(std::string_view text) const;
    void applyDomain(std::string_view domain);
    void useTestEnvironment(std::string_view number);

    void selectApiLine(const std::string& line);
    void selectWsLine(const std::string& line);
    void reapplyApiLine();
    void reapplyWsLine();
    void saveLineState();
    // "update_<company>.json", or "" when no company is known: the server
    // configuration's company, else the Info property "appCompanyID".
    std::string customLineListFileName() const;

    EXNetworkDoctor();
};

// What the host holder tells the program about line changes and asks of its
// configuration. The program hands its implementation in at start-up.
class EXNetworkDoctorHost {
public:
    virtual ~EXNetworkDoctorHost() = default;
    // After an API line change, with (true, the new line).
    virtual void onListenerHostStatus(bool changed, const std::string& line) = 0;
    // After a websocket line change: the market stream reconnects to `wsKline`.
    virtual void onWsLineChanged() = 0;
    // After either change: the contract framework re-points its stream.
    virtual void reloadContractSdkAfterLineChange() = 0;
    // The company of the applied server configuration, or "".
    virtual std::string configuredCompanyId() = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXNetworkDoctorHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXNetworkDoctorHost> install(std::shared_ptr<EXNetworkDoctorHost> host);
};

using ScopedEXNetworkDoctorHost = platform::ScopedSeam<EXNetworkDoctorHost>;

}  // namespace Tradehall
