/*
 * Builds a card with up to two contact rows between a title and a cancel button. configure decides
 * which rows are hidden, and both intrinsicContentSize and layoutSubviews read that same flag, so
 * the card's height and the placing of its parts agree. A row knows nothing of phones or mail: it
 * passes a tap to whatever actionCallback configure has set.
 */
#include "tradehall/otc/EXContactAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kRowHeight = 44;
constexpr platform::CGFloat kTitleHeight = 56;
constexpr platform::CGFloat kCancelHeight = 50;

}  // namespace

// Fills in every color and font, so a caller sets only those that differ; the two strings start
// empty.
EXRowModel::EXRowModel()
    : titleColor(Keelbase::ThemeLabel::colorMedium()),
      titleFont(Keelbase::ThemeFont::BodyRegular()),
      actionColor(Keelbase::ThemeLabel::colorLite()),
      actionFont(Keelbase::ThemeFont::BodyRegular()) {}

// --- EXContactRowView ---

std::shared_ptr<EXContactRowView> EXContactRowView::create() {
    auto view = std::make_shared<EXContactRowView>();
    view->rowTitle = platform::UILabel::create();
    view->rowActionBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    view->rowActionBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    view->addSubview(view->rowTitle);
    view->addSubview(view->rowActionBtn);
    std::weak_ptr<EXContactRowView> weak = view;
    // The callback is looked up at the time of the tap, so configure can change it without adding
    // a target again. The check matters because calling an empty std::function throws.
    view->rowActionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (self && self->actionCallback) self->actionCallback();
        },
        platform::UIControlEventTouchUpInside);
    return view;
}

void EXContactRowView::configure(const EXRowModel& model) {
    rowTitle->setText(model.title);
    rowTitle->setFont(model.titleFont);
    rowTitle->setTextColor(model.titleColor);
    rowActionBtn->setTitle(model.action, platform::UIControlStateNormal);
    rowActionBtn->setTitleColor(model.actionColor, platform::UIControlStateNormal);
    rowActionBtn->titleLabel()->setFont(model.actionFont);
    // The split between title and button depends on the text and font just set, so the old frames
    // no longer fit.
    setNeedsLayout();
}

void EXContactRowView::layoutSubviews() {
    const auto size = bounds().size;
    // The title gets its natural width, measured with 1e6 as a practically unlimited width, but at
    // most half the row. In a row 300 wide with a title of 80, the button starts at 104 and is 180
    // wide, ending 16 short of the edge.
    const auto titleWidth = std::min(rowTitle->sizeThatFits({1e6, size.height}).width, size.width / 2);
    rowTitle->setFrame({16, 0, titleWidth, size.height});
    rowActionBtn->setFrame(
        {16 + titleWidth + 8, 0, std::max<platform::CGFloat>(0, size.width - 32 - titleWidth - 8), size.height});
}

// --- EXContactAlert ---

std::shared_ptr<EXContactAlert> EXContactAlert::create() {
    auto alert = std::make_shared<EXContactAlert>();
    // Kept out of the constructor because setUp calls shared_from_this, which works only once
    // make_shared has returned.
    alert->setUp();
    return alert;
}

void EXContactAlert::setUp() {
    const auto fill = Keelbase::UIColorEx().named("fill6");
    container_ = platform::UIView::create();
    // containerBg is a weak pointer to the same view; container_ and the view tree keep it alive.
    containerBg = container_;
    setBackgroundColor(fill);
    container_->setBackgroundColor(fill);
    layer()->setCornerRadius(8);
    titleLabel = platform::UILabel::create();
    titleLabel->setText(Keelbase::localized("common_text_contactTitle"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    contractPhone = EXContactRowView::create();
    contractEmail = EXContactRowView::create();
    contractPhone->setBackgroundColor(fill);
    contractEmail->setBackgroundColor(fill);
    cancelBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    cancelBtn->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    std::weak_ptr<EXContactAlert> weak = std::static_pointer_cast<EXContactAlert>(shared_from_this());
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancelAlert();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(container_);
    container_->addSubview(titleLabel);
    container_->addSubview(contractPhone);
    container_->addSubview(contractEmail);
    container_->addSubview(cancelBtn);
    // Neither row has been hidden yet, so this first height counts both; configure corrects it
    // later.
    setFrame({0, 0, 300, intrinsicContentSize().height});
}

std::optional<std::string> EXContactAlert::dialAddress(const std::string& phone) {
    std::string number;
    for (char c : phone) {
        // Only the plain space is skipped; a tab or a letter rejects the whole number instead of
        // being dropped. "+1 (555) 0100" becomes "+1(555)0100" before encoding.
        if (c == ' ') continue;
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == '(' || c == ')';
        // Anything else could turn the call into another address.
        if (!allowed) return std::nullopt;
        number += c;
    }
    // Reached with an empty string or one made of spaces alone.
    if (number.empty()) return std::nullopt;
    return "tel://" + platform::percentEncode(number);
}

void EXContactAlert::configure(const std::string& phone, const std::string& email) {
    contractPhone->setHidden(phone.empty());
    if (!phone.empty()) {
        EXRowModel model;
        model.title = Keelbase::localized("personal_text_phoneNumber");
        model.action = phone;
        model.actionColor = Keelbase::ThemeLabel::colorHighlight();
        model.actionFont = Keelbase::themeHNFont(14);
        // Worked out once and captured by value. A number that cannot be dialed is still
        // displayed, but a tap on it does nothing.
        const auto address = dialAddress(phone);
        contractPhone->actionCallback = [address] {
            if (address) platform::UIApplicationURLs::open(*address);
        };
        contractPhone->configure(model);
    }
    contractEmail->setHidden(email.empty());
    if (!email.empty()) {
        EXRowModel model;
        model.title = Keelbase::localized("register_text_mail");
        model.action = email;
        model.actionColor = Keelbase::ThemeLabel::colorLite();
        model.actionFont = Keelbase::themeHNFont(14);
        // The mail row only displays its value; with no callback, a tap is ignored.
        contractEmail->actionCallback = nullptr;
        contractEmail->configure(model);
    }
    // Has to follow both setHidden calls, since the height counts the visible rows. Origin and
    // width are left as they are.
    setFrame({frame().origin.x, frame().origin.y, frame().size.width, intrinsicContentSize().height});
    setNeedsLayout();
}

void EXContactAlert::cancelAlert() {
    Keelbase::KeelbaseAlert::dismiss();
}

// With both rows the height is 56 + 50 + 2 * 44 = 194, with one 150 and with none 106. The null
// checks cover a call made before setUp has created the rows.
platform::CGSize EXContactAlert::intrinsicContentSize() const {
    platform::CGFloat height = kTitleHeight + kCancelHeight;
    if (contractPhone && !contractPhone->isHidden()) height += kRowHeight;
    if (contractEmail && !contractEmail->isHidden()) height += kRowHeight;
    return {platform::UIViewNoIntrinsicMetric, height};
}

void EXContactAlert::layoutSubviews() {
    const auto size = bounds().size;
    container_->setFrame(bounds());
    titleLabel->setFrame({16, 0, size.width - 32, kTitleHeight});
    // y moves on only for visible rows, so no gap is left: with both, the rows sit at 56 and 100
    // and the cancel button at 144; with one, the row sits at 56 and the button at 100.
    platform::CGFloat y = kTitleHeight;
    for (const auto& row : {contractPhone, contractEmail}) {
        if (row->isHidden()) continue;
        row->setFrame({0, y, size.width, kRowHeight});
        y += kRowHeight;
    }
    cancelBtn->setFrame({0, y, size.width, kCancelHeight});
}

}  // namespace Tradehall
