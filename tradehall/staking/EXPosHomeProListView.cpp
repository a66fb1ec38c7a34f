/*
 * Draws a scrolling page of staking projects, with a state filter above the rows and explanatory
 * texts below them. The page keeps two lists: allDataCopy is the full set the filter starts from,
 * and dataSource is what the table shows. A tap on the filter opens a sheet, and the chosen index
 * comes back to chooseFilter, which rebuilds dataSource and reloads the table. The project's type
 * decides the row's cell, its height and the detail screen that a tap pushes. Views are made by
 * static create functions, because their build step needs a shared pointer to the object. The
 * footer must be given its texts before its height is measured.
 */
#include "tradehall/staking/EXPosHomeProListView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosPositionDetailVC.hpp"
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"
#include "tradehall/staking/EXPosWebLinks.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string listText(const char* key) {
    return LanguageTools::getString(key);
}

// Right alignment is set only on request; otherwise the label keeps its default, which suits texts
// pinned to the left edge.
std::shared_ptr<platform::UILabel> listRowLabel(std::shared_ptr<platform::UIFont> font,
                                                std::shared_ptr<platform::UIColor> color, bool right = false) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    if (right) label->setTextAlignment(platform::NSTextAlignment::right);
    return label;
}

// Loads a logo only from a full address. A bare name such as "coin.png" has neither scheme nor
// host, so no request is started for it.
void loadListIcon(platform::UIImageView& view, const std::string& logo) {
    const auto url = platform::URL::parse(logo);
    if (!url || url->scheme().empty() || url->host().empty()) return;
    Keelbase::loadRemoteImage(view, logo, nullptr);
}

// The marker only for a project not yet past buying.
void setListMarker(platform::UIImageView& view, const EXPosHomeProjectEntity& project) {
    // Rows are reused, so the marker of the project shown before is cleared first; the returns and
    // unmatched label types below then leave the view empty.
    view.setImage(nullptr);
    // Statuses 0 and 1 go on to the label check; from 2 upwards the marker stays off whatever the
    // label type is.
    if (project.status > 1) return;
    if (project.labelType == 2) {
        view.setImage(Keelbase::UIImageTheme::themeImageNamed("personal_new"));
    } else if (project.labelType == 1) {
        view.setImage(Keelbase::UIImageTheme::themeImageNamed("personal_hot"));
    }
}

// The caption's text is set once, when the row is created; configure does not touch it, so it
// survives reuse of the row.
std::shared_ptr<platform::UILabel> listCaption(const char* key) {
    auto label = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    label->setText(listText(key));
    return label;
}

// Both kinds of row format their rate through here, so the same gainRate reads the same in either.
std::string listRateText(double rate) {
    return stakingRateText(rate);
}

}  // namespace

// --- Rows ---

void EXPosProtocolCell::onCreate() {
    // The views form three lines hung from the top: icon, coin and state; then rate and lock days;
    // then date and progress. The icon starts at 15 and is 22 high, so the rate begins at 15 + 22
    // + 14 = 51. The row height of 118 given in heightForRowAtIndexPath has to hold all three.
    icon = platform::UIImageView::create();
    flageIcon = platform::UIImageView::create();
    flageIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    coinName = listRowLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    state = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    date = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rate = listRowLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorHighlight());
    lockDay = listRowLabel(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemeLabel::colorLite(), true);
    progress = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(), true);
    rateCaption = listCaption("pos_string_interestRate");
    lockDayCaption = listCaption("pos_string_lockDays");
    auto content = contentView();
    // The views join the content view before they are constrained, since the constraints below
    // refer to their superview and to each other.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             icon, flageIcon, coinName, state, date, rate, lockDay, progress, rateCaption, lockDayCaption})
        content->addSubview(v);
    constraints::makeConstraints(icon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(15);
        make.width().height().equalTo(22);
    });
    constraints::makeConstraints(coinName, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(icon).right()).offset(8);
        make.centerY().equalTo(icon);
    });
    // The state is tied to the end of the coin name, so it shifts as that text grows or shrinks.
    constraints::makeConstraints(state, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(coinName).right()).offset(6);
        make.centerY().equalTo(icon);
    });
    constraints::makeConstraints(flageIcon, [&](ConstraintMaker& make) {
        // Offsets from a right edge are negative to move inwards: -15 leaves a margin of 15.
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(icon);
        make.width().equalTo(28);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(rate, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(icon).bottom()).offset(14);
    });
    constraints::makeConstraints(rateCaption, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(rate).right()).offset(6);
        make.centerY().equalTo(rate);
    });
    constraints::makeConstraints(lockDay, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(rate);
    });
    // The chain runs from right to left here: the number is pinned to the margin and its caption
    // sits before it, so a longer number pushes the caption left.
    constraints::makeConstraints(lockDayCaption, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(lockDay).left()).offset(-6);
        make.centerY().equalTo(rate);
    });
    constraints::makeConstraints(date, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(rate).bottom()).offset(10);
    });
    constraints::makeConstraints(progress, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(date);
    });
}

