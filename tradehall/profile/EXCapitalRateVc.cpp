/*
 * Shows a one-row table whose switch turns fee deduction on or off. The controller hands its
 * banner to the view, which derives the row's texts and switch state from it and fills the cell. A
 * flip travels from the switch through the cell to the view, then to the view model, and the table
 * is reloaded once the reply is in. The view works on its own copy of the banner, so that copy has
 * to be kept in step with the accepted status.
 */
#include "tradehall/profile/EXCapitalRateVc.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kSwitchWidth = 40;
constexpr platform::CGFloat kSwitchHeight = 24;

std::shared_ptr<platform::UILabel> wrapping(const platform::UIFontPtr& font, const platform::UIColorPtr& colour) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(platform::NSTextAlignment::left);
    // Zero lines means no limit, so the label wraps and sizeThatFits returns the full text height
    // that the row is built from.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

// --- EXCapitalRateCell ---

EXCapitalRateCell::EXCapitalRateCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    nameLabel = wrapping(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemeLabel::colorLite());
    infoLabel = wrapping(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    switchV = EXSwitch::create({0, 0, kSwitchWidth, kSwitchHeight});
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(switchV);
    contentView()->addSubview(lineV);
    contentView()->addSubview(infoLabel);
    // The cell holds the switch and the switch holds this callback, so a plain pointer is
    // captured; a shared one would keep the cell alive in a cycle. Only the cell's copy of the row
    // changes here, while the view's entity waits for the reply.
    switchV->onValueChangeCallback = [this](bool on) {
        entity.switchOn = on;
        if (onValueChangeCallback) onValueChangeCallback(on);
    };
}

void EXCapitalRateCell::setEntity(const EXSecurityEntity& row) {
    entity = row;
    nameLabel->setText(row.name);
    infoLabel->setText(row.info);
    // Both the selected state and isOn are set, so a reused cell does not keep the previous state
    // in either of them.
    switchV->setSelected(row.switchOn);
    switchV->isOn = row.switchOn;
    // New texts can wrap to other heights, and every frame below the name depends on them.
    setNeedsLayout();
}

// Stacks the name, the line and the info text from the top, with each position resting on the
// measured name height. For a name 20 high, the switch sits at 28 + 10 - 12 = 26, centred on the
// name, the line at 28 + 20 + 15 = 63 and the info text at 63 + 1 + 15 = 79.
// heightForRowAtIndexPath repeats these margins and widths, so a change here must be made there
// too.
void EXCapitalRateCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const auto name = nameLabel->sizeThatFits({size.width - 15 - 45, 1e6});
    nameLabel->setFrame({15, 28, size.width - 15 - 45, name.height});
    switchV->setFrame(
        {size.width - 15 - kSwitchWidth, 28 + name.height / 2 - kSwitchHeight / 2, kSwitchWidth, kSwitchHeight});
    const platform::CGFloat lineY = 28 + name.height + 15;
    lineV->setFrame({15, lineY, size.width - 30, 1});
    const auto info = infoLabel->sizeThatFits({size.width - 30, 1e6});
    infoLabel->setFrame({15, lineY + 1 + 15, size.width - 30, info.height});
}

// --- EXCapitalRateView ---

std::shared_ptr<EXCapitalRateView> EXCapitalRateView::create() {
    auto view = std::make_shared<EXCapitalRateView>();
    view->setBackgroundColor(Keelbase::ThemeView::bg());
    view->tableView = platform::UITableView::create();
    view->tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    // The table gets weak references because the view already owns the table.
    view->tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(view));
    view->tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(view));
    view->tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view->tableView->registerClass<EXCapitalRateCell>(EXCapitalRateCell::kIdentifier);
    view->addSubview(view->tableView);
    return view;
}

