/*
 * Builds the OTC chat screen's content: a message table with an order summary as its header, and
 * an input bar that follows the keyboard. The owner fills the row lists, type and detailEntity and
 * then calls reloadToBottom(); the table callbacks read those fields directly, so changes show
 * only after a reload. The type selects which of the two row lists is used, for the count, the
 * heights and the cells alike. Text and image taps leave through the input bar's blocks, and
 * nothing is sent from here.
 */
#include "tradehall/otc/OTCTalkDetailsView.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIResponder.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/OTCTalkTC.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::shared_ptr<platform::UILabel> talkLabel(const std::shared_ptr<platform::UIFont>& font,
                                             const std::shared_ptr<platform::UIColor>& color,
                                             platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

std::string talkCurrentUid() {
    // Without a user entity the result is empty, which cellForRowAtIndexPath treats as matching no
    // message.
    const auto user = UserInfoEntity::entity();
    return user ? user->uid : std::string();
}

}  // namespace

std::shared_ptr<OTCTalkInputView> OTCTalkInputView::create() {
    auto view = std::make_shared<OTCTalkInputView>();
    // build() is separate from construction because it calls shared_from_this(), which needs a
    // shared_ptr to own the object already.
    view->build();
    return view;
}

void OTCTalkInputView::build() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    backView = platform::UIView::create();
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    backView->layer()->setCornerRadius(4);
    backView->layer()->setBorderWidth(1);
    backView->layer()->setBorderColor(Keelbase::ThemeView::bg());
    sendBtn = platform::UIButton::create();
    const auto sendTitle = LanguageTools::getString("otc_action_sendmsg");
    sendBtn->setTitle(sendTitle, platform::UIControlStateNormal);
    sendBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    sendBtn->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
    textField = platform::UITextField::create();
    textField->setTextColor(Keelbase::ThemeLabel::colorLite());
    textField->setFont(platform::UIFont::systemFontOfSize(14));
    // The theme's placeholder grey: the platform's light grey does not read on the bar by day.
    Keelbase::setPlaceHolderAtt(*textField, LanguageTools::getString("common_tip_pleaseInputWord"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    imgBtn = platform::UIButton::create();
    imgBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("fiat_photo"), platform::UIControlStateNormal);
    // The views join the hierarchy before any constraint is made, because the constraints below
    // tie siblings to each other and to their superviews.
    addSubview(backView);
    addSubview(sendBtn);
    backView->addSubview(textField);
    backView->addSubview(imgBtn);
    // The button follows the length of the translated title: a title measuring 40 gives a width of
    // 50. The input box takes whatever the button leaves.
    const auto sendWidth =
        Keelbase::textSizeWithFont(sendTitle, Keelbase::ThemeFont::BodyRegular(), 1000, 0).width + 10;
    constraints::makeConstraints(sendBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-20);
        make.width().equalTo(sendWidth);
        make.height().equalTo(38);
        make.centerY().equalToSuperview();
    });
    // On a bar 375 wide with a 50-wide send button, the button spans 305 to 355 and this box spans
    // 10 to 285, so it is 275 wide.
    constraints::makeConstraints(backView, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.right().equalTo(constraints::of(sendBtn).left()).offset(-20);
        make.height().equalTo(38);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(imgBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-8);
        make.width().equalTo(22);
        make.height().equalTo(20);
        make.centerY().equalToSuperview();
    });
    // Positions here are relative to backView. In a box 275 wide the image button spans 245 to
    // 267, and the field runs from 10 to 225, ending 20 short of the button.
    constraints::makeConstraints(textField, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.right().equalTo(constraints::of(imgBtn).left()).offset(-20);
        make.height().equalTo(25);
        make.centerY().equalToSuperview();
    });
    // The buttons belong to this view, so a strong pointer in their handlers would form a cycle
    // and the view would never be freed.
    std::weak_ptr<OTCTalkInputView> weak = std::static_pointer_cast<OTCTalkInputView>(shared_from_this());
    sendBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickSendBtn();
        },
        platform::UIControlEventTouchUpInside);
    imgBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickImgBtn();
        },
        platform::UIControlEventTouchUpInside);
}

void OTCTalkInputView::clickSendBtn() {
    const auto text = textField->text();
    // Only a zero-length text is refused; one made of spaces is passed on.
    if (text.empty()) {
        EXAlert::showFail(LanguageTools::getString("common_tip_pleaseInputWord"), false, nullptr);
        return;
    }
    // The field is not cleared here, so the text stays in place after the block has run unless the
    // block's owner resets it.
    if (clickSendBtnBlock) clickSendBtnBlock(text);
}

void OTCTalkInputView::clickImgBtn() {
    if (clickImgBtnBlock) clickImgBtnBlock();
}