void EXPosProtocolCell::configure(const EXPosHomeProjectEntity& project) {
    // The bold first text is the coin, while the project's own name goes to the date label on the
    // third line; no date is put in this row.
    coinName->setText(project.baseCoin);
    date->setText(project.name);
    loadListIcon(*icon, project.logo);
    // The wording depends on type and status together, so the same status can read differently for
    // another project type.
    state->setText(EXPosInfoServer::stateText(project.projectType, project.status));
    // Status 1 is the highlighted one for this kind of row; position rows highlight status 2
    // instead.
    state->setTextColor(project.status == 1 ? Keelbase::ThemeLabel::colorHighlight()
                                            : Keelbase::ThemeLabel::colorMedium());
    // Only the bare number is written, for example "30"; the caption beside it says what it
    // counts.
    lockDay->setText(std::to_string(project.lockDay));
    rate->setText(listRateText(project.gainRate));
    progress->setText(project.progress);
    setListMarker(*flageIcon, project);
}

// A lower row than the protocol one: two lines on the left and the rate centred on the right. The
// icon spans 12 to 34 and the date starts at 34 + 6 = 40, within the row height of 66.
void EXPosPositionCell::onCreate() {
    icon = platform::UIImageView::create();
    flageIcon = platform::UIImageView::create();
    flageIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    name = listRowLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    state = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    date = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rate = listRowLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorHighlight(), true);
    rateCaption = listCaption("pos_string_interestRate");
    auto content = contentView();
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{icon, flageIcon, name, state, rate,
                                                                                  date, rateCaption})
        content->addSubview(v);
    constraints::makeConstraints(icon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(12);
        make.width().height().equalTo(22);
    });
    constraints::makeConstraints(name, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(icon).right()).offset(8);
        make.centerY().equalTo(icon);
    });
    constraints::makeConstraints(state, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(name).right()).offset(6);
        make.centerY().equalTo(icon);
    });
    // The marker follows the state text here, because the right edge, where the protocol row puts
    // it, is taken by the rate.
    constraints::makeConstraints(flageIcon, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(state).right()).offset(6);
        make.centerY().equalTo(icon);
        make.width().equalTo(28);
        make.height().equalTo(14);
    });
    // Centred on the whole row and not on the icon, so the rate stays in the middle whatever the
    // left side holds.
    constraints::makeConstraints(rate, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(date, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(icon).bottom()).offset(6);
    });
    constraints::makeConstraints(rateCaption, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(rate).left()).offset(-6);
        make.centerY().equalTo(rate);
    });
}

// Runs again whenever the row is reused for another project, so texts, state colour and marker are
// all set anew. As in the protocol row, the label called date carries the project's name.
void EXPosPositionCell::configure(const EXPosHomeProjectEntity& project) {
    name->setText(project.baseCoin);
    date->setText(project.name);
    loadListIcon(*icon, project.logo);
    state->setText(EXPosInfoServer::stateText(project.projectType, project.status));
    // Status 2 gets the highlight here, against status 1 in the protocol row; keep the two tests
    // apart when changing either.
    state->setTextColor(project.status == 2 ? Keelbase::ThemeLabel::colorHighlight()
                                            : Keelbase::ThemeLabel::colorMedium());
    rate->setText(listRateText(project.gainRate));
    setListMarker(*flageIcon, project);
}

// --- Footer ---

std::shared_ptr<EXHomeFootView> EXHomeFootView::create() {
    // Construction takes two steps because build calls shared_from_this, which works only once a
    // shared pointer owns the object. Building in the constructor would throw.
    auto view = std::make_shared<EXHomeFootView>();
    view->build();
    return view;
}

