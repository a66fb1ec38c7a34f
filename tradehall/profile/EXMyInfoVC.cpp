/*
 * Shows the signed-in user's nickname, account and uid as a three-row table, and lets the nickname
 * be changed. The screen asks for the user's record on each appearance; once it has come, the view
 * rebuilds its rows from the shared UserInfoEntity and reloads the table. A tap goes by the row's
 * kind to the nickname sheet or the uid copy. A saved nickname takes the same way back: the view
 * model writes it to the store first, then the view reads its rows from there again.
 */
#include "tradehall/profile/EXMyInfoVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

std::string myInfoText(const char* key) {
    return Keelbase::localized(key);
}

}  // namespace

// --- EXMyInfoTC ---

EXMyInfoTC::EXMyInfoTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    rightImgV = platform::UIImageView::create();
    rightLabel = platform::UILabel::create();
    rightLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    rightLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    rightBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    rightBtn->setBackgroundColor(platform::UIColor::clearColor());
    // The handler looks at the entity when tapped, not when the cell is made, so a reused cell
    // acts for the row it shows now.
    rightBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { copyUid(); },
                        platform::UIControlEventTouchUpInside);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    // The casts give the list a single element type, without which the braces would not form one
    // list; lineV is a plain UIView already.
    for (const auto& v :
         {std::static_pointer_cast<platform::UIView>(nameLabel), std::static_pointer_cast<platform::UIView>(rightImgV),
          std::static_pointer_cast<platform::UIView>(rightLabel), std::static_pointer_cast<platform::UIView>(rightBtn),
          lineV})
        contentView()->addSubview(v);
}

// Cells are reused, so both hidden states, the button and its icon are set anew for every row. The
// row is also copied into `entity`, because layoutSubviews and copyUid need its kind later. Image
// and value text exclude each other: a row with an image name hides the label, a row without one
// hides the image.
void EXMyInfoTC::configure(const EXMyInfoEntity& row) {
    entity = row;
    nameLabel->setText(row.name);
    rightImgV->setHidden(row.rightImgName.empty());
    rightLabel->setHidden(!rightImgV->isHidden());
    rightBtn->setHidden(row.rightBtnBool);
    const bool uid = row.kind == EXMyInfoKind::uid;
    rightBtn->setImage(Keelbase::UIImageTheme::themeImageNamed(uid ? "trade_compared" : "transaction_enter"),
                       platform::UIControlStateNormal);
    if (row.rightImgName.empty()) {
        rightLabel->setText(row.rightInfo);
    } else {
        rightImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("headportrait1"));
    }
    // Button size and right edge depend on the row's kind and on whether the button is hidden, so
    // a reused cell has to be laid out again.
    setNeedsLayout();
}

void EXMyInfoTC::copyUid() {
    if (entity.kind == EXMyInfoKind::uid) EXMyInfoView::copyUid();
}

// Lays the row out from the right edge inwards: button, then image or value, then the name in what
// is left. For a uid row 375 wide the button starts at 375 - 15 - 15 = 345 and the value ends at
// 340. A value 100 wide then starts at 240, and the name gets 340 - 100 - 25 = 215, from 15 to
// 230, which leaves a gap of 10.
void EXMyInfoTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const platform::CGFloat mid = size.height / 2;
    const bool uid = entity.kind == EXMyInfoKind::uid;
    const platform::CGSize button = uid ? platform::CGSize{15, 15} : platform::CGSize{7, 10};
    rightBtn->setFrame({size.width - 15 - button.width, mid - button.height / 2, button.width, button.height});
    // A hidden button gives its room to the value: at width 375 the account row's value ends at
    // 360 rather than 340.
    const platform::CGFloat rightEnd = rightBtn->isHidden() ? size.width - 15 : size.width - 15 - button.width - 5;
    rightImgV->setFrame({rightEnd - 26, mid - 13, 26, 26});
    // The huge width measures the text on one line; the cap of 60% (225 of 375) keeps a long value
    // from taking the whole row.
    const auto valueWidth = std::min(rightLabel->sizeThatFits({1e6, 17}).width, size.width * 0.6);
    rightLabel->setFrame({rightEnd - valueWidth, mid - 8.5, valueWidth, 17});
    // The floor of 0 matters in a very narrow cell: at width 100 a uid row with a capped value
    // would give 65 - 60 - 25 = -20.
    nameLabel->setFrame({15, mid - 10, std::max<platform::CGFloat>(0, rightEnd - valueWidth - 10 - 15), 20});
    lineV->setFrame({15, size.height - 0.5, size.width - 15, 0.5});
}

// --- EXMyInfoView ---

std::shared_ptr<EXMyInfoView> EXMyInfoView::create() {
    auto view = std::make_shared<EXMyInfoView>();
    view->tableView = platform::UITableView::create();
    view->tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(view));
    view->tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(view));
    view->tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view->tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    view->tableView->registerClass<EXMyInfoTC>(EXMyInfoTC::kIdentifier);
    view->addSubview(view->tableView);
    return view;
}

// The order of the returned list is the order on screen. An empty nickname is replaced by the
// prompt to set one. The account row leaves rightBtnBool at its default of true and so shows no
// button.
std::vector<EXMyInfoEntity> EXMyInfoView::rowsOfUser() {
    auto user = UserInfoEntity::sharedInstance();
    EXMyInfoEntity nickname;
    nickname.kind = EXMyInfoKind::nickname;
    nickname.name = myInfoText("otcSafeAlert_action_nickname");
    nickname.rightBtnBool = false;
    nickname.rightInfo = user->nickName.empty() ? myInfoText("personal_text_setNickname") : user->nickName;
    EXMyInfoEntity account;
    account.kind = EXMyInfoKind::account;
    account.name = myInfoText("userinfo_text_account");
    account.rightInfo = user->userAccount;
    EXMyInfoEntity uid;
    uid.kind = EXMyInfoKind::uid;
    uid.name = "UID";
    uid.rightBtnBool = false;
    uid.rightInfo = user->uid;
    return {nickname, account, uid};
}

