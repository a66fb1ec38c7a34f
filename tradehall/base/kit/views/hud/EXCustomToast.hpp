#pragma once

#include <memory>
#include <string>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"

namespace Tradehall {

// A centred box with a message over the whole window, gone by itself after
// `duration` seconds or at once when the application enters the background.
class EXCustomToast : public EXCustomBaseView {
public:
    // Shows the text over everything and returns at once.
    static std::shared_ptr<EXCustomToast> show(const std::string& text);

    explicit EXCustomToast(const platform::CGRect& frame = platform::CGRect{}) : EXCustomBaseView(frame) {}

    double duration = 3;
    const std::shared_ptr<platform::UILabel>& content();
    const std::shared_ptr<platform::UILabel>& bottomSpace();
    const std::shared_ptr<platform::UIStackView>& container();

    void applicationDidEnterBackground();
    void layoutSubviews() override;

    static constexpr const char* didEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";

protected:
    void setSubViews() override;

private:
    std::shared_ptr<platform::UILabel> content_;
    std::shared_ptr<platform::UILabel> bottomSpace_;
    std::shared_ptr<platform::UIStackView> container_;
    platform::ObserverToken backgroundObserver_;
};

}  // namespace Tradehall
