#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/WKWebView.hpp"

namespace testsupport {

// A page engine for tests of a screen's own rules, behind the web view's
// engine interface: it loads pages over HTTP with its own cookie jar (what
// the program set, and what replies set), takes their <title>, keeps their
// history, and draws nothing. The page itself does only what the test makes
// it do: post a message, call the bridge, follow a link, load a frame or
// ask for a window, each as the given frame of the page. Everything reaches
// the web view on the main queue, as the system's engine reports.
class FakePage final : public platform::WKPageEngine {
public:
    FakePage(platform::WKPageEngineClient& client, std::shared_ptr<platform::WKStoreEngine> store);
    ~FakePage() override;

    // The fake of a web view that runs on one, or none.
    static FakePage* of(platform::WKWebView& view);

    // --- What the page does ---
    // The main frame of the page shown, or an inner frame of another address.
    platform::WKFrameInfo mainFrame() const;
    void post(const std::string& name, platform::Value body, const platform::WKFrameInfo& frame);
    void post(const std::string& name, platform::Value body) { post(name, std::move(body), mainFrame()); }
    // A call of the native object; each answer is kept in `replies`.
    void call(const std::string& method, platform::Value argument, const platform::WKFrameInfo& frame);
    // A link followed in a frame; in the main frame it replaces the page.
    void follow(const std::string& url, const platform::WKFrameInfo& frame);
    void follow(const std::string& url) { follow(url, mainFrame()); }
    void openWindow(const std::string& url);
    // An inner frame loaded into the page.
    void loadFrame(const std::string& url);

    struct Reply {
        std::string method;
        platform::Value result;
        bool complete = false;
    };
    const std::vector<Reply>& replies() const { return replies_; }
    const std::vector<platform::WKFrameInfo>& frames() const { return frames_; }
    const std::string& source() const { return source_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    bool scriptsAllowed() const { return scriptsAllowed_; }
    // Answers the scripts the program runs in the page (null without it).
    using ScriptHook = std::function<platform::Value(const std::string& script)>;
    void setScriptHook(ScriptHook hook) { hook_ = std::move(hook); }

    // The page's title: the text of the first <title>, entities decoded and
    // spaces collapsed.
    static std::string titleOf(const std::string& html);

    // --- The engine ---
    void load(const platform::URLRequest& request, platform::WKWebpagePreferences preferences) override;
    void loadHTML(const std::string& html, const std::string& baseURL,
                  platform::WKWebpagePreferences preferences) override;
    void stop() override;
    void reload() override;
    void goBack() override;
    void evaluate(const std::string& script,
                  std::function<void(const platform::Value&, const std::optional<std::string>&)> done) override;
    void resize(platform::CGSize) override {}
    void touch(TouchPhase, platform::CGPoint, int) override {}
    void typeText(const std::string&) override {}
    void pressKey(const platform::UIKey&) override {}
    void setFocused(bool) override {}

private:
    struct State;
    void ask(const platform::WKNavigationAction& action, std::function<void(platform::WKWebpagePreferences)> allowed);
    void fetch(const platform::URLRequest& request, std::optional<std::size_t> historyTarget);
    void arrived(const platform::HTTPResult& result, const platform::URLRequest& request,
                 std::optional<std::size_t> historyTarget);
    void report();

    platform::WKPageEngineClient& client_;
    std::shared_ptr<platform::WKStoreEngine> store_;
    std::shared_ptr<State> state_;
    std::string source_;
    std::vector<platform::WKFrameInfo> frames_;
    std::vector<Reply> replies_;
    std::vector<std::string> scripts_;
    ScriptHook hook_;
    bool scriptsAllowed_ = true;
};

// Makes every web view and data store of the current test run on fakes.
void useFakePages();

}  // namespace testsupport