void EXMyInfoView::reloadRows() {
    // The list is replaced before the reload, since the table takes its row count and its cells
    // from it.
    tableViewRowDatas = rowsOfUser();
    tableView->reloadData();
}

bool EXMyInfoView::isNicknameLengthValid(const std::string& text) {
    // Counts graphemes, not bytes: an "e" with a combining accent is several bytes but counts as
    // 1. Ten such letters pass, eleven do not, and empty text fails.
    const auto count = platform::TextUnits::graphemeCount(text);
    return count >= 1 && count <= kNicknameMaxLength;
}

void EXMyInfoView::copyUid() {
    platform::UIPasteboard::general().setString(UserInfoEntity::sharedInstance()->uid);
    Keelbase::KeelbaseAlert::showSuccess(myInfoText("personal_Center_text2"));
}

// Opens a sheet with one input field. The field carries the same "nickname" string that
// saveNickname looks up in the form, so the two must change together. The same length rule serves
// both as the button's check and as the field's own check.
void EXMyInfoView::showNicknameSheet() {
    auto row =
        EXInputSheetModel::make("", "nickname", "", myInfoText("userinfo_tip_inputNickname"),
                                SheetFieldItemlStyle::input, false, platform::UIKeyboardType::defaultType, "", "");
    row->maxInput = static_cast<int>(kNicknameMaxLength);
    row->errorTipShow = true;
    row->validbtnEnableBlock = &EXMyInfoView::isNicknameLengthValid;
    row->validBlock = &EXMyInfoView::isNicknameLengthValid;
    auto sheet = EXActionSheetView::create();
    // The sheet has to stay open while the request runs, so that a refusal can be shown in it;
    // saveNickname dismisses it on success.
    sheet->autoDismiss = false;
    sheet->showInputFields(myInfoText("personal_text_setNickname"), {row});
    sheet->footerCancelBtn->setTitle(myInfoText("save"), platform::UIControlStateNormal);
    std::weak_ptr<EXMyInfoView> weak = std::static_pointer_cast<EXMyInfoView>(shared_from_this());
    // The callback is stored in the sheet itself, so a strong pointer to the sheet in it would be
    // a cycle that never frees the sheet.
    std::weak_ptr<EXActionSheetView> weakSheet = sheet;
    sheet->actionFormCallback = [weak, weakSheet](const std::map<std::string, std::string>& form) {
        if (auto self = weak.lock()) self->saveNickname(form, weakSheet);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXMyInfoView::saveNickname(const std::map<std::string, std::string>& form,
                                const std::weak_ptr<EXActionSheetView>& weakSheet) {
    const auto found = form.find("nickname");
    // A form without the field counts as an empty nickname and is still passed on.
    const std::string nickname = found == form.end() ? std::string() : found->second;
    std::weak_ptr<EXMyInfoView> weak = std::static_pointer_cast<EXMyInfoView>(shared_from_this());
    vm->saveNickname(
        nickname,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The store already holds the new name when this runs, so rebuilding the rows is
            // enough to show it.
            self->reloadRows();
            Keelbase::KeelbaseAlert::dismiss();
        },
        [weakSheet](const std::string& message) {
            // On failure the sheet stays open with the message, and the person can correct the
            // name and try again.
            if (auto sheet = weakSheet.lock()) sheet->showInputError(message);
        });
}

void EXMyInfoView::layoutSubviews() {
    tableView->setFrame(bounds());
}

platform::UITableViewCellPtr EXMyInfoView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                 const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXMyInfoTC>(table.dequeueReusableCell(EXMyInfoTC::kIdentifier, indexPath));
    // The row is not checked here: the index is valid because the table's row count comes from
    // this same list.
    cell->configure(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void EXMyInfoView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.row);
    if (i >= tableViewRowDatas.size()) return;
    switch (tableViewRowDatas[i].kind) {
        case EXMyInfoKind::nickname:
            showNicknameSheet();
            break;
        case EXMyInfoKind::uid:
            copyUid();
            break;
        case EXMyInfoKind::account:
            break;
    }
}

// --- EXMyInfoVC ---

void EXMyInfoVC::setNavCustomV() {
    setTitle(myInfoText("userinfo_text_data"), nullptr, nullptr);
    // mainView() makes the view on first use, so the table handed over here is the one viewDidLoad
    // adds, whichever of the two runs first.
    setXscrollView(mainView()->tableView);
}

// Loading here rather than in viewDidLoad reads the record anew each time the screen comes back.
void EXMyInfoVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    loadUser();
}

// Both callbacks hold the screen weakly, as the reply may come after it is gone. The rows are
// built only when the record has come, so the list is empty until the first success.
void EXMyInfoVC::loadUser() {
    std::weak_ptr<EXMyInfoVC> weak = std::static_pointer_cast<EXMyInfoVC>(shared_from_this());
    EXMyInfoVm::refreshUser(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            Keelbase::setListLoad(*self->mainView()->tableView, Keelbase::EXListLoad::answered);
            self->mainView()->reloadRows();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // Rows shown before stay; an empty list offers the load again.
            Keelbase::setListLoad(*self->mainView()->tableView, Keelbase::EXListLoad::failed, [weak] {
                if (auto again = weak.lock()) again->loadUser();
            });
        });
}

}  // namespace Tradehall
