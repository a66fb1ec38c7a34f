/*
 * Builds the views and rows of the referral screens: a strip of equal buttons, a line of three
 * texts, and cells that wrap these or other layout views. The invitation cell lays out its link
 * and code rows at construction and adds its buttons with the first configure call. A tap goes
 * from the button's tag to the item's block, which opens a poster sheet or a popup filled from the
 * cell's delegate. Closures hold their view weakly, because the view owns the buttons that keep
 * them.
 */
#include "tradehall/rewards/referral/EXInvitationInfoTableViewCell.hpp"

#include <algorithm>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/buttons/EXCopyInfoView.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"
#include "tradehall/rewards/referral/EXInvitationPosterView.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kButtonGap = 9;

// Drops every ' ' wherever it stands, so " a b" becomes "ab"; tabs and line breaks stay.
std::string withoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// An address the image loader can fetch: a scheme and a host.
bool formsPictureAddress(const std::string& text) {
    // A text that doesn't parse gives no URL and fails at the first test. A relative path such as
    // "img/a.png" fails for want of a scheme.
    const auto url = platform::URL::parse(text);
    return url && !url->scheme().empty() && !url->host().empty();
}

}  // namespace

// --- EXHorizontalButtonListView ---

std::shared_ptr<EXHorizontalButtonListView> EXHorizontalButtonListView::create(
    std::optional<std::vector<EXButtonModel>> items, platform::UIFontPtr font) {
    auto view = std::make_shared<EXHorizontalButtonListView>();
    view->items = std::move(items);
    for (const auto& sub : view->subviews()) sub->removeFromSuperview();
    // Without a list the view stays empty, and layoutSubviews and clickButton both do nothing.
    if (!view->items) return view;
    std::weak_ptr<EXHorizontalButtonListView> weak = view;
    const auto highlight = Keelbase::ThemeBtn::highlight();
    for (std::size_t i = 0; i < view->items->size(); ++i) {
        const auto& item = (*view->items)[i];
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->layer()->setCornerRadius(4);
        if (item.highlight) {
            button->setBackgroundColor(highlight);
            // White on it is too faint, and so is the night's page text.
            button->setTitleColor(Keelbase::titleColorOn(highlight), platform::UIControlStateNormal);
        } else {
            button->layer()->setBorderWidth(0.5);
            button->layer()->setBorderColor(highlight);
            button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        }
        // The tag is the button's index in items, and clickButton uses it to find the block. items
        // must therefore keep its order once the buttons exist.
        button->setTag(static_cast<int>(i));
        // item.title is a key for the language table, not the text shown.
        button->setTitle(LanguageTools::getString(item.title), platform::UIControlStateNormal);
        button->titleLabel()->setFont(font);
        button->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickButton(static_cast<platform::UIButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
        view->buttons.push_back(button);
        view->addSubview(button);
    }
    return view;
}

// A negative tag turns into a huge index in the cast, so the one bound check rejects it as well.
// An item without a block ignores the tap.
void EXHorizontalButtonListView::clickButton(const platform::UIButton& button) {
    const auto index = static_cast<std::size_t>(button.tag());
    if (!items || index >= items->size()) return;
    if (const auto& block = (*items)[index].clickBlock) block();
}

void EXHorizontalButtonListView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Besides having nothing to place, an empty list would make the width below a division by
    // zero.
    if (buttons.empty()) return;
    const auto size = bounds().size;
    const auto n = static_cast<platform::CGFloat>(buttons.size());
    // The n - 1 gaps come off first and the rest is shared evenly. With 345 points and two buttons
    // each gets (345 - 9) / 2 = 168, and the second starts at 177. A view narrower than its gaps
    // gives width 0 instead of a negative one.
    const auto width = std::max<platform::CGFloat>(0, (size.width - kButtonGap * (n - 1)) / n);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setFrame({static_cast<platform::CGFloat>(i) * (width + kButtonGap), 0, width, size.height});
}

// --- Three labels ---

std::shared_ptr<EXhorizontalThreeLabelView> EXhorizontalThreeLabelView::create(bool userStyle) {
    auto view = std::make_shared<EXhorizontalThreeLabelView>();
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    // The cell passes true for its rows, and the list header passes false.
    const auto font = userStyle ? Keelbase::ThemeFont::BodyRegular() : Keelbase::ThemeFont::SecondaryRegular();
    const auto label = [&](platform::NSTextAlignment alignment) {
        auto l = platform::UILabel::create();
        l->setFont(font);
        l->setTextColor(Keelbase::ThemeLabel::colorMedium());
        l->setTextAlignment(alignment);
        view->addSubview(l);
        return l;
    };
    // The outer texts sit against the outer edges and the middle one is centred, which
    // layoutSubviews relies on when it widens the middle column on both sides alike.
    view->firstLabel = label(platform::NSTextAlignment::natural);
    view->secondLabel = label(platform::NSTextAlignment::center);
    view->thirdLabel = label(platform::NSTextAlignment::right);
    return view;
}

