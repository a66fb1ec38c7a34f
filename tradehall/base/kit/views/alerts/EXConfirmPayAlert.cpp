#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::shared_ptr<platform::UILabel> label(const Keelbase::ThemeColor& color, double size) {
    auto l = std::make_shared<platform::UILabel>(platform::CGRect{});
    l->setTextColor(color);
    l->setFont(Keelbase::ThemeFont::getFont(size, platform::UIFontWeight::regular));
    return l;
}

std::shared_ptr<platform::UIView> itemLayout(NibBaseView& owner) {
    auto& item = static_cast<EXConfirmPayItemView&>(owner);
    auto content = platform::UIView::create(platform::CGRect{});
    item.titleLabel = label(Keelbase::ThemeLabel::colorMedium(), 14);
    item.valueLabel = label(Keelbase::ThemeLabel::colorLite(), 14);
    item.valueLabel->setTextAlignment(platform::NSTextAlignment::right);
    Keelbase::holdTitleBesideValue(*item.titleLabel, *item.valueLabel);
    content->addSubview(item.titleLabel);
    content->addSubview(item.valueLabel);
    constraints::makeConstraints(item.titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(content);
        make.top().bottom().equalTo(content);
    });
    constraints::makeConstraints(item.valueLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(content);
        make.centerY().equalTo(content);
        make.left().greaterThanOrEqualTo(constraints::of(item.titleLabel).right()).offset(8);
    });
    constraints::makeConstraints(content, [&](ConstraintMaker& make) { make.height().equalTo(28).priority(999); });
    return content;
}

std::shared_ptr<platform::UIView> alertLayout(NibBaseView& owner) {
    auto& alert = static_cast<EXConfirmPayAlert&>(owner);
    auto content = platform::UIView::create(platform::CGRect{});
    alert.titleLabel = label(Keelbase::ThemeLabel::colorLite(), 16);
    alert.titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    alert.messageLabel = label(Keelbase::ThemeLabel::colorMedium(), 14);
    alert.messageLabel->setNumberOfLines(0);
    alert.payStacks = std::make_shared<platform::UIStackView>(platform::CGRect{});
    alert.payStacks->setAxis(platform::UILayoutConstraintAxis::vertical);
    alert.payStacks->setDistribution(platform::UIStackViewDistribution::fillEqually);
    for (int i = 0; i < EXConfirmPayAlert::kRows; ++i)
        alert.payStacks->addArrangedSubview(EXConfirmPayItemView::create());
    alert.positiveBtn = EXButton::create();
    alert.positiveBtn->setTag(0);
    alert.passiveBtn = EXButton::create();
    alert.passiveBtn->setTag(1);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             alert.titleLabel, alert.messageLabel, alert.payStacks, alert.passiveBtn, alert.positiveBtn})
        content->addSubview(v);
    constraints::makeConstraints(alert.titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(24);
        make.left().equalTo(content).offset(20);
        make.right().equalTo(content).offset(-20);
    });
    constraints::makeConstraints(alert.messageLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(alert.titleLabel).bottom()).offset(12);
        make.left().right().equalTo(alert.titleLabel);
    });
    constraints::makeConstraints(alert.payStacks, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(alert.messageLabel).bottom()).offset(16);
        make.left().right().equalTo(alert.titleLabel);
        make.height().equalTo(28 * EXConfirmPayAlert::kRows);
    });
    constraints::makeConstraints(alert.passiveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(alert.payStacks).bottom()).offset(20);
        make.left().equalTo(content);
        make.height().equalTo(48);
        make.bottom().equalTo(content);
    });
    constraints::makeConstraints(alert.positiveBtn, [&](ConstraintMaker& make) {
        make.top().bottom().height().equalTo(alert.passiveBtn);
        make.left().equalTo(constraints::of(alert.passiveBtn).right());
        make.right().equalTo(content);
        make.width().equalTo(alert.passiveBtn);
    });
    std::weak_ptr<platform::UIView> weak = alert.shared_from_this();
    for (const auto& button : {alert.positiveBtn, alert.passiveBtn}) {
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = std::static_pointer_cast<EXConfirmPayAlert>(weak.lock()))
                    self->onBtnClicked(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    return content;
}

}  // namespace

EXConfirmPayAlertModel::EXConfirmPayAlertModel()
    : titleColor(Keelbase::ThemeLabel::colorMedium()), valueColor(Keelbase::ThemeLabel::colorLite()) {}

std::shared_ptr<EXConfirmPayItemView> EXConfirmPayItemView::create() {
    if (!NibBaseView::hasNib("EXConfirmPayItemView")) NibBaseView::registerNib("EXConfirmPayItemView", itemLayout);
    return NibBaseView::create<EXConfirmPayItemView>();
}

std::shared_ptr<EXConfirmPayAlert> EXConfirmPayAlert::create() {
    if (!NibBaseView::hasNib("EXConfirmPayAlert")) NibBaseView::registerNib("EXConfirmPayAlert", alertLayout);
    return NibBaseView::create<EXConfirmPayAlert>();
}

void EXConfirmPayAlert::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    positiveBtn->clearColors();
    passiveBtn->clearColors();
    positiveBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    passiveBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
}

void EXConfirmPayAlert::configure(const std::string& title, const std::string& message,
                                  const std::vector<EXConfirmPayAlertModel>& rows, const std::string& passiveTitle,
                                  const std::string& positiveTitle) {
    titleLabel->setText(title);
    messageLabel->setText(message);
    positiveBtn->setTitle(positiveTitle, platform::UIControlStateNormal);
    passiveBtn->setTitle(passiveTitle, platform::UIControlStateNormal);
    const auto& views = payStacks->arrangedSubviews();
    for (std::size_t i = 0; i < views.size() && i < rows.size(); ++i) {
        auto item = std::dynamic_pointer_cast<EXConfirmPayItemView>(views[i]);
        if (!item) continue;
        item->titleLabel->setText(rows[i].title);
        item->valueLabel->setText(rows[i].value);
        item->valueLabel->setTextColor(rows[i].valueColor);
        item->titleLabel->setTextColor(rows[i].titleColor);
    }
}

void EXConfirmPayAlert::onBtnClicked(platform::UIButton& sender) {
    Keelbase::KeelbaseAlert::dismiss();
    if (alertCallback) alertCallback(sender.tag());
}

}  // namespace Tradehall