void EXHomeFootView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    title = listRowLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    detail = listRowLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    // Zero lines means no limit, so the text wraps as far as it needs and its measured height
    // drives the rest of the footer.
    detail->setNumberOfLines(0);
    // The 30 is the 15 point margin on both sides, the same amount that fittingHeight and
    // layoutSubviews take off the width.
    detail->setPreferredMaxLayoutWidth(platform::UIScreen::mainScreen().bounds().size.width - 30);
    faqbutton = platform::UIButton::create();
    faqbutton->setTitle(listText("pos_sting_faq"), platform::UIControlStateNormal);
    faqbutton->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    faqbutton->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    faqbutton->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    contract = listRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    sepView = platform::UIView::create();
    sepView->setBackgroundColor(Keelbase::ThemeNav::bg());
    sepLine = platform::UIView::create();
    sepLine->setBackgroundColor(Keelbase::ThemeNav::bg());
    for (const auto& v :
         std::initializer_list<std::shared_ptr<platform::UIView>>{sepView, title, sepLine, detail, faqbutton, contract})
        addSubview(v);
    // The button belongs to this view, so a strong capture in its handler would keep the two alive
    // in a cycle.
    std::weak_ptr<EXHomeFootView> weak = std::static_pointer_cast<EXHomeFootView>(shared_from_this());
    faqbutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClikButton();
        },
        platform::UIControlEventTouchUpInside);
}

// Has to run before fittingHeight is asked, since the height depends on the detail text set here.
void EXHomeFootView::configure(const EXPosHomeTypesEntity& config) {
    title->setText(config.footTitle);
    detail->setText(config.detail);
    contract->setText(config.contact);
    faqURL = config.faqUrl;
    // An address that may not open offers no link.
    faqbutton->setHidden(!isOpenableStakingAddress(faqURL));
    // The new detail text may have another height, and the button and contract line are placed
    // below it, so the frames must be worked out again.
    setNeedsLayout();
}

// The owning screen is looked up at the tap and not stored, so the footer keeps no reference to
// it.
void EXHomeFootView::didClikButton() {
    openStakingPage(stakingOwner(*this), faqURL);
}

// Adds up the same stack that layoutSubviews places: 60 above the detail text, then its own
// height, then 86 for the gaps, FAQ button, contract line and bottom margin. A text 40 high gives
// 60 + 40 + 86 = 186. A change to a frame there needs the same change here, or the footer is cut
// off or leaves a gap. A hidden FAQ button still keeps its space.
platform::CGFloat EXHomeFootView::fittingHeight(platform::CGFloat width) const {
    // The height of 100000 serves as no limit, so only the width constrains the text.
    const auto text = detail->sizeThatFits({width - 30, 100000});
    return 10 + 15 + 30 + 5 + text.height + 20 + 20 + 10 + 16 + 20;
}

void EXHomeFootView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    sepView->setFrame({0, 0, width, 10});
    title->setFrame({15, 25, width - 30, 30});
    sepLine->setFrame({0, 25 + 30 + 14, width, 1});
    const auto text = detail->sizeThatFits({width - 30, 100000});
    // Equal to the first four terms of fittingHeight, 10 + 15 + 30 + 5 = 60.
    const platform::CGFloat detailTop = 25 + 35;
    detail->setFrame({15, detailTop, width - 30, text.height});
    faqbutton->setFrame({15, detailTop + text.height + 20, width - 30, 20});
    contract->setFrame({15, detailTop + text.height + 20 + 20 + 10, width - 30, 16});
}

// --- Page ---

std::shared_ptr<EXPosHomeProListView> EXPosHomeProListView::create() {
    auto view = std::make_shared<EXPosHomeProListView>();
    // As with the footer, building waits for the shared pointer: the table is handed this page as
    // its data source and delegate.
    view->build();
    return view;
}

// The place in this list is the option number: the sheet returns it, chooseFilter checks it
// against the size, and filterProjects passes it on. Reordering the texts alone would make a
// choice run another filter. The texts are looked up on each call, so they follow the language
// then in force.
std::vector<std::string> EXPosHomeProListView::filterOptions() {
    return {listText("pos_state_end"), listText("pos_state_processing"), listText("pos_state_start"),
            listText("common_action_sendall")};
}

