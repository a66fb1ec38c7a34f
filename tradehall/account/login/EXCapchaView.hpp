#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/WKWebView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The slide captcha's result, as the page posts it.
struct EXAliCaptchaModel {
    std::string token;
    std::string sig;
    std::string scene = "other";
    std::string sessionId;
    bool operator==(const EXAliCaptchaModel&) const = default;
};

// The slide captcha panel: a title, a close button and the configured
// captcha page, whose "getSlideData" message carries the result.
class EXCapchaView : public platform::UIView, public platform::WKScriptMessageHandler {
public:
    static constexpr platform::CGFloat kHeight = 140;
    static constexpr const char* kMessageName = "getSlideData";

    static std::shared_ptr<EXCapchaView> create();
    EXCapchaView();

    std::function<void(const EXAliCaptchaModel&)> onAliCallback;
    std::function<void()> onAliCancel;
    const std::shared_ptr<platform::WKWebView>& webView() const { return webView_; }
    const std::shared_ptr<platform::UILabel> title = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> closeBtn = platform::UIButton::create();
    // The page loaded, none when the configured address may not be loaded.
    const std::optional<std::string>& pageAddress() const { return pageAddress_; }

    void closeBtnAction();
    void userContentControllerDidReceiveScriptMessage(platform::WKUserContentController& controller,
                                                      const platform::WKScriptMessage& message) override;
    void layoutSubviews() override;
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, kHeight}; }

    // An https page, or any page of the local simulator on loopback.
    static bool mayLoad(const std::string& address);
    // The result from a message body: only the four expected text keys count.
    static std::optional<EXAliCaptchaModel> modelFromBody(const platform::Value& body);

private:
    void setUp();
    bool fromCaptchaPage(const platform::WKScriptMessage& message) const;

    std::shared_ptr<platform::WKWebView> webView_;
    std::optional<std::string> pageAddress_;
};

}  // namespace Tradehall