void EXhorizontalThreeLabelView::setData(const std::string& first, const std::string& second,
                                         const std::string& third) {
    firstLabel->setText(first);
    secondLabel->setText(second);
    thirdLabel->setText(third);
    // The column widths depend on the texts, so new texts need a new layout even when the size
    // stays the same.
    setNeedsLayout();
}

void EXhorizontalThreeLabelView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The 30 is the margin of 15 on each side; at a width of 375 each column gets 115.
    const auto column = std::max<platform::CGFloat>(0, (size.width - 30) / 3);
    // A middle text wider than its third takes the room both neighbours leave, evenly, so it stays centred.
    constexpr platform::CGFloat kGap = 8;
    // The room a neighbour can give up while keeping its own text and a gap of 8. It is negative
    // when the text already needs more than that.
    const auto spare = [&](const std::shared_ptr<platform::UILabel>& label) {
        return column - kGap - label->intrinsicContentSize().width;
    };
    // Half of what the middle text lacks, limited by the tighter neighbour. With columns of 115, a
    // middle text of 135 lacks 20, so extra is 10; neighbours of 80 and 95 could spare 27 and 12,
    // which allows it. The inner max keeps the upper limit at 0 or more, as clamp requires, and a
    // middle text that fits yields 0.
    const auto extra =
        std::clamp<platform::CGFloat>((secondLabel->intrinsicContentSize().width - column) / 2, 0,
                                      std::max<platform::CGFloat>(0, std::min(spare(firstLabel), spare(thirdLabel))));
    // In the same example the frames are 15 to 120, 120 to 255 and 255 to 360: they meet without
    // overlap and end 15 short of the 375.
    firstLabel->setFrame({15, 0, column - extra, size.height});
    secondLabel->setFrame({15 + column - extra, 0, column + 2 * extra, size.height});
    thirdLabel->setFrame({15 + 2 * column + extra, 0, column - extra, size.height});
}

EXhorizontalThreeLabelTableViewCell::EXhorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style,
                                                                         std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    mainView = EXhorizontalThreeLabelView::create(true);
    horLineView = platform::UIView::create();
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(mainView);
    contentView()->addSubview(horLineView);
}

// Frames are set by hand at each layout. The hairline covers the bottom half point of the text
// view and shows because it was added after it.
void EXhorizontalThreeLabelTableViewCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    mainView->setFrame({0, 0, size.width, size.height});
    horLineView->setFrame({0, size.height - 0.5, size.width, 0.5});
}

// The column view fills the row's height, so its height follows the row's. It is created without
// content here; whoever configures the cell fills infoView.
EXThreeColumnTableViewCell::EXThreeColumnTableViewCell(platform::UITableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    infoView = EXThreeColumnView::create();
    contentView()->addSubview(infoView);
    constraints::makeConstraints(infoView, [](constraints::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        // Offsets count towards the right, so an inset from the right edge is negative.
        make.right().equalToSuperview().offset(-15);
    });
}

// The container keeps a height of 38 and is centred, so a taller row adds space above and below it
// instead of stretching it.
EXTwoByTwoTableViewCell::EXTwoByTwoTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    container = EXTwoByTwoContainer::create();
    contentView()->addSubview(container);
    constraints::makeConstraints(container, [](constraints::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(38);
    });
}

// --- EXInvitationInfoTableViewCell ---

EXInvitationInfoTableViewCell::EXInvitationInfoTableViewCell(platform::UITableViewCellStyle style,
                                                             std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    build();
}

// Runs inside the constructor, where no shared_ptr owns the cell yet, so nothing here may call
// shared_from_this.
void EXInvitationInfoTableViewCell::build() {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(platform::UIColor::clearColor());
    contentView()->setBackgroundColor(platform::UIColor::clearColor());
    linkView = EXCopyInfoView::create();
    codeView = EXCopyInfoView::create();
    linkView->setBackgroundColor(platform::UIColor::clearColor());
    codeView->setBackgroundColor(platform::UIColor::clearColor());
    contentView()->addSubview(linkView);
    contentView()->addSubview(codeView);
    // Stacks a view 15 points below the one above it, or below the cell's top when there is none.
    // The view must already be in the content view, because the constraints refer to its
    // superview.
    const auto place = [](const std::shared_ptr<platform::UIView>& view, const std::shared_ptr<platform::UIView>& above,
                          platform::CGFloat height) {
        constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
            if (above)
                make.top().equalTo(constraints::of(above).bottom()).offset(15);
            else
                make.top().equalToSuperview().offset(15);
            make.height().equalTo(height);
        });
    };
    // The link row takes 15 to 40 and the code row 55 to 80. The buttons added by configure follow
    // at 95 to 139, so the height given to this row has to cover that.
    place(linkView, nullptr, 25);
    place(codeView, linkView, 25);
    // The captions stay whole and the values take the room left.
    for (const auto& row : {linkView, codeView}) {
        // The rows expose their labels as weak references, so each use locks them first and skips
        // a label that is gone.
        if (auto caption = row->leftLabel.lock())
            caption->setContentCompressionResistancePriority(platform::UILayoutPriorityRequired,
                                                             platform::UILayoutConstraintAxis::horizontal);
        if (auto value = row->copyLabel.lock())
            value->setContentCompressionResistancePriority(platform::UILayoutPriorityDefaultLow,
                                                           platform::UILayoutConstraintAxis::horizontal);
    }
    // The link is copied whole, so it shows whole: smaller, broken anywhere over two lines of its row.
    if (auto value = linkView->copyLabel.lock()) {
        value->setFont(Keelbase::ThemeFont::SecondaryRegular());
        value->setNumberOfLines(2);
        value->setLineBreakMode(platform::NSLineBreakMode::byCharWrapping);
    }
}

