/*
 * Turns the help centre's replies into records and hands them to callbacks. A categories reply is
 * mapped to a generic list, from which `listOf` builds the sessions, each of which builds its own
 * articles. Malformed data is handled by level: a bad category entry voids the whole list, a bad
 * article entry merely empties its category. The help site's address takes a separate route
 * through the shared NetManager, without the ticket that guards the categories.
 */
#include "tradehall/profile/EXHelpVm.hpp"

#include "keelbase/foundation/UIDeviceEx.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

// --- records ---

void EXHelpEntity::setEntityWithDict(const platform::Value::Object& d) {
    // The lookups below are not handed `d`, so the base call has to come first.
    SuperEntity::setEntityWithDict(d);
    ID = dictContains("ID", "");
    fileName = dictContains("fileName", "");
    title = dictContains("title", "");
}

void EXHelpEntitySession::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    ID = dictContains("id", "");
    articleTypeName = dictContains("articleTypeName", "");
    // Cleared before the early returns, so a record filled a second time does not keep the
    // articles of its former dictionary.
    cmsArticleList.clear();
    const auto* list = d.find("cmsArticleList");
    const auto* entries = list ? list->array() : nullptr;
    if (!entries) return;
    std::vector<EXHelpEntity> articles;
    for (const auto& entry : *entries) {
        const auto* object = entry.object();
        if (!object) return;  // not a list of dictionaries: no articles
        EXHelpEntity article;
        article.setEntityWithDict(*object);
        articles.push_back(std::move(article));
    }
    // The articles are gathered aside and moved in once every entry has passed: two objects
    // followed by a number leave the list empty, not holding two.
    cmsArticleList = std::move(articles);
}

std::optional<std::vector<EXHelpEntitySession>> EXHelpEntitySession::listOf(const platform::Value::Array& list) {
    std::vector<EXHelpEntitySession> sessions;
    for (const auto& entry : list) {
        const auto* object = entry.object();
        if (!object) return std::nullopt;
        EXHelpEntitySession session;
        session.setEntityWithDict(*object);
        sessions.push_back(std::move(session));
    }
    // An empty reply list gives an empty vector, which callers can tell from the nullopt of a
    // malformed one.
    return sessions;
}

// --- EXHelpVm ---

void EXHelpVm::loadHelp(std::function<void(std::optional<std::vector<EXHelpEntitySession>>)> landed,
                        std::function<void()> failed) {
    // Taken before the request goes out. If a second load begins while the first is under way, the
    // first ticket is no longer current, and its reply or its error is dropped.
    const auto ticket = help_.begin();
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getHelp());
    mapModel<CommonAryModel>(reply)
        .subscribe(
            [ticket, landed](const CommonAryModel& model) {
                if (ticket.current() && landed) landed(EXHelpEntitySession::listOf(model.dictAry));
            },
            [ticket, failed](const rx::Error&) {
                if (ticket.current() && failed) failed();
            })
        .disposed(bag_);
}

void EXHelpVm::requestHelpSite(std::function<void(const std::string& site)> landed) {
    auto manager = NetManager::sharedInstance();
    manager->deviceID = Keelbase::UIDeviceEx::modelName();
    manager->request(
        EXNetworkDoctor::shared()->appApihost + "common/kv?key=h5_url", std::nullopt, std::nullopt, HTTPMethod::GET,
        false, 10.0,
        [landed](const platform::Value& reply) {
            const auto* data = reply.find("data");
            const auto* site = data ? data->find("h5_url") : nullptr;
            // A missing "data", a missing "h5_url" and a value that is no string all end silently,
            // as does a failed request; a caller must not wait on `landed`.
            if (!site || !site->string() || !landed) return;
            landed(*site->string());
        },
        [](NetRequestResultState, const std::optional<NetError>&) {});
}

}  // namespace Tradehall
