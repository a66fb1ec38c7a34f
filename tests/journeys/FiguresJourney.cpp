#include "tests/journeys/FiguresJourney.hpp"

#include <boost/json.hpp>

#include "platform/ui/UINavigationController.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/screens/NavController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace json = boost::json;

void FiguresJourney::rewriteData(const std::string& path, std::function<void(json::value& data)> edit) {
    auto& server = exchange().server();
    auto original = server.endpoint(path);
    ASSERT_TRUE(original) << path;
    server.registerEndpoint(path, [original, edit](const ExchangeSim::Request& request) {
        auto reply = original(request);
        boost::system::error_code ec;
        auto body = json::parse(reply.body, ec);
        if (ec || !body.is_object() || !body.as_object().contains("data")) return reply;
        edit(body.as_object()["data"]);
        reply.body = json::serialize(body);
        return reply;
    });
}

void FiguresJourney::logInFromTheAssetsTab() {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
}

void FiguresJourney::check(const std::string& where, double seconds) {
    settle(seconds);
    expectSoundFigures(where);
}

void FiguresJourney::closeHints() {
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    settle(0.5);
}

void FiguresJourney::backToTabs() {
    auto delegate = app->delegate();
    for (int i = 0;
         i < 6 && delegate && delegate->navController && delegate->navController->viewControllers().size() > 1; ++i) {
        back();
        settle(1);
    }
}

}  // namespace journey