std::shared_ptr<OTCTalkPromptView> OTCTalkPromptView::create(OTCTalkType type) {
    auto view = std::make_shared<OTCTalkPromptView>();
    view->type = type;
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    view->seperatorLine = platform::UIView::create();
    view->seperatorLine->setBackgroundColor(Keelbase::ThemeView::seperator());
    view->moneyNameLabel = talkLabel(platform::UIFont::systemFontOfSize(12), Keelbase::ThemeLabel::colorDark(),
                                     platform::NSTextAlignment::center);
    view->moneyNameLabel->setText(LanguageTools::getString("otc_text_tradingPrice"));
    view->moneyVauleLabel =
        talkLabel(Keelbase::themeHNMediumFont(14), Keelbase::ThemeState::warning(), platform::NSTextAlignment::center);
    view->typeValueLabel = talkLabel(platform::UIFont::systemFontOfSize(14), Keelbase::ThemeLabel::colorLite(),
                                     platform::NSTextAlignment::right);
    // All four labels and lines are added first, since the constraints below refer to views whose
    // own constraints come later.
    for (const auto& sub : std::vector<std::shared_ptr<platform::UIView>>{view->seperatorLine, view->moneyNameLabel,
                                                                          view->moneyVauleLabel, view->typeValueLabel})
        view->addSubview(sub);
    constraints::makeConstraints(view->seperatorLine, [&](ConstraintMaker& make) {
        make.left().right().top().equalToSuperview();
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(view->moneyNameLabel, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview().offset(15);
        make.height().equalTo(12);
    });
    // The status is centred on the amount, not on the header. The name label spans 15 to 27 from
    // the top, the amount 32 to 48, so the status is centred at 40 and spans 30 to 50.
    constraints::makeConstraints(view->typeValueLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(view->moneyVauleLabel);
        make.height().equalTo(20);
    });
    Keelbase::holdTitleBesideValue(*view->moneyVauleLabel, *view->typeValueLabel);
    constraints::makeConstraints(view->moneyVauleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(view->moneyNameLabel).bottom()).offset(5);
        make.left().equalTo(view->moneyNameLabel);
        // The amount has no fixed width, only this limit, so a long one stops at the status label
        // instead of running under it.
        make.right().lessThanOrEqualTo(constraints::of(view->typeValueLabel).left());
        make.height().equalTo(16);
    });
    return view;
}

void OTCTalkPromptView::configPrompt(const EXOTCOrderDetailModel& order) {
    // The text is the formatted price, a space and the pay coin's name. The same paycoin is passed
    // to the formatter, so the precision and the name shown belong to one coin.
    moneyVauleLabel->setText(
        formatByCoinPrecision(order.paycoin, true, true, order.totalPrice, Keelbase::AmountSign::nonNegative) + " " +
        order.paycoin);
    typeValueLabel->setText(order.statusText());
}

std::shared_ptr<OTCTalkDetailsView> OTCTalkDetailsView::create() {
    auto view = std::make_shared<OTCTalkDetailsView>();
    view->build();
    return view;
}

OTCTalkDetailsView::~OTCTalkDetailsView() = default;

void OTCTalkDetailsView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = platform::UITableView::create({}, platform::UITableViewStyle::grouped);
    tableView->bounces = false;
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->setBackgroundColor(Keelbase::ThemeNav::bg());
    // This strong pointer lasts only for the duration of build(). The table and the observers get
    // weak ones, so neither keeps the view alive.
    auto self = std::static_pointer_cast<OTCTalkDetailsView>(shared_from_this());
    tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    // Each identifier is registered with the class that cellForRowAtIndexPath casts to. The casts
    // there are static and unchecked, so changing a class here means changing its cast too.
    tableView->registerCell(OTCMyTalkTC::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<OTCMyTalkTC>(id);
    });
    tableView->registerCell(OTCOtherTalkTC::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<OTCOtherTalkTC>(id);
    });
    talkInputView = OTCTalkInputView::create();
    addSubview(tableView);
    addSubview(talkInputView);
    // A height of 0 rests the bar on the bottom edge. The table's bottom is tied to the bar's top,
    // so raising the bar later shortens the table instead of covering its last rows.
    placeInputBar(0);
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(talkInputView).top());
    });
    std::weak_ptr<OTCTalkDetailsView> weak = self;
    auto& center = platform::NotificationCenter::defaultCenter();
    // The tokens are kept in members because the observers have to outlast build(). The end frame
    // gives the keyboard's final height, so the bar is placed once per notification.
    showToken_ = center.addObserver(
        platform::UIKeyboardWillShowNotification, nullptr, [weak](const platform::Notification& note) {
            auto s = weak.lock();
            const auto* frame = note.info<platform::CGRect>(platform::UIKeyboardFrameEndUserInfoKey);
            // Without an end frame the bar stays where it is.
            if (s && frame) s->placeInputBar(frame->size.height);
        });
    hideToken_ =
        center.addObserver(platform::UIKeyboardWillHideNotification, nullptr, [weak](const platform::Notification&) {
            if (auto s = weak.lock()) s->placeInputBar(0);
        });
}

