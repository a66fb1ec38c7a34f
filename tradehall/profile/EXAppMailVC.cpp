/*
 * Shows the user's messages in a table with a drop-down filter by message type. Rows arrive
 * through getData: it asks for the current type, replaces the view's rows, reloads the table and
 * has those messages marked as read. Confirming a filter sets the type and calls getData again,
 * while the filter's choices come from the type list of the last good reply. A row's height is
 * computed apart from the cell's layout but with the same numbers, so the two must change
 * together.
 */
#include "tradehall/profile/EXAppMailVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// Makes a label with no line limit. The cell and heightFor both build their title and content
// labels here, so that the measured text wraps like the drawn text.
std::shared_ptr<platform::UILabel> lines(const platform::UIFontPtr& font) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

// --- EXAppMailTC ---

EXAppMailTC::EXAppMailTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    pointLabel = platform::UILabel::create();
    pointLabel->setBackgroundColor(Keelbase::ThemeView::highlight());
    // Half of the 6 point side set in layoutSubviews, which is the radius of a full circle.
    pointLabel->layer()->setCornerRadius(3);
    pointLabel->setHidden(true);
    titleLabel = lines(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    timeLabel = platform::UILabel::create();
    timeLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    timeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contentLabel = lines(Keelbase::ThemeFont::BodyRegular());
    contentLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (const auto& v :
         {std::static_pointer_cast<platform::UIView>(pointLabel),
          std::static_pointer_cast<platform::UIView>(titleLabel), std::static_pointer_cast<platform::UIView>(timeLabel),
          std::static_pointer_cast<platform::UIView>(contentLabel), lineV})
        contentView()->addSubview(v);
    // The recognizer belongs to the cell's own content view, so a shared pointer to the cell in
    // this handler would form a cycle; hence the raw this.
    contentView()->addGestureRecognizer(std::make_shared<platform::UILongPressGestureRecognizer>(
        [this](platform::UIGestureRecognizer& sender) { longPress(sender); }));
}

void EXAppMailTC::configure(const EXAppMailEntity& message) {
    // The message is kept because longPress comes later and takes its text from here.
    mailEntity = message;
    const bool read = message.isRead();
    // A read message loses its dot and takes the medium colour. Both looks are set in full on each
    // call, since a reused cell still has those of its last message.
    pointLabel->setHidden(read);
    const auto colour = read ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite();
    titleLabel->setTextColor(colour);
    contentLabel->setTextColor(colour);
    titleLabel->setText(message.messageTitle);
    timeLabel->setText(message.ctime);
    contentLabel->setText(message.messageContent);
    // The title's height moves all that lies below it, so new text needs a new layout.
    setNeedsLayout();
}

void EXAppMailTC::longPress(platform::UIGestureRecognizer& sender) {
    // A long press reports several states; acting on began alone copies once per press. A cell
    // that has not been configured has no message to copy.
    if (sender.state() != platform::UIGestureRecognizer::State::began || !mailEntity) return;
    platform::UIPasteboard::general().setString(mailEntity->messageContent);
    Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

platform::CGFloat EXAppMailTC::heightFor(const EXAppMailEntity& message, platform::CGFloat width) {
    auto title = lines(Keelbase::ThemeFont::HeadBold());
    title->setText(message.messageTitle);
    auto content = lines(Keelbase::ThemeFont::BodyRegular());
    content->setText(message.messageContent);
    // At least 20, so that a short or empty title still leaves the line on which the dot is
    // centred.
    const auto titleHeight = std::max<platform::CGFloat>(20, title->sizeThatFits({width - 30, 1e6}).height);
    // The sum runs from top to bottom: margin, title, gap, time, gap, content, gap, line and
    // bottom space. With a title of 20 and content of 40 the content starts at 64 and the row is
    // 64 + 40 + 10 + 0.5 + 5 = 119.5 high.
    return 13 + titleHeight + 2 + 17 + 12 + content->sizeThatFits({width - 30 - 15, 1e6}).height + 10 + 0.5 + 5;
}

void EXAppMailTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto width = contentView()->bounds().size.width;
    // The text widths must equal those in heightFor, width - 30 here and width - 45 for the
    // content. A narrower label could wrap to more lines than the row has room for.
    const auto titleHeight = std::max<platform::CGFloat>(20, titleLabel->sizeThatFits({width - 30, 1e6}).height);
    titleLabel->setFrame({30, 13, width - 30, titleHeight});
    // Centred on the first 20 points of the title however many lines it has: the dot runs from 20
    // to 26, with its middle at 13 + 10 = 23.
    pointLabel->setFrame({16, 13 + 10 - 3, 6, 6});
    timeLabel->setFrame({30, 13 + titleHeight + 2, width - 45, 17});
    const platform::CGFloat contentY = 13 + titleHeight + 2 + 17 + 12;
    const auto contentHeight = contentLabel->sizeThatFits({width - 30 - 15, 1e6}).height;
    contentLabel->setFrame({30, contentY, width - 30 - 15, contentHeight});
    lineV->setFrame({30, contentY + contentHeight + 10, width - 30 - 10, 0.5});
}