void EXCapitalRateView::reloadData() {
    // Downloaded texts are templates for one argument each, never format strings.
    entity.name = Keelbase::formatWithArguments(Keelbase::localized("personal_Center_text18"), {personData.coin});
    entity.info = Keelbase::formatWithArguments(Keelbase::localized("personal_Center_text19"), {personData.rate});
    // Any status other than "1", an empty one included, counts as off. The mirror is written
    // before isRateSettingOn is asked, so the row does not start from the previous banner's
    // setting.
    XUserDefault::setRateFlag(personData.fee_trade_status == "1");
    entity.switchOn = isRateSettingOn();
    tableView->reloadData();
}

void EXCapitalRateView::updateFeeStatus(bool on) {
    // The view owns the view model, whose bag holds the subscription, so a shared capture would
    // tie them in a cycle. If the view has gone by the time of the reply, the row update is
    // skipped.
    std::weak_ptr<EXCapitalRateView> weak = std::static_pointer_cast<EXCapitalRateView>(shared_from_this());
    vm->updateFeeStatus(on, [weak, on](bool accepted) {
        auto self = weak.lock();
        if (!self) return;
        if (accepted) {
            // The view model has already written the mirror and the stored banner, but personData
            // is a separate copy. Left at "0" after switching on, it would make the next
            // reloadData write the mirror back to off.
            self->entity.switchOn = on;
            // The banner this screen was handed now says the same, so the
            // next appearance keeps the new status.
            self->personData.fee_trade_status = on ? "1" : "0";
        } else {
            // The switch moved under the finger; it shows what the exchange kept.
            self->entity.switchOn = !on;
        }
        self->tableView->reloadData();
    });
}

void EXCapitalRateView::layoutSubviews() {
    tableView->setFrame(bounds());
}

platform::UITableViewCellPtr EXCapitalRateView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXCapitalRateCell>(
        table.dequeueReusableCell(EXCapitalRateCell::kIdentifier, indexPath));
    cell->setEntity(entity);
    std::weak_ptr<EXCapitalRateView> weak = std::static_pointer_cast<EXCapitalRateView>(shared_from_this());
    // Assigning replaces the callback a reused cell carried, so one flip sends one request however
    // often the table reloads.
    cell->onValueChangeCallback = [weak](bool on) {
        if (auto self = weak.lock()) self->updateFeeStatus(on);
    };
    return cell;
}

std::optional<platform::CGFloat> EXCapitalRateView::heightForRowAtIndexPath(platform::UITableView& table,
                                                                            const platform::NSIndexPath&) {
    // A table that has not been laid out has zero width, which would leave the texts negative
    // widths to wrap in; 375 stands in until then.
    const platform::CGFloat width = table.bounds().size.width > 0 ? table.bounds().size.width : 375;
    // Measured with throwaway labels in the cell's own fonts, because the height is needed without
    // a cell at hand.
    auto name = wrapping(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemeLabel::colorLite());
    name->setText(entity.name);
    auto info = wrapping(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    info->setText(entity.info);
    // A name 20 high and an info text 34 high give 28 + 20 + 15 + 1 + 15 + 34 + 15 = 128. In the
    // cell the info text ends at 79 + 34 = 113, which leaves the last 15 as bottom margin.
    return 28 + name->sizeThatFits({width - 15 - 45, 1e6}).height + 15 + 1 + 15 +
           info->sizeThatFits({width - 30, 1e6}).height + 15;
}

// --- EXCapitalRateVc ---

const std::shared_ptr<EXCapitalRateView>& EXCapitalRateVc::mainView() {
    // Built on first use, since both setNavCustomV and viewDidLoad need the view and must get the
    // same one.
    if (!mainView_) mainView_ = EXCapitalRateView::create();
    return mainView_;
}

void EXCapitalRateVc::setNavCustomV() {
    setTitle(Keelbase::localized("personal_Center_text3"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
}

void EXCapitalRateVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // The banner is copied once, so personData has to be set before the view loads; a later change
    // on the controller does not reach the row.
    mainView()->personData = personData;
    mainView()->reloadData();
}

void EXCapitalRateVc::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Rebuilds the row from the view's banner copy, which also writes the mirror again from that
    // copy.
    mainView()->reloadData();
}

}  // namespace Tradehall