void EXPosHomeProListView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // The page may have no size yet, so this frame is only a start; layoutSubviews sets the real
    // one.
    tableView = platform::UITableView::create(bounds(), platform::UITableViewStyle::grouped);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // The pointer argument exists only so that the compiler can deduce the cell type; it is null
    // and is not read. The identifier and type paired here are what the casts in
    // cellForRowAtIndexPath rely on.
    const auto add = [this]<typename Cell>(const char* identifier, Cell*) {
        tableView->registerCell(identifier, [](const std::string& id) {
            return platform::UITableViewCellPtr(
                EXBaseCell::create<Cell>(platform::UITableViewCellStyle::defaultStyle, id));
        });
    };
    add("EXPosProtocolCell", static_cast<EXPosProtocolCell*>(nullptr));
    add("EXPosPositionCell", static_cast<EXPosPositionCell*>(nullptr));
    add("cell", static_cast<EXBaseCell*>(nullptr));
    addSubview(tableView);
    // The filter header.
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    auto header = platform::UIView::create();
    // A table header takes its height from its frame, so it is sized by hand.
    // verticalOffsetForEmptyDataSet reads this 43 back.
    header->setFrame({0, 0, width, 43});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    FitterButton = platform::UIButton::create();
    // The first title must be one of filterOptions, because didClickAction finds the current
    // choice by comparing texts.
    FitterButton->setTitle(listText("common_action_sendall"), platform::UIControlStateNormal);
    FitterButton->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    FitterButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    auto arrow = platform::UIImageView::create();
    arrow->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_dropdown"));
    // Image views ignore touches by default; without this the tap recognizer added below would not
    // fire.
    arrow->setUserInteractionEnabled(true);
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeNav::bg());
    header->addSubview(FitterButton);
    header->addSubview(arrow);
    header->addSubview(line);
    constraints::makeConstraints(FitterButton, [&](ConstraintMaker& make) {
        make.left().equalTo(header).offset(15);
        make.centerY().equalTo(header);
        make.height().equalTo(23);
    });
    // Tied to the button's right edge, so the arrow moves along when a longer or shorter option
    // becomes the title.
    constraints::makeConstraints(arrow, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(FitterButton).right()).offset(5);
        make.centerY().equalTo(header);
        make.width().equalTo(8);
        make.height().equalTo(6);
    });
    constraints::makeConstraints(line, [&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(header);
        make.height().equalTo(1);
    });
    tableView->setTableHeaderView(header);
    // Both handlers hold the page weakly, as the page owns the table that holds the button and the
    // arrow.
    std::weak_ptr<EXPosHomeProListView> weak = std::static_pointer_cast<EXPosHomeProListView>(shared_from_this());
    FitterButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickAction();
        },
        platform::UIControlEventTouchUpInside);
    arrow->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->didClickAction();
        }));
    auto self = weak.lock();
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // Attaches the empty-list placeholder to the table; verticalOffsetForEmptyDataSet below
    // decides where it sits.
    exEmptyDataSet(*tableView);
}

void EXPosHomeProListView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    tableView->setFrame(bounds());
}

// Makes a new footer on each call and replaces the one before. The order matters: the texts go in
// first, then the height is measured, then the frame is set, because the table takes the footer's
// height from its frame.
void EXPosHomeProListView::configFootView(const EXPosHomeTypesEntity& config) {
    auto footer = EXHomeFootView::create();
    footer->configure(config);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    footer->setFrame({0, 0, width, footer->fittingHeight(width)});
    tableView->setTableFooterView(footer);
}