// --- EXAppMailView ---

std::shared_ptr<EXAppMailView> EXAppMailView::create() {
    auto view = std::make_shared<EXAppMailView>();
    view->tableView = platform::UITableView::create();
    view->tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(view));
    view->tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(view));
    view->tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view->tableView->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    view->tableView->registerClass<EXAppMailTC>(EXAppMailTC::kIdentifier);
    view->empty = Keelbase::EXBaseView::create<Keelbase::EXComEmptyView>(
        platform::CGRect{0, 0, 200, Keelbase::EXComEmptyView::getHeight()});
    // Hidden until reload runs for the first time, so the page does not look empty while the first
    // request is out.
    view->empty->setHidden(true);
    view->addSubview(view->tableView);
    // Added after the table, so that it lies on top of it.
    view->addSubview(view->empty);
    return view;
}

void EXAppMailView::reload() {
    // Call reload after a change to the rows: it is what ties the empty view to them. It also runs
    // after a failed load, where rows from an earlier load keep the empty view hidden.
    empty->setHidden(!tableViewRowDatas.empty());
    tableView->reloadData();
}

void EXAppMailView::layoutSubviews() {
    const auto size = bounds().size;
    tableView->setFrame(bounds());
    empty->setFrame({(size.width - 200) / 2, size.height / 3, 200, Keelbase::EXComEmptyView::getHeight()});
}

platform::UITableViewCellPtr EXAppMailView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAppMailTC>(table.dequeueReusableCell(EXAppMailTC::kIdentifier, indexPath));
    cell->configure(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<platform::CGFloat> EXAppMailView::heightForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    // Before its first layout the table has no width, and the text would be measured at 0 - 45
    // points; 375 is used until then.
    const platform::CGFloat width = table.bounds().size.width > 0 ? table.bounds().size.width : 375;
    return EXAppMailTC::heightFor(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)], width);
}

// --- EXAppMailVC ---

const std::shared_ptr<EXAppMailView>& EXAppMailVC::mainView() {
    // Made on first use, so setNavCustomV and viewDidLoad get the same view whichever of them asks
    // first.
    if (!mainView_) mainView_ = EXAppMailView::create();
    return mainView_;
}

const std::shared_ptr<platform::UIButton>& EXAppMailVC::filterBtn() {
    if (!filterBtn_) {
        filterBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        filterBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("screening"), platform::UIControlStateNormal);
        // shared_from_this works only once a shared pointer owns the screen, so the button is made
        // on demand and not in the constructor. The pointer is weak because the screen holds the
        // button, and a shared one in its handler would be a cycle.
        std::weak_ptr<EXAppMailVC> weak = std::static_pointer_cast<EXAppMailVC>(shared_from_this());
        filterBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return filterBtn_;
}

