/*
 * Draws the contract settings as a table and turns taps into edits on the settings model. The
 * model's list feeds the rows, and rowsChanged reloads the table whenever that list is read again,
 * so the rows follow the stored settings. A tap opens a sheet of options, the chart sheet or a
 * notice, while the switch reports through its cell's callback. A chosen option goes to the model
 * by index, and the opener's blocks run after a successful answer. The screen must be owned by a
 * shared pointer, because its callbacks take weak ones from shared_from_this.
 */
#include "swap/settings/EXSwapSettingVc.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXCharSetAlert.hpp"

namespace Swap {

namespace {

std::string text(const char* key) {
    return EXLanguageTools::getString(key);
}

}  // namespace

// --- Cell ---

EXSwapSettingTC::EXSwapSettingTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    nameLabel_ = platform::UILabel::create();
    nameLabel_->setTextColor(Keelbase::themeColor("text1"));
    nameLabel_->setFont(Keelbase::UIFontEx::medium(16));
    nameDescLabel_ = platform::UILabel::create();
    nameDescLabel_->setTextColor(Keelbase::themeColor("text2"));
    nameDescLabel_->setFont(Keelbase::UIFontEx::medium(12));
    typeLabel_ = platform::UILabel::create();
    typeLabel_->setTextColor(Keelbase::themeColor("text2"));
    typeLabel_->setFont(Keelbase::UIFontEx::medium(14));
    typeLabel_->setTextAlignment(platform::NSTextAlignment::right);
    arrowView_ = platform::UIImageView::create();
    arrowView_->setImage(svg_themeImageNamed("contract_positions_thedropdown", platform::CGSize{15, 20}));
    switchV_ = platform::UIButton::create();
    switchV_->setBackgroundColor(platform::UIColor::clearColor());
    switchV_->setImage(svg_themeImageNamed("public_switch_close_big"), platform::UIControlStateNormal);
    switchV_->setImage(svg_themeImageNamed("public_switch_open_big"), platform::UIControlStateSelected);
    // The closure is stored in a button the cell itself holds, so it captures a plain this; a
    // shared pointer to the cell here would form a cycle.
    switchV_->addTarget(
        [this](platform::UIControl& sender, const platform::UIEvent*) {
            openClose(static_cast<platform::UIButton&>(sender));
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             nameLabel_, nameDescLabel_, typeLabel_, arrowView_, switchV_})
        contentView()->addSubview(view);
}

// Fills a cell that may have shown another row before, so the texts and hidden flags are set on
// every call. A unit row, for example, hides the switch and the description and shows the value
// with its arrow.
void EXSwapSettingTC::setSetItem(const EXSContractSetItem& item) {
    setItem_ = item;
    nameLabel_->setText(item.title);
    nameDescLabel_->setText(item.titleDes);
    typeLabel_->setText(item.contentValue);
    const bool isSwitch = item.type == ContractSetType::confirmAgain;
    switchV_->setHidden(!isSwitch);
    switchV_->setSelected(item.open);
    arrowView_->setHidden(isSwitch);
    typeLabel_->setHidden(isSwitch);
    nameDescLabel_->setHidden(item.type != ContractSetType::time);
    // The title's width comes from its text and the value starts after it, so new texts need a new
    // layout pass.
    setNeedsLayout();
}

// Flips first and reports second, so the callback receives the state now on screen.
void EXSwapSettingTC::openClose(platform::UIButton& btn) {
    btn.setSelected(!btn.isSelected());
    if (onValueChangeCallback) onValueChangeCallback(btn.isSelected());
}

void EXSwapSettingTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // Top 16.5 plus height 19 ends the title at 35.5, which centres it in a 52-point row; in the
    // 69-point period row the description then starts at 39.5.
    nameLabel_->setFrame({16, 16.5, nameLabel_->intrinsicContentSize().width, 19});
    nameDescLabel_->setFrame({16, nameLabel_->frame().maxY() + 4, b.width() - 32,
                              nameDescLabel_->intrinsicContentSize().height});
    arrowView_->setFrame({b.width() - 16 - 15, (b.height() - 20) / 2, 15, 20});
    const double typeX = nameLabel_->frame().maxX() + 15;
    // The value fills the gap between title and arrow. In a 375-point-wide cell the arrow starts
    // at 344, so the value ends at 340; a title 100 wide makes it start at 131 and leaves 209. A
    // title that pushes the start past 340 would give a negative width, hence the floor of 0.
    typeLabel_->setFrame({typeX, (b.height() - 16) / 2, std::max(0.0, arrowView_->frame().minX() - 4 - typeX), 16});
    const auto switchSize = switchV_->intrinsicContentSize();
    switchV_->setFrame({b.width() - 16 - switchSize.width, (b.height() - switchSize.height) / 2, switchSize.width,
                        switchSize.height});
}

// --- Screen ---

std::shared_ptr<EXSwapSettingVc> EXSwapSettingVc::create() {
    return std::make_shared<EXSwapSettingVc>();
}

EXSwapSettingVc::~EXSwapSettingVc() = default;

// Builds the table on first use and returns the same one afterwards. It needs shared_from_this, so
// it must not be reached from the constructor.
const std::shared_ptr<platform::UITableView>& EXSwapSettingVc::contentTableView() {
    if (!contentTableView_) {
        contentTableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        auto self = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
        Keelbase::extSetTableView(*contentTableView_, self, self, Keelbase::ThemeView::bg(),
                                  platform::UITableViewCellSeparatorStyle::none);
        // cellForRowAtIndexPath dequeues with this id and uses the cast cell without a check, so
        // class and id have to stay paired.
        Keelbase::extRegistCell(*contentTableView_, {Keelbase::cellClass<EXSwapSettingTC>()}, {cellReUseID});
    }
    return contentTableView_;
}

