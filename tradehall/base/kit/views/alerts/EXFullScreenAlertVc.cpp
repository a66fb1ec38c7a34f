/*
 * Builds a result page in code, fills it once from alertModel and closes it when a short countdown
 * ends. loadView creates the views that viewDidLoad then styles and fills, so alertModel has to be
 * set before the view loads; a later change to it is not shown. The countdown and the close button
 * both end in close(), which acts on the first call and ignores the rest. Both subscriptions hold
 * the page weakly and are kept in bag_, so they neither keep it alive nor outlast it.
 */
#include "tradehall/base/kit/views/alerts/EXFullScreenAlertVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/Observable.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string alertText(const std::string& key) {
    return Keelbase::localized(key);
}

}  // namespace

EXFullScreenAlertModel EXFullScreenAlertModel::failModelForAuth() {
    EXFullScreenAlertModel m;
    m.iconName = "personal_failure";
    m.alertTitle = alertText("common_text_verifyAuthFailTitle");
    m.alertMsg = alertText("common_text_verifyAuthFailMsg");
    return m;
}

// Leaves alertMsg empty, and viewDidLoad hides msgView for an empty message.
EXFullScreenAlertModel EXFullScreenAlertModel::successForAuth() {
    EXFullScreenAlertModel m;
    m.iconName = "personal_successfulhints";
    m.alertTitle = alertText("common_text_verifySuccessTitle");
    return m;
}

// The page's scene: close button top right, icon, title, message and the
// countdown line in a centred column.
void EXFullScreenAlertVc::loadView() {
    auto root = platform::UIView::create(platform::UIScreen::mainScreen().bounds());
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    closeBtn = std::make_shared<platform::UIButton>(platform::CGRect{});
    iconImg = std::make_shared<platform::UIImageView>(platform::CGRect{});
    iconImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    alertTitleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    alertTitleLabel->setTextAlignment(platform::NSTextAlignment::center);
    msgView = platform::UIView::create(platform::CGRect{});
    alertMsgLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    alertMsgLabel->setNumberOfLines(0);
    alertMsgLabel->setTextAlignment(platform::NSTextAlignment::center);
    autoTImerLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    autoTImerLabel->setTextAlignment(platform::NSTextAlignment::center);
    for (const auto& v :
         std::vector<std::shared_ptr<platform::UIView>>{closeBtn, iconImg, alertTitleLabel, msgView, autoTImerLabel})
        root->addSubview(v);
    // The label fills msgView, so the text gives msgView its height, and hiding msgView hides the
    // message with it.
    msgView->addSubview(alertMsgLabel);
    constraints::makeConstraints(closeBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(root).offset(54);
        make.right().equalTo(root).offset(-16);
        make.size().equalTo(platform::CGSize{24, 24});
    });
    constraints::makeConstraints(iconImg, [&](ConstraintMaker& make) {
        make.top().equalTo(root).offset(160);
        make.centerX().equalTo(root);
        make.size().equalTo(platform::CGSize{80, 80});
    });
    constraints::makeConstraints(alertTitleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(iconImg).bottom()).offset(24);
        make.left().equalTo(root).offset(24);
        make.right().equalTo(root).offset(-24);
    });
    constraints::makeConstraints(msgView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(alertTitleLabel).bottom()).offset(12);
        make.left().equalTo(root).offset(24);
        make.right().equalTo(root).offset(-24);
    });
    constraints::makeConstraints(alertMsgLabel, [&](ConstraintMaker& make) { make.edges().equalTo(msgView); });
    constraints::makeConstraints(autoTImerLabel, [&](ConstraintMaker& make) {
        // Hangs from msgView even when that is hidden. With an empty message msgView has no
        // height, so this line starts 12 + 24 = 36 points below the title.
        make.top().equalTo(constraints::of(msgView).bottom()).offset(24);
        make.centerX().equalTo(root);
    });
    setView(root);
}

void EXFullScreenAlertVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The first tick comes a second later, so the full count set by showRemaining(kCountdown)
    // below is what shows until then.
    startCountdown();

    alertTitleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    alertTitleLabel->setFont(Keelbase::ThemeFont::H3Bold());
    alertMsgLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    autoTImerLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    closeBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_shutdown_daytime", false),
                       platform::UIControlStateNormal);
    showRemaining(kCountdown);
    std::weak_ptr<EXFullScreenAlertVc> weak = std::static_pointer_cast<EXFullScreenAlertVc>(shared_from_this());
    // Throttling thins out quick taps; one that still comes through after the first finds closed_
    // set and has no effect.
    bag_.insert(rx::ui::tap(closeBtn).throttle(1.0, true).subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) self->close();
    }));

    iconImg->setImage(Keelbase::UIImageTheme::themeImageNamed(alertModel.iconName, false));
    alertTitleLabel->setText(alertModel.alertTitle);
    msgView->setHidden(alertModel.alertMsg.empty());
    alertMsgLabel->setText(alertModel.alertMsg);
}

void EXFullScreenAlertVc::showRemaining(int seconds) {
    autoTImerLabel->setText(
        Keelbase::formatWithArguments(alertText("common_text_verifyAuthTimerMsg"), {std::to_string(seconds)}));
}

void EXFullScreenAlertVc::startCountdown() {
    // Ends a countdown left from an earlier call, so that two never write to the same label.
    disposable.dispose();
    std::weak_ptr<EXFullScreenAlertVc> weak = std::static_pointer_cast<EXFullScreenAlertVc>(shared_from_this());
    // Ticks come one second apart from the start: 3 shows at load, then 2
    // and 1, and the third tick closes the page.
    disposable = rx::Observable<int>::interval(1.0).subscribe([weak](int n) {
        auto self = weak.lock();
        if (!self) return;
        // The interval counts n from 0: n = 0 gives 3 - 1 - 0 = 2, n = 1 gives 1, and n = 2 gives
        // 0, which closes the page.
        const int remaining = kCountdown - 1 - n;
        if (remaining <= 0) {
            self->close();
        } else {
            self->showRemaining(remaining);
        }
    });
    // The interval would tick on after the page is gone; the bag ends it with the page.
    disposable.disposed(bag_);
}

void EXFullScreenAlertVc::close() {
    if (closed_) return;
    // Set before dismissBlock runs, so a block that itself calls close() returns at once and the
    // block is not run twice.
    closed_ = true;
    if (dismissBlock) dismissBlock();
    // Stops the ticks still to come when the button closes the page early. On the last tick this
    // disposes the countdown from inside its own callback.
    disposable.dispose();
    dismissViewControllerAnimated(false);
}

}  // namespace Tradehall
