#include "tradehall/account/login/EXCodeInputVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

std::string rawValue(EXCodeInputType type) {
    switch (type) {
        case EXCodeInputType::gooleCode:
            return "1";
        case EXCodeInputType::phoneCode:
            return "2";
        case EXCodeInputType::emailCode:
            return "3";
    }
    return {};
}

std::optional<EXCodeInputType> codeInputTypeFromRaw(const std::string& raw) {
    if (raw == "1") return EXCodeInputType::gooleCode;
    if (raw == "2") return EXCodeInputType::phoneCode;
    if (raw == "3") return EXCodeInputType::emailCode;
    return std::nullopt;
}

namespace {

template <typename T>
rx::Single<T> codeStepRequest(const AppAPIEndPoint& endpoint) {
    return mapModel<T>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint));
}

}  // namespace

std::shared_ptr<EXCodeInputVc> EXCodeInputVc::create(std::optional<EXCodeInputType> inputType,
                                                     std::optional<EXAccountContext> accountContext,
                                                     PasswordStepMaker passwordStep) {
    return std::make_shared<EXCodeInputVc>(inputType, std::move(accountContext), std::move(passwordStep));
}

EXCodeInputVc::EXCodeInputVc(std::optional<EXCodeInputType> type, std::optional<EXAccountContext> context,
                             PasswordStepMaker passwordStep)
    : inputType(type), accountContext(std::move(context)), passwordStep_(std::move(passwordStep)) {}

EXCodeInputVc::~EXCodeInputVc() {
    if (timer_) timer_->invalidate();
}

void EXCodeInputVc::layOut() {
    bigTitleLabel_ = loginui::label(Keelbase::UIFontEx::bold(28), "bText1");
    smalltitleLabel_ = loginui::label(Keelbase::UIFontEx::regular(14), "bText2");
    codeGroupView_ = EXCodeGroupView::create();
    actionButton_ = platform::UIButton::create();
    auto actionRow = platform::UIView::create();
    actionRow->addSubview(actionButton_);
    constraints::makeConstraints(
        actionButton_, [&](constraints::ConstraintMaker& make) { make.left().top().bottom().equalTo(actionRow); });
    loginui::layDown(contentView(),
                     {{bigTitleLabel_, 40}, {smalltitleLabel_, 9}, {codeGroupView_, 60, 56}, {actionRow, 24, 20}});
}

void EXCodeInputVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    layOut();
    if (!accountContext) return;
    const auto& context = *accountContext;
    if (context.type == EXAccountContextType::regist) {
        if (context.signType == EXAccountSignUpType::phone) inputType = EXCodeInputType::phoneCode;
        if (context.signType == EXAccountSignUpType::mail) inputType = EXCodeInputType::emailCode;
    }
    if (!inputType) return;

    auto self = std::static_pointer_cast<EXCodeInputVc>(shared_from_this());
    switch (*inputType) {
        case EXCodeInputType::phoneCode: {
            requestCode();
            bigTitleLabel_->setText(Keelbase::localized("personal_tip_inputPhoneCode"));
            // Only the masked number is shown.
            const auto number = context.signType == EXAccountSignUpType::phone ? context.account : std::string();
            smalltitleLabel_->setText(Keelbase::localized("phone_didSendCode_to") + " " +
                                      Keelbase::desensitizedPhone(number));
            actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
            startCountDown();
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.resend(); });
            break;
        }
        case EXCodeInputType::emailCode: {
            requestCode();
            bigTitleLabel_->setText(Keelbase::localized("personal_tip_inputMailCode"));
            const auto mail = context.signType == EXAccountSignUpType::mail ? context.account : std::string();
            smalltitleLabel_->setText(Keelbase::localized("mail_didSendCode_to") + Keelbase::desensitizedMail(mail));
            actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
            startCountDown();
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.resend(); });
            break;
        }
        case EXCodeInputType::gooleCode:
            bigTitleLabel_->setText(Keelbase::localized("safety_text_googleAuth"));
            smalltitleLabel_->setText(Keelbase::localized("please_check_with_google_auth"));
            actionButton_->setTitle(Keelbase::localized("common_action_paste"), platform::UIControlStateNormal);
            loginui::onTap<EXCodeInputVc>(actionButton_, self, [](EXCodeInputVc& s) { s.paste(); });
            break;
    }
    // Text on the page: the link and the grey text shades, not the button faces' colours, which do not read on it.
    actionButton_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    actionButton_->setTitleColor(Keelbase::ThemeLabel::colorDark(), platform::UIControlStateDisabled);
    actionButton_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium));

    std::weak_ptr<EXCodeInputVc> weak = self;
    codeGroupView_->inputDone
        .subscribe([weak](const std::pair<bool, std::string>& done) {
            auto s = weak.lock();
            if (s && done.first) s->confirm(done.second);
        })
        .disposed(bag_);
}

