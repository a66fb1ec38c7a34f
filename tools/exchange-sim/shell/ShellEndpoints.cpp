/*
 * Puts the Shell's state behind HTTP: client routes read it, and one control route changes it.
 * Handlers capture the Shell weakly and lock it per request. When it is gone, the client routes
 * answer a success with null data, or fall back to the fixed gesture pattern, while the control
 * route fails with 500.
 */
#include "exchange-sim/shell/ShellEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/shell/Shell.hpp"

namespace ExchangeSim {

namespace json = boost::json;

void ShellEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<Shell>& shell) {
    std::weak_ptr<Shell> weak = shell;
    api.add(server, "common/public_info_v5", [weak](const Request& r) {
        auto s = weak.lock();
        // The Host header is the address the client itself used, so the support page built from it
        // is one that client can reach.
        return s ? success(s->configuration("http://" + r.header("host"))) : success(nullptr);
    });
    api.add(server, "limit_ip_login", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        // The limit is reported as a failure with its own code; a poll without a limit gets a
        // success with null data.
        if (auto message = s->pollLimit()) return failure(std::string(Shell::kLimitCode), *message);
        return success(nullptr);
    });
    api.add(server, "common/getUpdateVersion", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        return success(json::object{{"updateVersion", s->updateVersion()}});
    });
    api.add(server, "common/gesturePwd", [weak](const Request& r) {
        auto s = weak.lock();
        const bool pass = s ? s->gestureAccepted(r.textParam("uid"), r.textParam("gesturePwd"))
                            : Shell::gesturePasses(r.textParam("uid"), r.textParam("gesturePwd"));
        // The result goes out as the number 1 or 0, and a wrong pattern is still a successful
        // reply.
        return success(json::object{{"isPass", pass ? 1 : 0}});
    });
    // The version check is a plain GET carrying only "time" in its address,
    // so it stays outside the signature check.
    server.registerEndpoint("common/getVersion", [weak](const Request&) {
        auto s = weak.lock();
        if (!s) return success(nullptr);
        // One copy serves the whole reply, so a setVersion arriving meanwhile cannot mix two
        // versions.
        const auto v = s->version();
        json::object data;
        // The stored texts go out as numbers: the default version gives build 5427 and force 0,
        // and its empty title, content and address are left out.
        try {
            if (!v.build.empty()) data["build"] = std::stoll(v.build);
            if (!v.force.empty()) data["force"] = std::stoll(v.force);
        } catch (const std::exception&) {
            // std::stoll throws on a text without a leading number or one out of range. The reply
            // then carries build as text and no force.
            data["build"] = v.build;
        }
        if (!v.title.empty()) data["title"] = v.title;
        if (!v.content.empty()) data["content"] = v.content;
        if (!v.downloadUrl.empty()) data["downloadUrl"] = v.downloadUrl;
        return success(std::move(data));
    });
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto s = weak.lock();
        if (!s) return failure("500", "server stopping", 500);
        const std::string action = r.textParam("action");
        if (action == "limit") {
            const std::string msg = r.textParam("msg");
            // Leaving the argument out is what brings in setLimited's default message; passing an
            // empty text would replace it.
            if (msg.empty()) {
                s->setLimited(r.textParam("on") == "1");
            } else {
                s->setLimited(r.textParam("on") == "1", msg);
            }
        } else if (action == "version") {
            // All five fields are replaced together, so a request has to repeat those it wants to
            // keep.
            s->setVersion(r.textParam("build"), r.textParam("force"), r.textParam("title"), r.textParam("content"),
                          r.textParam("downloadUrl"));
        } else if (action == "updateVersion") {
            s->setUpdateVersion(r.textParam("value"));
        } else if (action == "support") {
            s->setSupport(r.textParam("chat"), r.textParam("page"));
        } else {
            // An unknown action changes nothing.
            return failure("400", "unknown action", 400);
        }
        return success();
    });
}

}  // namespace ExchangeSim