void EXAppMailVC::setNavCustomV() {
    setTitle(Keelbase::localized("personal_text_message"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    const auto& back = navCustomView()->backView();
    back->addSubview(filterBtn());
    constraints::makeConstraints(filterBtn(), [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(back).offset(-18);
        make.centerY().equalTo(navCustomView()->popBtn());
        make.width().equalTo(14);
        make.height().equalTo(17);
    });
    // The larger touch area is set later on the main queue. If the button is gone by then, the
    // weak pointer makes the block do nothing.
    std::weak_ptr<platform::UIButton> weakBtn = filterBtn();
    platform::DispatchQueue::main().asyncAfter(1, [weakBtn] {
        if (auto button = weakBtn.lock()) Keelbase::setEnlargeEdgeWithTop(*button, 10, 50, 10, 20);
    });
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXAppMailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    view()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    dropView->defaultExpand = true;
    // Started last, when the main view is already in place for the reply.
    getData();
}

void EXAppMailVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    // Puts the drop-down away whether the screen is being closed or covered by another.
    dropView->dismiss();
}

void EXAppMailVC::getData() {
    std::weak_ptr<EXAppMailVC> weak = std::static_pointer_cast<EXAppMailVC>(shared_from_this());
    vm_->load(
        type,
        [weak](EXAppMailAllEntity all) {
            auto self = weak.lock();
            if (!self) return;
            // Runs before typeList is copied out, so that what it sets on the types reaches the
            // filter. This is also why the reply is taken by value.
            all.titleByType();
            self->typeList = all.typeList;
            // The reply replaces the rows and is not added to them, so a change of type leaves
            // none of the old ones.
            self->mainView()->tableViewRowDatas = all.userMessageList;
            // The state is set before reload, which then decides from the rows whether the empty
            // view is seen at all.
            self->mainView()->empty->showLoad(Keelbase::EXListLoad::answered);
            self->mainView()->reload();
            // Must follow the new rows, since it marks as read what the view holds at that moment.
            self->messageUpdateStatus();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The old rows stay after a failure, so the failed state is seen only when there are
            // none. A retry goes through getData and so uses the type chosen by then.
            self->mainView()->empty->showLoad(Keelbase::EXListLoad::failed, [weak] {
                if (auto again = weak.lock()) again->getData();
            });
            self->mainView()->reload();
        });
}

void EXAppMailVC::messageUpdateStatus() {
    // Only what the user has in front of them is read: messages past the
    // first hundred or of another type stay unread.
    vm_->markRead(mainView()->tableViewRowDatas);
}

void EXAppMailVC::clickBtn() {
    // A tap while the drop-down is open does nothing, so its unconfirmed state is not overwritten.
    if (dropView->isShow) return;
    dropView->delegate = std::static_pointer_cast<EXAppMailVC>(shared_from_this());
    dropView->show(0, Keelbase::NAV_H());
    // The last confirmed choice is handed over at each opening, and the filter's table is reloaded
    // after it so that it can draw that choice.
    dropView->filterParams = filterData;
    dropView->filterTableview->reloadData();
}

std::vector<EXFilterDataModelPtr> EXAppMailVC::filterDataSource() {
    auto section = EXFilterDataModel::create();
    // This key must equal the one filterConfirmWithParams looks up, or a confirmed type would not
    // be found.
    section->leftKey = "type";
    section->title = Keelbase::localized("filter_fold_messageType");
    section->filterType = AppFilterStyle::fold;
    // The items come from the last good reply, so before one has landed the section is empty.
    for (const auto& t : typeList) {
        auto item = EXFilterItem::create();
        item->text = t.title;
        item->valueKey = t.tid;
        section->items.push_back(item);
    }
    return {section};
}

void EXAppMailVC::filterConfirmWithParams(const FilterParams& params) {
    // Stored before the checks, so that an empty choice is remembered for the next opening too.
    // Without a "type" entry the current type and rows stay as they are and no request is sent.
    filterData = params;
    if (params.empty()) return;
    auto found = params.find("type");
    if (found == params.end()) return;
    type = found->second;
    getData();
}

}  // namespace Tradehall
