#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/net/NetworkError.hpp"
#include "platform/ui/UIKey.hpp"

namespace platform {

class UIImage;
struct URLRequest;
struct WKHTTPCookie;
struct WKNavigationAction;
struct WKNavigationResponse;
struct WKScriptMessage;
struct WKScriptCall;
struct WKWebsiteDataRecord;
enum class WKNavigationActionPolicy;
enum class WKNavigationResponsePolicy;

// What a page may do once its navigation is allowed. Its scripts run only
// when allowed; without them the page posts nothing and calls nothing. A
// frame inside the page runs scripts only when some navigation to its
// origin was allowed them: the frame of any other origin runs none.
struct WKWebpagePreferences {
    bool allowsContentJavaScript = true;
};

// The page as the engine shows it now.
struct WKPageState {
    std::string url;
    std::string title;
    double progress = 0;
    bool loading = false;
    bool canGoBack = false;

    bool operator==(const WKPageState&) const = default;
};

// One picture of the page, at the engine's scale; `blank` when every pixel
// is the same colour (nothing of the page drawn yet).
struct WKPageFrame {
    std::shared_ptr<UIImage> image;
    bool blank = true;
};

// What an engine tells the web view whose page it draws. Always called on
// the main queue; each `decide` is answered once, on the main queue too.
class WKPageEngineClient {
public:
    virtual ~WKPageEngineClient() = default;
    using ActionDecision = std::function<void(WKNavigationActionPolicy, WKWebpagePreferences)>;
    using ResponseDecision = std::function<void(WKNavigationResponsePolicy)>;
    using Reply = std::function<void(const Value& result, bool complete)>;

    virtual void engineDecidePolicyForAction(const WKNavigationAction& action, ActionDecision decide) = 0;
    virtual void engineDecidePolicyForResponse(const WKNavigationResponse& response, ResponseDecision decide) = 0;
    // The page asked for a new window; the engine opens none itself.
    virtual void engineAskedForWindow(const WKNavigationAction& action) = 0;
    // The main frame's load started, finished or failed.
    virtual void engineDidStart() = 0;
    virtual void engineDidFinish() = 0;
    virtual void engineDidFail(const NetworkError& error) = 0;
    virtual void engineStateChanged(const WKPageState& state) = 0;
    // From the main frame's scripts only.
    virtual void engineReceivedMessage(const WKScriptMessage& message) = 0;
    virtual void engineReceivedCall(const WKScriptCall& call, Reply reply) = 0;
    virtual void engineDrew(const WKPageFrame& frame) = 0;
};

// The engine drawing one web view's page. Called on the main queue; it
// answers through its client.
class WKPageEngine {
public:
    virtual ~WKPageEngine() = default;

    // A load the program asked for and its delegate allowed, in the main frame.
    virtual void load(const URLRequest& request, WKWebpagePreferences preferences) = 0;
    virtual void loadHTML(const std::string& html, const std::string& baseURL, WKWebpagePreferences preferences) = 0;
    // Asked about through the client like the page's own navigations.
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual void goBack() = 0;
    virtual void evaluate(const std::string& script,
                          std::function<void(const Value& result, const std::optional<std::string>& error)> done) = 0;

    // The size of the view in points.
    virtual void resize(CGSize size) = 0;
    // A finger, `id` telling fingers apart.
    enum class TouchPhase { down, motion, up };
    virtual void touch(TouchPhase phase, CGPoint point, int id) = 0;
    virtual void typeText(const std::string& text) = 0;
    virtual void pressKey(const UIKey& key) = 0;
    virtual void setFocused(bool focused) = 0;
};

// The cookies and website data one data store keeps in the engine. Called
// on the main queue; completions run there.
class WKStoreEngine {
public:
    virtual ~WKStoreEngine() = default;
    virtual void setCookie(const WKHTTPCookie& cookie, std::function<void()> done) = 0;
    virtual void deleteCookie(const WKHTTPCookie& cookie, std::function<void()> done) = 0;
    // The hosts holding data of these kinds.
    virtual void fetchRecords(const std::set<std::string>& types,
                              std::function<void(std::vector<WKWebsiteDataRecord>)> done) = 0;
    virtual void removeData(const std::set<std::string>& types, const std::vector<std::string>& hosts,
                            std::function<void()> done) = 0;
};

// Which engine web views and data stores of this application context get:
// the system's (the web engine library) unless a test installs another.
class WKPageEngines {
public:
    using MakePage = std::function<std::unique_ptr<WKPageEngine>(WKPageEngineClient& client,
                                                                 const std::shared_ptr<WKStoreEngine>& store)>;
    using MakeStore = std::function<std::shared_ptr<WKStoreEngine>(bool persistent)>;

    // For the rest of the context; stores and views made before keep theirs.
    static void install(MakePage makePage, MakeStore makeStore);
    static std::unique_ptr<WKPageEngine> makePage(WKPageEngineClient& client,
                                                  const std::shared_ptr<WKStoreEngine>& store);
    static std::shared_ptr<WKStoreEngine> makeStore(bool persistent);

    // The system's engine.
    static std::unique_ptr<WKPageEngine> makeSystemPage(WKPageEngineClient& client,
                                                        const std::shared_ptr<WKStoreEngine>& store);
    static std::shared_ptr<WKStoreEngine> makeSystemStore(bool persistent);

    MakePage makePage_;
    MakeStore makeStore_;
};

}  // namespace platform
