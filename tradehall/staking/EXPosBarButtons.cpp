#include "tradehall/staking/EXPosBarButtons.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

void layoutStakingBarButtons(NavCustomView& bar, const std::shared_ptr<platform::UIButton>& mail,
                             const std::shared_ptr<platform::UIButton>& records, bool showMail) {
    const auto& back = bar.popBtn();
    mail->setHidden(!showMail);
    constraints::remakeConstraints(mail, [&](ConstraintMaker& make) {
        make.right().equalTo(bar.backView()).offset(-15);
        make.centerY().equalTo(back);
        make.width().height().equalTo(24);
    });
    constraints::remakeConstraints(records, [&](ConstraintMaker& make) {
        if (showMail) {
            make.right().equalTo(constraints::of(mail).left()).offset(-20);
        } else {
            make.right().equalTo(bar.backView()).offset(-20);
        }
        make.centerY().equalTo(back);
        make.height().equalTo(30);
    });
}

}  // namespace Tradehall