void EXCodeInputVc::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Back from the password step: a fresh, open group.
    if (codeGroupView_ && codeGroupView_->inputDone.value().first) codeGroupView_->resetCode();
}

void EXCodeInputVc::viewDidAppear(bool animated) {
    NavCustomVC::viewDidAppear(animated);
    if (auto field = codeGroupView_ ? codeGroupView_->inputTextField.lock() : nullptr) field->becomeFirstResponder();
}

void EXCodeInputVc::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    if (auto field = codeGroupView_ ? codeGroupView_->inputTextField.lock() : nullptr) field->resignFirstResponder();
}

void EXCodeInputVc::requestCode() {
    if (!accountContext || !inputType || !accountContext->type) return;
    const auto& c = *accountContext;
    const bool regist = c.type == EXAccountContextType::regist;
    if (c.type == EXAccountContextType::reset) return;
    std::optional<AppAPIEndPoint> endpoint;
    if (inputType == EXCodeInputType::phoneCode) {
        const auto mobile = c.signType == EXAccountSignUpType::phone ? c.account : std::string();
        endpoint = regist ? AppAPIEndPoint::registGetsmsValidCode(c.token, "1", c.countryCode, mobile)
                          : AppAPIEndPoint::getsmsValidCode(c.token, "25", "", "");
    } else if (inputType == EXCodeInputType::emailCode) {
        const auto mail = c.signType == EXAccountSignUpType::mail ? c.account : std::string();
        endpoint = regist ? AppAPIEndPoint::registGetemailVallidCode(mail, "1", c.token)
                          : AppAPIEndPoint::getemailVallidCode(mail, "4", c.token);
    }
    if (endpoint) bag_.insert(codeStepRequest<EXVoidModel>(*endpoint).subscribe([](const EXVoidModel&) {}));
}

void EXCodeInputVc::startCountDown() {
    if (timer_) timer_->invalidate();
    left_ = kCountDownSeconds;
    std::weak_ptr<EXCodeInputVc> weak = std::static_pointer_cast<EXCodeInputVc>(shared_from_this());
    timer_ = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer& timer) {
        auto s = weak.lock();
        if (!s) return timer.invalidate();
        --s->left_;
        if (s->left_ <= 0) timer.invalidate();
        s->showCountDown(std::max(s->left_, 0));
    });
}

void EXCodeInputVc::showCountDown(int left) {
    if (left > 0) {
        actionButton_->setEnabled(false);
        actionButton_->setTitle(
            Keelbase::joinedText(std::to_string(left) + "(s)", Keelbase::localized("login_action_resendCode")),
            platform::UIControlStateDisabled);
        return;
    }
    actionButton_->setEnabled(true);
    actionButton_->setTitle(Keelbase::localized("login_action_resendCode"), platform::UIControlStateNormal);
}

void EXCodeInputVc::resend() {
    requestCode();
    startCountDown();
}

void EXCodeInputVc::paste() {
    auto field = codeGroupView_->inputTextField.lock();
    if (!field) return;
    field->setText(platform::UIPasteboard::general().string().value_or(""));
    field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

void EXCodeInputVc::confirm(const std::string& code) {
    auto self = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
    std::weak_ptr<EXCodeInputVc> weak = std::static_pointer_cast<EXCodeInputVc>(self);
    const auto context = accountContext.value_or(EXAccountContext{});
    const auto failed = [weak](const rx::Error&) {
        if (auto s = weak.lock()) s->codeGroupView_->showError();
    };
    if (context.type == EXAccountContextType::regist) {
        withLoadingHud(codeStepRequest<EXRegistTwoEntity>(AppAPIEndPoint::registerTwo(context.account, code)), self)
            .subscribe(
                [weak](const EXRegistTwoEntity& reply) {
                    auto s = weak.lock();
                    if (!s || !s->accountContext) return;
                    s->accountContext->invitationCode_required = reply.invitationCode_required;
                    auto next = s->passwordStep_ ? s->passwordStep_(*s->accountContext) : nullptr;
                    if (auto nav = s->navigationController(); nav && next) nav->pushViewController(next, true);
                },
                failed)
            .disposed(bag_);
        return;
    }
    const auto checkType = inputType ? rawValue(*inputType) : std::string();
    withLoadingHud(
        codeStepRequest<EXLoginSuccessEntity>(AppAPIEndPoint::loginTwo(
            context.token, checkType, code, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt)),
        self)
        .subscribe(
            [weak, context](const EXLoginSuccessEntity& reply) {
                if (auto s = weak.lock()) s->confirmed(context, reply.quicktoken);
            },
            failed)
        .disposed(bag_);
}

void EXCodeInputVc::confirmed(const EXAccountContext& context, const std::string& quickToken) {
    if (!context.countryCode.empty())
        (void)XUserDefault::setObject(platform::Value(context.countryCode), "countryNumber");
    // The first step's token is the session; the confirmation's own is not used.
    completeLogin(context.token, quickToken, context.account);
}

}  // namespace Tradehall