// The items appear from left to right in this order, the first filled and the second outlined. The
// call needs a cell owned by a shared_ptr. The blocks end up in buttonsView, which the cell owns,
// so a strong capture would keep the cell alive.
std::vector<EXButtonModel> EXInvitationInfoTableViewCell::buttonItems() {
    std::weak_ptr<EXInvitationInfoTableViewCell> weak =
        std::static_pointer_cast<EXInvitationInfoTableViewCell>(shared_from_this());
    return {{"generate_invitation_poster",
             [weak] {
                 if (auto self = weak.lock()) self->showPosterSheet();
             },
             true},
            {"face_to_face_invitation",
             [weak] {
                 if (auto self = weak.lock()) self->showFaceToFacePopup();
             },
             false}};
}

// May run again on a reused cell: the buttons are made once, while the captions and values are
// written each time. The captions are looked up again too, so they follow the language table at
// the time of the call.
void EXInvitationInfoTableViewCell::configure(const std::string& link, const std::string& code) {
    // The buttons need the cell's own weak reference, so they come with the first data.
    if (!buttonsView) {
        buttonsView = EXHorizontalButtonListView::create(buttonItems(), Keelbase::ThemeFont::HeadMedium());
        contentView()->addSubview(buttonsView);
        constraints::makeConstraints(buttonsView, [&](constraints::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
            make.top().equalTo(constraints::of(codeView).bottom()).offset(15);
            make.height().equalTo(44);
        });
    }
    if (auto l = linkView->leftLabel.lock()) l->setText(LanguageTools::getString("invitation_Link"));
    if (auto l = linkView->copyLabel.lock()) l->setText(link);
    if (auto l = codeView->leftLabel.lock()) l->setText(LanguageTools::getString("my_invitation_code"));
    if (auto l = codeView->copyLabel.lock()) l->setText(code);
}

// Without a delegate the tap does nothing. With one the sheet opens even when no address is given,
// and its cards then keep the images they were created with.
void EXInvitationInfoTableViewCell::showPosterSheet() {
    // The local strong reference keeps the delegate alive until the method ends.
    auto delegate = this->delegate.lock();
    if (!delegate) return;
    auto sheet = EXInvitationPosterView::create();
    const auto urls = delegate->posterImageUrls();
    // Position decides the card: entry 0 goes to the first, entry 1 to the second, and later
    // entries are ignored. A missing entry is skipped without moving the next one up, so a list of
    // nothing and one address fills the second card.
    for (std::size_t i = 0; i < urls.size() && i < 2; ++i) {
        if (!urls[i]) continue;
        auto& card = i == 0 ? sheet->firstPosterView : sheet->secondPosterView;
        Keelbase::loadRemoteImage(*card->posterImageView, *urls[i], card->posterImageView->image());
    }
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Opens a popup the size of the screen, provided there is a delegate. The configured picture is
// optional: without a configuration, or with an address that doesn't form a URL with scheme and
// host, the popup still opens with its own background.
void EXInvitationInfoTableViewCell::showFaceToFacePopup() {
    auto delegate = this->delegate.lock();
    if (!delegate) return;
    const auto screen = platform::UIScreen::mainScreen().bounds();
    auto popup = EXInvitationPopView::create({0, 0, screen.size.width, screen.size.height});
    if (const auto config = delegate->invitationConfig()) {
        // Spaces are removed before the check, so that the text tested is the same one that gets
        // loaded.
        const auto address = withoutSpaces(config->faceToFaceUrl);
        if (formsPictureAddress(address))
            Keelbase::loadRemoteImage(*popup->bgImgView, address, popup->bgImgView->image());
    }
    Keelbase::KeelbaseAlert::showCenterView(popup);
}

}  // namespace Tradehall