// Opens the filter sheet with the current choice marked. No index is stored; the button's title is
// the record, so it is matched against the options.
void EXPosHomeProListView::didClickAction() {
    const auto options = filterOptions();
    const std::string current = FitterButton->titleLabel()->text();
    int selected = 0;
    // With the last option as title this ends at 3. If no text matches, 0 remains and the first
    // option is marked; of two equal texts the later one wins.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == current) selected = static_cast<int>(i);
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXPosHomeProListView> weak = std::static_pointer_cast<EXPosHomeProListView>(shared_from_this());
    // The sheet can still be up when the page goes, for instance after the categories are rebuilt;
    // the choice is then dropped.
    sheet->actionIdxCallback = [weak](int index) {
        if (auto self = weak.lock()) self->chooseFilter(index);
    };
    sheet->showOptions(std::nullopt, options, selected);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Filters, retitles the button and reloads. An index outside 0 to 3 changes nothing.
void EXPosHomeProListView::chooseFilter(int option) {
    const auto options = filterOptions();
    if (option < 0 || static_cast<std::size_t>(option) >= options.size()) return;
    // Starts from allDataCopy and not from the rows on show, so going from one filter to another
    // does not narrow an already narrowed list.
    dataSource = filterProjects(option);
    // didClickAction reads this title back to mark the current option, so it must be the exact
    // option text.
    FitterButton->setTitle(options[static_cast<std::size_t>(option)], platform::UIControlStateNormal);
    tableView->reloadData();
}

std::vector<EXPosHomeProjectEntity> EXPosHomeProListView::filterProjects(int option) const {
    // Before a category's projects are handed over there is nothing to filter, and the result is
    // an empty list.
    if (!allDataCopy) return {};
    // The namespace is spelled out because the plain name would find this member function and hide
    // the free one.
    return Tradehall::filterProjects(*allDataCopy, option);
}

std::shared_ptr<platform::UIView> EXPosHomeProListView::listView() {
    return shared_from_this();
}

void EXPosHomeProListView::listDidAppear() {
    platform::log(platform::LogLevel::Debug, "listDidAppear");
}

void EXPosHomeProListView::listDidDisappear() {
    platform::log(platform::LogLevel::Debug, "listDidDisappear");
}

// An unset list counts as no rows, so the table can ask before data has been handed over.
int EXPosHomeProListView::numberOfRowsInSection(platform::UITableView&, int) {
    return dataSource ? static_cast<int>(dataSource->size()) : 0;
}

// Reads dataSource without a check: the table asks only for rows that numberOfRowsInSection
// counted, and it counts none while the list is unset. So a change to dataSource has to be
// followed by reloadData.
platform::UITableViewCellPtr EXPosHomeProListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    const auto& project = dataSource->at(static_cast<std::size_t>(indexPath.row));
    // Type 3 gets the protocol row and every other type the position row. heightForRowAtIndexPath
    // and didSelectRowAtIndexPath make the same test, and the three must agree.
    if (project.projectType == 3) {
        // The static cast is unchecked; it holds because build registered this identifier with
        // this very type.
        auto cell =
            std::static_pointer_cast<EXPosProtocolCell>(table.dequeueReusableCell("EXPosProtocolCell", indexPath));
        cell->configure(project);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXPosPositionCell>(table.dequeueReusableCell("EXPosPositionCell", indexPath));
    cell->configure(project);
    return cell;
}

std::optional<platform::CGFloat> EXPosHomeProListView::heightForRowAtIndexPath(platform::UITableView&,
                                                                               const platform::NSIndexPath& indexPath) {
    if (!dataSource) return 66;
    // The taller row has three lines and the lower one two; the numbers belong to the offsets set
    // in the two onCreate methods.
    return dataSource->at(static_cast<std::size_t>(indexPath.row)).projectType == 3 ? 118 : 66;
}

namespace {
// What the placeholder needs at most: the failed load's picture, its words and its retry.
constexpr platform::CGFloat kPlaceholderRoom = 240;
}  // namespace

// Reserves 240 points only while the list is unset or empty, which pushes the staking texts down
// and leaves the gap where the placeholder appears.
std::optional<platform::CGFloat> EXPosHomeProListView::heightForFooterInSection(platform::UITableView&, int) {
    if (dataSource && !dataSource->empty()) return std::nullopt;
    return kPlaceholderRoom;
}

std::shared_ptr<platform::UIView> EXPosHomeProListView::viewForFooterInSection(platform::UITableView&, int) {
    // Clear and untouchable: the placeholder and its retry lie under it.
    auto room = platform::UIView::create();
    room->setUserInteractionEnabled(false);
    return room;
}

// Turns a position measured from the top into an offset from the scroll view's middle. With the 43
// point filter header, top is 43.01 and the centre of the room lies at 163.01; in a view 600 high
// the result is 163.01 - 300 = -136.99, so the placeholder moves up.
platform::CGFloat EXPosHomeProListView::verticalOffsetForEmptyDataSet(platform::UIScrollView& scrollView) {
    const auto header = tableView->tableHeaderView();
    // The 0.01 is the section header height from heightForHeaderInSection.
    const platform::CGFloat top = (header ? header->frame().size.height : 0) + 0.01;
    return top + kPlaceholderRoom / 2 - scrollView.bounds().size.height / 2;
}

void EXPosHomeProListView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // A tap on a row that the current list no longer has is ignored.
    if (!dataSource || static_cast<std::size_t>(indexPath.row) >= dataSource->size()) return;
    const auto& project = (*dataSource)[static_cast<std::size_t>(indexPath.row)];
    auto owner = stakingOwner(*this);
    auto navigation = owner ? owner->navigationController() : nullptr;
    // Without an owning screen inside a navigation controller there is nowhere to push to, so the
    // tap does nothing.
    if (!navigation) return;
    const std::string id = std::to_string(project.id);
    if (project.projectType == 3) {
        auto detail = EXPosProtocolDetailVC::create();
        detail->projectID = id;
        // For this type the id also goes to the shared detail server, before the screen is pushed;
        // the position branch gives it only to its screen.
        EXPosDetailServer::shared().projectId = id;
        navigation->pushViewController(detail, true);
        return;
    }
    auto detail = EXPosPositionDetailVC::create();
    detail->projectID = id;
    navigation->pushViewController(detail, true);
}

// The page is the table's delegate, so scroll events arrive here; they are passed on through the
// callback, and dropped while none is set.
void EXPosHomeProListView::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
}

}  // namespace Tradehall
