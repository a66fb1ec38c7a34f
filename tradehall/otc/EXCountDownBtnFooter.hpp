#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishRelay.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/otc/OTCOrderInfoModel.hpp"

namespace Tradehall {

// The left button's countdown text: "59s ", "2'5''" or, past an hour,
// "1:02:05", then the auto-cancel text. Never below zero.
std::string otcCountDownText(std::int64_t seconds);

// The order detail's two-button footer with a one-second countdown shown on
// the left button; each end of a countdown is published.
class EXCountDownBtnFooter : public platform::UIView {
public:
    static std::shared_ptr<EXCountDownBtnFooter> create();

    std::shared_ptr<EXButton> leftBtn;
    std::shared_ptr<EXButton> rightBtn;
    rx::DisposeBag disBag;
    std::optional<rx::Disposable> disposable;
    rx::BehaviorRelay<bool> countDownStopped{false};
    rx::PublishRelay<std::int64_t> leftTime;
    std::function<void()> rightBtnCallback;
    std::function<void()> leftBtnCallback;
    std::int64_t countTime = 60;
    std::int64_t countDownSeconds = 60;

    void setTitles(const std::string& left, const std::string& right);
    void startCountDown();
    void stopCountDown();
    bool isCounting() const { return disposable.has_value() && !disposable->isDisposed(); }
    // The appeal's other party sees no left button.
    void setLeftRemoved(bool removed);
    void layoutSubviews() override;

private:
    void setup();
    bool leftRemoved_ = false;
};

// One row of the order detail: title, value and an optional action button.
class EXOTCOrderInfoCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXOTCOrderInfoCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> orderTitle;
    std::shared_ptr<platform::UILabel> orderValue;
    std::shared_ptr<platform::UIButton> actionBtn;
    std::function<void(int)> actionCallback;
    OTCOrderInfoModel cellModel;

    void configure(const OTCOrderInfoModel& model);
    void actionTapped();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The message under the order's rows.
class EXOTCOrderDetailMsgFooter : public platform::UIView {
public:
    static std::shared_ptr<EXOTCOrderDetailMsgFooter> create();
    std::shared_ptr<platform::UILabel> msgLabel;
    void layoutSubviews() override;
};

}  // namespace Tradehall