void EXSwapSettingVc::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle(text("cp_contract_setting_text13"));
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // The model belongs to this screen and keeps the closure, so a strong capture would keep the
    // screen alive.
    std::weak_ptr<EXSwapSettingVc> weak = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
    model_->rowsChanged = [weak] {
        if (auto self = weak.lock()) self->contentTableView()->reloadData();
    };
    // Until the answer sets isPositionModeCanSwitch, its default of true lets the mode sheet open.
    model_->requestUserConfig();
    auto& table = contentTableView();
    const auto b = view()->bounds();
    table->setFrame({0, kTableTop, b.width(), std::max(0.0, b.height() - kTableTop)});
    table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(table);
    // Comes after rowsChanged is set: it fills the list, and that callback then reloads the table.
    model_->reloadRows();
}

platform::UITableViewCellPtr EXSwapSettingVc::cellForRowAtIndexPath(platform::UITableView& tableView,
                                                                    const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EXSwapSettingTC>(tableView.dequeueReusableCell(cellReUseID, indexPath));
    // The index fits because the row count comes from this same list, and reloadRows has the table
    // reloaded when it replaces the list.
    cell->setSetItem(model_->datalist[static_cast<std::size_t>(indexPath.row)]);
    std::weak_ptr<EXSwapSettingVc> weak = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
    cell->onValueChangeCallback = [weak](bool open) {
        if (auto self = weak.lock()) self->switchV(open);
    };
    return cell;
}

// The period row is taller to fit its second line; a row past the end of the list gets 52 instead
// of an out-of-range read.
std::optional<platform::CGFloat> EXSwapSettingVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                         const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto& rows = model_->datalist;
    return row < rows.size() && rows[row].type == ContractSetType::time ? 69 : 52;
}

void EXSwapSettingVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= model_->datalist.size()) return;
    // A copy, because reloadRows replaces the list and would leave a reference dangling.
    const EXSContractSetItem item = model_->datalist[row];
    switch (item.type) {
        case ContractSetType::confirmAgain:
            // The switch handles its own touches, so a tap elsewhere on this row does nothing.
            return;
        case ContractSetType::chart:
            showChartSettings();
            return;
        case ContractSetType::positonMode:
            if (!model_->isPositionModeCanSwitch) {
                showPositionModeLocked();
                return;
            }
            showOptions(item);
            return;
        default:
            showOptions(item);
    }
}

// Shows one action per option title. The loop index is what travels on, so the order of
// optionTitles must match the mapping in choose: tapping the second unit title hands index 1 to
// handleSelectedRow. The actions copy the item, since they run after this call has returned.
void EXSwapSettingVc::showOptions(const EXSContractSetItem& item) {
    auto sheet = platform::UIAlertController::alertControllerWithTitle("", "",
                                                                       platform::UIAlertController::Style::actionSheet);
    std::weak_ptr<EXSwapSettingVc> weak = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
    const auto titles = EXSwapSettingVm::optionTitles(item.type);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        sheet->addAction(platform::UIAlertAction::actionWithTitle(
            titles[i], platform::UIAlertAction::Style::defaultStyle,
            [weak, item, index = static_cast<int>(i)](platform::UIAlertAction&) {
                if (auto self = weak.lock()) self->handleSelectedRow(item, index);
            }));
    }
    sheet->addAction(
        platform::UIAlertAction::actionWithTitle(text("cp_overview_text56"), platform::UIAlertAction::Style::cancel));
    presentViewController(sheet, true);
}

void EXSwapSettingVc::showPositionModeLocked() {
    auto alert = platform::UIAlertController::alertControllerWithTitle(
        "", text("cp_contract_setting_text7"), platform::UIAlertController::Style::alert);
    alert->addAction(
        platform::UIAlertAction::actionWithTitle(text("cp_extra_text28"), platform::UIAlertAction::Style::defaultStyle));
    presentViewController(alert, true);
}

void EXSwapSettingVc::showChartSettings() {
    std::weak_ptr<EXSwapSettingVc> weak = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
    // The sheet stores each tap itself; the row shows the outcome once it is gone.
    EXCharSetAlert::show([weak] {
        if (auto self = weak.lock()) self->model_->reloadRows();
    });
}

// The result of choose can be ignored: when nothing is sent, the callback does not run and neither
// does a block. By the time of a successful answer the choice is stored and the rows are reloaded,
// so the blocks can read the new values.
void EXSwapSettingVc::handleSelectedRow(const EXSContractSetItem& item, int idx) {
    std::weak_ptr<EXSwapSettingVc> weak = std::dynamic_pointer_cast<EXSwapSettingVc>(shared_from_this());
    const ContractSetType type = item.type;
    model_->choose(type, idx, [weak, type](bool taken) {
        auto self = weak.lock();
        if (!taken || !self) return;
        // The opener may leave a block unset, and calling an empty std::function throws.
        auto call = [](const std::function<void()>& block) {
            if (block) block();
        };
        // A mode change runs the general block and then its own; a unit change runs its own alone.
        // What remains is the period, which runs the general one.
        if (type == ContractSetType::positonMode) {
            call(self->changeUserConfigCallBlock);
            call(self->changePositionCallBlock);
        } else if (type == ContractSetType::unit) {
            call(self->selectUnitBlock);
        } else {
            call(self->changeUserConfigCallBlock);
        }
    });
}

void EXSwapSettingVc::switchV(bool open) {
    model_->setConfirmAgain(open);
}

}  // namespace Swap