// The screen already keeps the content above the safe area; the keyboard
// rises from the window's bottom, so the bar sits that far less the inset.
void OTCTalkDetailsView::placeInputBar(platform::CGFloat keyboard) {
    // A keyboard of 336 with an inset of 34 raises the bar by 302. A keyboard lower than the inset
    // gives a negative raise, which the maximum below turns into 0, so the bar never drops under
    // the bottom edge.
    const auto raise = keyboard > 0 ? keyboard - EXAppUIDefines::bottomSafeAreaInset() : 0;
    // Remaking replaces the bar's earlier constraints. Adding new ones at each keyboard change
    // would leave several bottom offsets in conflict.
    constraints::remakeConstraints(talkInputView, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(OTCTalkInputView::kHeight);
        make.bottom().equalToSuperview().offset(-std::max<platform::CGFloat>(raise, 0));
    });
}

void OTCTalkDetailsView::reloadToBottom() {
    // The reload comes first, so that the table knows the new rows before it is asked to scroll to
    // the last of them.
    tableView->reloadData();
    scrollToBottom();
}

void OTCTalkDetailsView::scrollToBottom() {
    // A reply can land before the screen's first layout; the scroll needs the table's height.
    layoutIfNeeded();
    // The count comes from the same method the table uses, so it follows the current type. Five
    // rows scroll to index 4; with none the index would be -1, hence the check.
    const auto rows = numberOfRowsInSection(*tableView, 0);
    if (rows > 0 && tableView->bounds().size.height > 0)
        tableView->scrollToRowAtIndexPath({0, rows - 1}, platform::UITableViewScrollPosition::bottom, true);
}

int OTCTalkDetailsView::numberOfRowsInSection(platform::UITableView&, int) {
    // Only the service type reads the service list; any other value falls to tableViewRowDatas.
    // The height and cell methods must choose the same list, or the count and the contents would
    // disagree.
    return static_cast<int>(type == OTCTalkType::service ? serviceTableViewRowDatas.size() : tableViewRowDatas.size());
}

std::optional<platform::CGFloat> OTCTalkDetailsView::heightForRowAtIndexPath(platform::UITableView&,
                                                                             const platform::NSIndexPath& indexPath) {
    // The index is checked against the list as it is now, since the lists can change between
    // reloads. A row past the end gets height 0 instead of reading out of range.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (type == OTCTalkType::service)
        return row < serviceTableViewRowDatas.size() ? serviceTableViewRowDatas[row].cellHeight : 0;
    return row < tableViewRowDatas.size() ? tableViewRowDatas[row].cellHeight : 0;
}

std::shared_ptr<platform::UIView> OTCTalkDetailsView::viewForHeaderInSection(platform::UITableView&, int) {
    // A new header is built at each request and filled from detailEntity as it stands then, so a
    // changed order status appears once the table asks again, as after a reload.
    auto header = OTCTalkPromptView::create(type);
    header->configPrompt(detailEntity);
    return header;
}

platform::UITableViewCellPtr OTCTalkDetailsView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (type == OTCTalkType::service && row < serviceTableViewRowDatas.size()) {
        const auto& entry = serviceTableViewRowDatas[row];
        // Service rows take their side from the entry itself: userType "2" goes to the user's own
        // cell, and every other value to the other side's cell. The signed-in uid plays no part.
        if (entry.userType == "2") {
            auto cell = std::static_pointer_cast<OTCMyTalkTC>(table.dequeueReusableCell(OTCMyTalkTC::kIdentifier));
            cell->configureServiceEntry(entry, detailEntity);
            return cell;
        }
        auto cell = std::static_pointer_cast<OTCOtherTalkTC>(table.dequeueReusableCell(OTCOtherTalkTC::kIdentifier));
        cell->configureServiceEntry(entry);
        return cell;
    }
    if (type == OTCTalkType::user && row < tableViewRowDatas.size()) {
        const auto& message = tableViewRowDatas[row];
        const auto uid = talkCurrentUid();
        // The check for an empty uid keeps a message with an empty sender from counting as the
        // user's own when nobody is signed in. The sender is tested before the receiver, so a
        // message with the same uid in both fields is shown as the user's own.
        if (!uid.empty() && message.from == uid) {
            auto cell = std::static_pointer_cast<OTCMyTalkTC>(table.dequeueReusableCell(OTCMyTalkTC::kIdentifier));
            cell->configure(message, detailEntity);
            return cell;
        }
        // Only messages addressed to the user reach the other side's cell. One between two other
        // uids matches neither test and falls through to the blank cell.
        if (!uid.empty() && message.to == uid) {
            auto cell =
                std::static_pointer_cast<OTCOtherTalkTC>(table.dequeueReusableCell(OTCOtherTalkTC::kIdentifier));
            cell->configure(message, detailEntity);
            return cell;
        }
    }
    // The table must get a cell for each row it asks about, so a row with no match or past the end
    // gets a plain one in the table's background colour. An unmatched message still takes up its
    // cellHeight, as the height method does not look at the sender.
    auto cell = platform::UITableViewCell::create();
    cell->selectionStyle = platform::UITableViewCellSelectionStyle::none;
    cell->contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    return cell;
}

}  // namespace Tradehall
