#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// The verification-code input with a get-code link: a tap asks the owner to
// send a code and starts a count-down during which the link is disabled and
// shows the seconds left; then it offers to resend.
class EXCountField : public EXInputField {
public:
    static std::shared_ptr<EXCountField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXCountField(const platform::CGRect& frame = platform::CGRect{});
    ~EXCountField() override;

    std::function<void()> resendCallback;
    rx::DisposeBag disBag;
    rx::Disposable disposable;
    const rx::BehaviorRelay<bool> countDownStopped{true};
    const rx::PublishSubject<int> leftTime;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UIButton> tapAction;
    std::shared_ptr<Keelbase::FieldDistance> topMarginConsaint;
    static constexpr platform::CGFloat topMargin = 22;
    int seconds = 90;
    int countDownSeconds = 90;
    // Marks that a title is shown; owners set the top constraint themselves.
    bool enableTitleModel = false;

    // Starts a count-down of `seconds`, then asks the owner to send the code.
    void tapActionTap();
    // (Re)starts the one-second timer; the first tick comes a second later.
    void startTimer();
    void onCreate() override;

private:
    EXCountField(std::shared_ptr<platform::UILabel> time, const platform::CGRect& frame);
    void tick();
};

using EXCountFieldPtr = std::shared_ptr<EXCountField>;

}  // namespace Tradehall
