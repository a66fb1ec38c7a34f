#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextView.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSCardRows.hpp"
#include "swap/ui/EXSNibBaseView.hpp"
#include "swap/ui/EXSwapView.hpp"

namespace Swap {

struct EXContractOrderModel;

// The framework's standard alert: a title, a message and one or two buttons,
// from its interface file. A tap closes the alert at once and reports the
// button 0.4 s later: 0 for the main button, 1 for the secondary one.
// Create with `EXSNormalAlert::create()`, fill it, then show it through `EXAlert`.
class EXSNormalAlert : public EXSNibBaseView {
public:
    static std::shared_ptr<EXSNormalAlert> create(const platform::CGRect& frame = platform::CGRect{});
    using EXSNibBaseView::EXSNibBaseView;

    std::weak_ptr<platform::NSLayoutConstraint> msgBottomConstant;
    std::weak_ptr<platform::NSLayoutConstraint> msgtopConstant;
    std::shared_ptr<platform::UIView> titleView;
    std::shared_ptr<platform::UIView> messageView;
    std::shared_ptr<platform::UIView> btnView;
    std::weak_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::weak_ptr<platform::UITextView> msgLabel;
    std::shared_ptr<EXSButton> passiveBtn;
    std::shared_ptr<EXSButton> positiveBtn;
    std::weak_ptr<platform::UIView> marginView;
    // The title row's height: 36 with a title, 0 without.
    std::shared_ptr<platform::NSLayoutConstraint> btnHeight;
    std::function<void(int)> alertCallback;
    std::weak_ptr<platform::UIStackView> btnContainer;

    void configSigleAlert(const std::optional<std::string>& title, const std::string& message,
                          const std::string& sigleBtnTitle, std::optional<platform::CGFloat> lineHeight);
    void configAlert(const std::optional<std::string>& title, const std::string& message,
                     const std::string& passiveBtnTitle, const std::string& positiveBtnTitle);
    void positveAction(EXSButton& sender);
    void passtiveAction(EXSButton& sender);

    // Shows the order's forced-liquidation notice in the kit's alert card;
    // `detailType` is accepted for the callers' sake and not read.
    static void alertShow(const EXContractOrderModel& model, EXSwapMarketOrderType detailType);

    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void report(int index);
};

// A two-button alert built in code; nothing in the framework fills it.
class EXNormalNewAlert : public EXSwapView {
public:
    using EXSwapView::EXSwapView;

    std::function<void(int)> alertCallback;
    const std::shared_ptr<platform::UIStackView>& container();
    const std::shared_ptr<platform::UIView>& titleContainer();
    const std::shared_ptr<platform::UIView>& contentContainer();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& contentLabel();
    const std::shared_ptr<platform::UIView>& bottomContainer();
    const std::shared_ptr<EXSButton>& cancelbtn();
    const std::shared_ptr<EXSButton>& surebtn();

    // Closes without reporting.
    void cancel();
    // Closes and reports 0 after 0.2 s.
    void sure();
    void layoutSubviews() override;

protected:
    void setupView() override;

private:
    EXSCardRows rows_;
    std::shared_ptr<EXSButton> cancelbtn_;
    std::shared_ptr<EXSButton> surebtn_;
};

}  // namespace Swap
