/*
 * Stands in for a web page engine in tests: it fetches addresses over the platform's HTTP client
 * and keeps the source, title, cookies, frames and history, but renders nothing and runs no
 * script. A navigation goes through fetch, arrived and the response policy before the page is
 * reported as finished; those that start inside the page are first put to the web view through
 * ask. Tests play the part of the page's content by calling methods such as post, call and follow.
 * Callbacks hold the shared State weakly and check that its page still exists, and a generation
 * number lets late ones recognise that another load has taken over.
 */
#include "tests/support/FakePages.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"

namespace testsupport {

using platform::DispatchQueue;
using platform::URLRequest;
using platform::Value;
using platform::WKFrameInfo;
using platform::WKNavigationAction;
using platform::WKNavigationActionPolicy;
using platform::WKNavigationType;

namespace {

// Works byte by byte and keeps the length, so offsets found in the lowered text also fit the
// original; titleOf depends on that. The unsigned char parameter matters because tolower is
// undefined for negative values.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
                                                                   {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
                                                                   {"&nbsp;", " "}};
    std::string out;
    // A single pass that never rereads its output, so "&amp;lt;" becomes "&lt;" and not "<". An
    // ampersand that starts none of the listed entities is copied as it is.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, plain] : entities) {
                const std::string_view e(entity);
                if (text.compare(i, e.size(), e) == 0) {
                    out += plain;
                    i += e.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// `reference` read against the page's address.
std::string resolved(const std::string& base, const std::string& reference) {
    const auto ref = platform::URL::parse(reference);
    if (ref && !ref->scheme().empty()) return reference;
    const auto from = platform::URL::parse(base);
    // Without a host in the base there is no origin to build on, so the reference comes back
    // unchanged.
    if (!from || !from->hasHost()) return reference;
    std::string origin = from->scheme() + "://" + from->encodedHost();
    if (from->port()) origin += ":" + std::to_string(*from->port());
    return origin + (reference.starts_with("/") ? reference : "/" + reference);
}

// The cookies the fake engine sends: what the program set and what replies set.
class FakeStore final : public platform::WKStoreEngine {
public:
    void setCookie(const platform::WKHTTPCookie& cookie, std::function<void()> done) override {
        jar.store(cookie);
        // Completion is queued rather than called here, so it does not run inside the caller's own
        // call.
        if (done) DispatchQueue::main().async(std::move(done));
    }
    void deleteCookie(const platform::WKHTTPCookie& cookie, std::function<void()> done) override {
        jar.deleteCookie(cookie);
        if (done) DispatchQueue::main().async(std::move(done));
    }
    void fetchRecords(const std::set<std::string>& types,
                      std::function<void(std::vector<platform::WKWebsiteDataRecord>)> done) override {
        std::vector<platform::WKWebsiteDataRecord> out;
        // One record per cookie, with no merging: a domain holding two cookies appears twice. If
        // cookies are not among the asked types the list is empty, but the callback still comes.
        if (types.contains(platform::WKWebsiteDataTypeCookies))
            for (const auto& cookie : jar.all()) out.push_back({cookie.domain, {platform::WKWebsiteDataTypeCookies}});
        DispatchQueue::main().async([done = std::move(done), out] { done(out); });
    }
    void removeData(const std::set<std::string>& types, const std::vector<std::string>& hosts,
                    std::function<void()> done) override {
        if (types.contains(platform::WKWebsiteDataTypeCookies)) {
            // The matches are copied out first, so nothing is deleted while the loop is still
            // walking the jar. A host matches only when it equals the cookie's domain exactly,
            // leading dot included.
            std::vector<platform::WKHTTPCookie> gone;
            for (const auto& cookie : jar.all())
                if (std::find(hosts.begin(), hosts.end(), cookie.domain) != hosts.end()) gone.push_back(cookie);
            for (const auto& cookie : gone) jar.deleteCookie(cookie);
        }
        if (done) DispatchQueue::main().async(std::move(done));
    }

    platform::WKHTTPCookieStore jar;
};

}  // namespace

// Lives apart from the page so that queued work can hold it weakly. A callback has to pass two
// checks: the state still locks, and its page pointer is not null.
struct FakePage::State {
    FakePage* page = nullptr;
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    // Set only while a main load is waiting for its reply; stop() takes null to mean there is
    // nothing to cancel.
    std::shared_ptr<platform::HTTPTask> task;
    std::vector<std::shared_ptr<platform::HTTPTask>> sideTasks;
    // Raised by fetch, loadHTML and a stop that cancels something. A callback that captured an
    // older number belongs to a load that has been replaced and does nothing.
    std::uint64_t generation = 0;
    platform::WKPageState shown;
    URLRequest request;
    std::vector<URLRequest> history;
    // Position of the shown page in the history; it means something only while the history is not
    // empty.
    std::size_t historyIndex = 0;
};

FakePage::FakePage(platform::WKPageEngineClient& client, std::shared_ptr<platform::WKStoreEngine> store)
    : client_(client), store_(std::move(store)), state_(std::make_shared<State>()) {
    state_->page = this;
}

FakePage::~FakePage() {
    // Cleared before the tasks are cancelled, so a result delivered by the cancelling finds no
    // page to call.
    state_->page = nullptr;
    if (state_->task) state_->task->cancel();
    for (auto& task : state_->sideTasks) task->cancel();
}

FakePage* FakePage::of(platform::WKWebView& view) {
    // Gives null when the view runs on some other engine.
    return dynamic_cast<FakePage*>(&view.pageEngine());
}

WKFrameInfo FakePage::mainFrame() const {
    return WKFrameInfo::make(state_->shown.url, true);
}

void FakePage::report() {
    client_.engineStateChanged(state_->shown);
}

// Asks the web view on the main queue, as the engine does; runs `allowed` when it allows.
void FakePage::ask(const WKNavigationAction& action, std::function<void(platform::WKWebpagePreferences)> allowed) {
    std::weak_ptr<State> weak = state_;
    DispatchQueue::main().async([weak, action, allowed = std::move(allowed)] {
        auto state = weak.lock();
        if (!state || !state->page) return;
        // A refusal ends here: nothing was changed beforehand, so there is nothing to undo. The
        // page is checked again once the decision comes, which may be much later; callers rely on
        // that check when their `allowed` closures capture a plain `this`.
        state->page->client_.engineDecidePolicyForAction(
            action, [weak, allowed](WKNavigationActionPolicy policy, platform::WKWebpagePreferences preferences) {
                auto state = weak.lock();
                if (state && state->page && policy == WKNavigationActionPolicy::allow) allowed(preferences);
            });
    });
}

// Does not go through ask, unlike the navigations that start in the page; the preferences arrive
// with the call.
void FakePage::load(const URLRequest& request, platform::WKWebpagePreferences preferences) {
    scriptsAllowed_ = preferences.allowsContentJavaScript;
    fetch(request, std::nullopt);
}

// `historyTarget` is the entry that the reply will replace, for reload and back; without one the
// reply becomes a new entry.
void FakePage::fetch(const URLRequest& request, std::optional<std::size_t> historyTarget) {
    // Comes before the new request is written into the state, so the cancelled failure is reported
    // while the state still describes the old load.
    if (state_->task) stop();
    for (auto& task : state_->sideTasks) task->cancel();
    state_->sideTasks.clear();
    state_->request = request;
    state_->shown.url = request.url;
    state_->shown.loading = true;
    state_->shown.progress = 0.1;
    report();
    platform::HTTPRequest http;
    http.url = request.url;
    http.timeout = request.timeoutInterval;
    // A cookie header on the request is dropped, however its name is capitalised, because the jar
    // is the one source of cookies here.
    for (const auto& [name, value] : request.headers)
        if (lowered(name) != "cookie") http.setHeader(name, value);
    const auto* jar = dynamic_cast<FakeStore*>(store_.get());
    if (const std::string cookies = jar ? jar->jar.cookieHeader(request.url) : std::string(); !cookies.empty())
        http.setHeader("Cookie", cookies);
    // Taken after stop(), which raises the number too; this load's callbacks have to compare
    // against the final value.
    const auto generation = ++state_->generation;
    std::weak_ptr<State> weak = state_;
    // Before sending, so that it precedes even a failure reported without going out.
    DispatchQueue::main().async([weak, generation] {
        auto state = weak.lock();
        if (state && state->page && state->generation == generation) state->page->client_.engineDidStart();
    });
    state_->task =
        state_->client->send(std::move(http), [weak, request, historyTarget](const platform::HTTPResult& result) {
            auto state = weak.lock();
            if (state && state->page) state->page->arrived(result, request, historyTarget);
        });
}

void FakePage::arrived(const platform::HTTPResult& result, const URLRequest& request,
                       std::optional<std::size_t> historyTarget) {
    // The request is over, so a load begun from one of the client calls below must not find it and
    // report it as cancelled.
    state_->task.reset();
    if (!result.ok()) {
        state_->shown.loading = false;
        report();
        client_.engineDidFail(result.error.value_or(platform::makeNetworkError(platform::NetworkErrorCode::Unknown)));
        return;
    }
    const auto& response = *result.response;
    const std::string address = response.url.empty() ? request.url : response.url;
    // Cookies are stored before the response policy is asked, so they stay even if the client then
    // refuses the page.
    if (auto* jar = dynamic_cast<FakeStore*>(store_.get()))
        for (auto& cookie : platform::cookiesFromResponseHeaders(response.headers, address)) jar->jar.store(cookie);
    std::weak_ptr<State> weak = state_;
    const auto generation = state_->generation;
    client_.engineDecidePolicyForResponse(
        {address, response.statusCode, true}, [weak, generation, address, request, historyTarget,
                                               body = response.body](platform::WKNavigationResponsePolicy policy) {
            auto state = weak.lock();
            // The decision may come after another load has begun; the older reply is then dropped
            // without a report.
            if (!state || !state->page || state->generation != generation) return;
            auto& page = *state->page;
            // A refused reply leaves history, source and frames as they were, though the shown
            // address stays the one that fetch set.
            if (policy == platform::WKNavigationResponsePolicy::cancel) {
                state->shown.loading = false;
                page.report();
                page.client_.engineDidFail(platform::makeNetworkError(platform::NetworkErrorCode::Cancelled));
                return;
            }
            if (historyTarget && *historyTarget < state->history.size()) {
                state->historyIndex = *historyTarget;
                state->history[state->historyIndex] = request;
            } else {
                // A new page cuts off everything ahead of the current one: at index 1 of A, B, C,
                // loading D leaves A, B, D with the index at 2. Replacing an entry, as above,
                // keeps the later ones.
                if (!state->history.empty()) state->history.resize(state->historyIndex + 1);
                state->history.push_back(request);
                state->historyIndex = state->history.size() - 1;
            }
            page.source_ = body;
            page.frames_.clear();
            state->shown.url = address;
            state->shown.title = titleOf(body);
            state->shown.loading = false;
            state->shown.progress = 1;
            state->shown.canGoBack = state->historyIndex > 0;
            // The new state goes out before the finish call, so a client that reads the address or
            // title on finishing sees this page's.
            page.report();
            page.client_.engineDidFinish();
        });
}

void FakePage::loadHTML(const std::string& html, const std::string& baseURL,
                        platform::WKWebpagePreferences preferences) {
    stop();
    scriptsAllowed_ = preferences.allowsContentJavaScript;
    // Needed even after stop(), which does nothing without a running request: a reply still
    // waiting for its policy decision would otherwise overwrite this page.
    ++state_->generation;
    source_ = html;
    frames_.clear();
    // An empty request makes reload() return at once, as HTML given directly has no address to
    // fetch again. The history is not touched either.
    state_->request = {};
    state_->shown.url = baseURL;
    state_->shown.title = titleOf(html);
    state_->shown.loading = false;
    state_->shown.progress = 1;
    report();
    std::weak_ptr<State> weak = state_;
    const auto generation = state_->generation;
    DispatchQueue::main().async([weak, generation] {
        auto state = weak.lock();
        if (state && state->page && state->generation == generation) state->page->client_.engineDidFinish();
    });
}

void FakePage::stop() {
    if (!state_->task) return;
    // Raised before the cancel, so that a start notice still in the queue for this load is not
    // delivered.
    ++state_->generation;
    state_->task->cancel();
    // The task is gone before the client hears of the failure; a client that calls stop() again
    // from there gets an immediate return, not a second failure.
    state_->task.reset();
    state_->shown.loading = false;
    report();
    client_.engineDidFail(platform::makeNetworkError(platform::NetworkErrorCode::Cancelled));
}

void FakePage::reload() {
    if (state_->request.url.empty()) return;
    const auto request = state_->request;
    WKNavigationAction action{request, WKNavigationType::reload, mainFrame(), mainFrame()};
    // Reloading aims at the current entry so that it adds none. With an empty history, as after a
    // failed first load, the index is out of range and arrived appends instead.
    const auto target = state_->historyIndex;
    ask(action, [this, request, target](platform::WKWebpagePreferences preferences) {
        scriptsAllowed_ = preferences.allowsContentJavaScript;
        fetch(request, target);
    });
}

void FakePage::goBack() {
    if (state_->historyIndex == 0 || state_->history.empty()) return;
    // The index itself moves only in arrived, once the reply is accepted; a refused or failed step
    // back leaves the position alone.
    const std::size_t target = state_->historyIndex - 1;
    const auto request = state_->history[target];
    WKNavigationAction action{request, WKNavigationType::backForward, mainFrame(), mainFrame()};
    ask(action, [this, request, target](platform::WKWebpagePreferences preferences) {
        scriptsAllowed_ = preferences.allowsContentJavaScript;
        fetch(request, target);
    });
}

void FakePage::evaluate(const std::string& script,
                        std::function<void(const Value&, const std::optional<std::string>&)> done) {
    scripts_.push_back(script);
    // The hook runs at once, inside this call, and only its result is delivered later. Without a
    // hook the result is a default Value, and the error passed on is empty in both cases.
    const Value result = hook_ ? hook_(script) : Value();
    if (done) DispatchQueue::main().async([done = std::move(done), result] { done(result, std::nullopt); });
}

void FakePage::post(const std::string& name, Value body, const WKFrameInfo& frame) {
    // Scripting is checked when the message is posted, not when it is delivered, so a message
    // already queued still arrives if a later load turns scripts off.
    if (!scriptsAllowed_) return;
    platform::WKScriptMessage message{name, std::move(body), frame.url, frame.isMainFrame};
    std::weak_ptr<State> weak = state_;
    DispatchQueue::main().async([weak, message] {
        auto state = weak.lock();
        if (state && state->page) state->page->client_.engineReceivedMessage(message);
    });
}

void FakePage::call(const std::string& method, Value argument, const WKFrameInfo& frame) {
    if (!scriptsAllowed_) return;
    platform::WKScriptCall call{method, std::move(argument), frame};
    std::weak_ptr<State> weak = state_;
    // Goes straight to the client, where post uses the queue. Each reply is appended with its
    // `complete` flag, so a call answered in several parts leaves several entries.
    client_.engineReceivedCall(call, [weak, method](const Value& result, bool complete) {
        auto state = weak.lock();
        if (state && state->page) state->page->replies_.push_back({method, result, complete});
    });
}

void FakePage::follow(const std::string& url, const WKFrameInfo& frame) {
    // Resolved against the frame holding the link, which may have another origin than the main
    // page.
    const std::string address = resolved(frame.url, url);
    WKNavigationAction action{URLRequest{address, {}}, WKNavigationType::linkActivated, frame, frame};
    if (frame.isMainFrame) {
        ask(action, [this, address](platform::WKWebpagePreferences preferences) {
            scriptsAllowed_ = preferences.allowsContentJavaScript;
            fetch(URLRequest{address, {}}, std::nullopt);
        });
    } else {
        // A link inside a frame is put to the web view twice: here as an activated link, then by
        // loadFrame as a navigation of type other.
        ask(action, [this, address](platform::WKWebpagePreferences) { loadFrame(address); });
    }
}

void FakePage::openWindow(const std::string& url) {
    const std::string address = resolved(state_->shown.url, url);
    // The missing target frame is what marks this as a request for a new window. The client
    // decides what to do with it; this page itself loads nothing.
    WKNavigationAction action{URLRequest{address, {}}, WKNavigationType::linkActivated, mainFrame(), std::nullopt};
    std::weak_ptr<State> weak = state_;
    DispatchQueue::main().async([weak, action] {
        auto state = weak.lock();
        if (state && state->page) state->page->client_.engineAskedForWindow(action);
    });
}

void FakePage::loadFrame(const std::string& url) {
    const std::string address = resolved(state_->shown.url, url);
    WKNavigationAction action{URLRequest{address, {}}, WKNavigationType::other, mainFrame(),
                              WKFrameInfo::make(address, false)};
    std::weak_ptr<State> weak = state_;
    // Ties the frame to the page that asked for it. If the main page changes before the frame's
    // reply arrives, the frame is not added to the new page's list.
    const auto generation = state_->generation;
    ask(action, [this, weak, address, generation](platform::WKWebpagePreferences) {
        platform::HTTPRequest http;
        http.url = address;
        const auto* jar = dynamic_cast<FakeStore*>(store_.get());
        if (const std::string cookies = jar ? jar->jar.cookieHeader(address) : std::string(); !cookies.empty())
            http.setHeader("Cookie", cookies);
        // Kept so that the next fetch or the destructor can cancel it.
        state_->sideTasks.push_back(
            state_->client->send(std::move(http), [weak, address, generation](const platform::HTTPResult& result) {
                auto state = weak.lock();
                // A frame that fails is just left out, with no failure reported to the client.
                // Those that succeed are listed in order of arrival, not of request.
                if (!state || !state->page || state->generation != generation || !result.ok()) return;
                state->page->frames_.push_back(WKFrameInfo::make(address, false));
            }));
    });
}

std::string FakePage::titleOf(const std::string& html) {
    const std::string lower = lowered(html);
    auto open = lower.find("<title");
    while (open != std::string::npos) {
        // Looks at the character after the six of "<title" to tell the tag from longer names:
        // "<titlebar>" has 'b' there, so the search goes on, while "<title>" and "<title lang=..."
        // are taken.
        const char next = open + 6 < lower.size() ? lower[open + 6] : '\0';
        if (next == '>' || std::isspace(static_cast<unsigned char>(next))) break;
        open = lower.find("<title", open + 6);
    }
    if (open == std::string::npos) return {};
    const auto start = lower.find('>', open);
    if (start == std::string::npos) return {};
    const auto end = lower.find("</title", start);
    if (end == std::string::npos) return {};
    // Found in the lowered copy, cut from the original, so the title keeps its capitals. Entities
    // are decoded before the spaces are collapsed, so that "&nbsp;" counts as a space too.
    std::string text = decodeEntities(html.substr(start + 1, end - start - 1));
    std::string collapsed;
    bool space = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is only remembered here and written once another visible character follows.
            // Leading and trailing ones therefore vanish: "  A \n B " gives "A B".
            space = !collapsed.empty();
            continue;
        }
        if (space) collapsed += ' ';
        space = false;
        collapsed += c;
    }
    return collapsed;
}

void useFakePages() {
    platform::WKPageEngines::install(
        [](platform::WKPageEngineClient& client, const std::shared_ptr<platform::WKStoreEngine>& store) {
            return std::make_unique<FakePage>(client, store);
        },
        [](bool) { return std::make_shared<FakeStore>(); });
}

}  // namespace testsupport
