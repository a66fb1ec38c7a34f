/*
 * Shows the allowed regions in sections by initial, with a search field above them. viewDidLoad
 * builds the views and calls getRegionInfo, which groups the regions and passes them to
 * reloadSearchView; search results go the same way. The table is answered from regionNameSetions
 * for the sections and regionTableViewRowDatas for the rows, so the two are replaced together
 * before a reload. A tap goes from the row's button through its block to choose, which closes the
 * picker and hands the region to its owner.
 */
#include "tradehall/base/kit/region/RegionVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

RegionTC::RegionTC(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    codeLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    codeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    codeLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(codeLabel);
    // Added last so that it lies over both labels and takes a tap anywhere on the row.
    contentView()->addSubview(btn);
    btn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { btnClick(); },
                   platform::UIControlEventTouchUpInside);
}

// Sets both texts on every call, as a reused cell still carries those of its last region. The
// region is kept for btnClick to hand on.
void RegionTC::configure(const RegionEntity& region, bool han) {
    entity = region;
    // "@" stands for every region: a name of its own and no dialling code.
    const bool all = region.enName == "@" || region.cnName == "@";
    const std::string& name = han ? region.cnName : region.enName;
    // Only the name in the shown language decides the text, while either name being "@" clears the
    // code.
    if (name == "@") {
        nameLabel->setText(han ? LanguageTools::getString("common_action_sendall") : "All");
    } else {
        nameLabel->setText(name);
    }
    codeLabel->setText(all ? std::string() : region.dialingCode);
}

// Does nothing until the row has been configured and given a block.
void RegionTC::btnClick() {
    if (entity && clickRegionCellBlock) clickRegionCellBlock(*entity);
}

void RegionTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // On a row 375 wide the name runs from 15 to 270 and the code from 275 to 355, so a long name
    // ends before the code begins.
    nameLabel->setFrame({15, 0, size.width - 120, size.height});
    codeLabel->setFrame({size.width - 100, 0, 80, size.height});
    btn->setFrame({0, 0, size.width, size.height});
}

RegionHeaderView::RegionHeaderView(const std::string& reuseIdentifier)
    : platform::UITableViewHeaderFooterView(reuseIdentifier) {
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    contentView()->addSubview(nameLabel);
}

void RegionHeaderView::layoutSubviews() {
    platform::UITableViewHeaderFooterView::layoutSubviews();
    // Takes 30 off the width to leave 15 free on both sides.
    nameLabel->setFrame({15, 0, contentView()->bounds().size.width - 30, contentView()->bounds().size.height});
}

void RegionVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    showNavBar(false);
    setTitle(Keelbase::localized("select_area"), nullptr, nullptr);
    // Needs a controller owned by a shared_ptr, as create() makes it; shared_from_this throws
    // otherwise.
    auto self = std::static_pointer_cast<RegionVC>(shared_from_this());
    titleLabel->setText(Keelbase::localized("personal_Center_text22"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    cancelBtn->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    // The theme's placeholder grey: the platform's light grey does not read on the search field by day.
    Keelbase::setPlaceHolderAtt(*searchField, Keelbase::localized("common_text_searchCountry"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    searchField->setFont(Keelbase::ThemeFont::BodyRegular());
    searchField->setTextColor(Keelbase::ThemeLabel::colorMedium());
    searchField->setBackgroundColor(Keelbase::ThemeView::bgTab());
    // Half the height of 32 set below, which makes the ends of the field round.
    searchField->layer()->setCornerRadius(16);
    const auto& host = contentView();
    // The constraints below tie these views to the host and to one another, so all four are placed
    // in it first.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{titleLabel, cancelBtn, searchField, tableView})
        host->addSubview(v);
    constraints::makeConstraints(
        titleLabel, [&](constraints::ConstraintMaker& make) { make.left().top().equalTo(host).offset(16); });
    constraints::makeConstraints(cancelBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(host).offset(-16);
        make.centerY().equalTo(titleLabel);
    });
    constraints::makeConstraints(searchField, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(16);
        make.left().equalTo(host).offset(16);
        make.right().equalTo(host).offset(-16);
        make.height().equalTo(32);
    });
    constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(searchField).bottom()).offset(10);
        make.left().right().bottom().equalTo(host);
    });
    // Registered under the same id that cellForRowAtIndexPath dequeues with; the two have to stay
    // equal.
    tableView->registerCell(RegionTC::kReuseId, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<RegionTC>(id);
    });
    tableView->registerHeaderFooterClass<RegionHeaderView>(RegionHeaderView::kReuseId);
    // The index letters are read as small text: in the theme's text colour, not the system's light blue.
    tableView->sectionIndexColor = Keelbase::ThemeLabel::colorMedium();
    tableView->sectionIndexBackgroundColor = platform::UIColor::clearColor();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    // The controller owns the button and the field, so a strong pointer in their handlers would
    // form a cycle and keep the screen alive.
    std::weak_ptr<RegionVC> weak = self;
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickCancelBtn();
        },
        platform::UIControlEventTouchUpInside);
    searchField->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->searchTextDidChange(s->searchField->text());
        },
        platform::UIControlEventEditingChanged);
    // Comes last because it reloads the table, which by then has its cell and header classes and
    // its data source.
    getRegionInfo();
}

void RegionVC::getRegionInfo() {
    // Read before anything is grouped: the grouping, the search index and the rows all go by han_,
    // and must agree on which name they use.
    han_ = LanguageTools::isHan();
    RegionVM vm;
    const auto regions = CountryList::allowedRegions();
    // The groups are returned by reference, and reloadSearchView copies them while vm still
    // exists.
    reloadSearchView(han_ ? vm.groupByCnName(regions) : vm.groupByEnName(regions));
}

// Shows the given groups, be it the whole catalogue or a search result. The section names are
// taken in the order of the groups, so section 0 is the first initial that has rows.
void RegionVC::reloadSearchView(const RegionGroups& groups) {
    regionTableViewRowDatas = groups;
    regionNameSetions.clear();
    for (const auto& [initial, rows] : groups) regionNameSetions.push_back(initial);
    tableView->reloadData();
    // The first groups that are not empty count as the whole catalogue; later calls, with search
    // results, leave it alone. An empty first load leaves index_ null, and searching then has
    // nothing to look through.
    if (allRowDatas.empty() && !groups.empty()) {
        allRowDatas = groups;
        index_ = std::make_unique<RegionSearchIndex>(allRowDatas, han_);
    }
}

// Each search goes through the whole catalogue and not the last result, so deleting a letter
// brings rows back. An empty text restores the full list.
void RegionVC::searchTextDidChange(const std::string& text) {
    if (text.empty() || !index_) return reloadSearchView(allRowDatas);
    reloadSearchView(index_->search(text));
}

// Closes without calling clickRegionCellBlock, so the owner hears nothing of a cancel.
void RegionVC::clickCancelBtn() {
    Keelbase::KeelbaseAlert::dismiss();
    dismissViewControllerAnimated(true);
}

void RegionVC::choose(const RegionEntity& region) {
    // Copied first, so that whatever closing does to the member, the choice still reaches the
    // owner. The call comes after both dismissals, so a screen opened by the owner is not the one
    // they close.
    auto callback = clickRegionCellBlock;
    Keelbase::KeelbaseAlert::dismiss();
    dismissViewControllerAnimated(true);
    if (callback) callback(region);
}

// Goes from section number to initial to rows, and gives null for a section that is not there, for
// instance when a search has shortened the list.
const std::vector<RegionEntity>* RegionVC::group(int section) const {
    if (section < 0 || section >= static_cast<int>(regionNameSetions.size())) return nullptr;
    auto it = regionTableViewRowDatas.find(regionNameSetions[static_cast<std::size_t>(section)]);
    return it == regionTableViewRowDatas.end() ? nullptr : &it->second;
}

int RegionVC::numberOfSectionsInTableView(platform::UITableView&) {
    return static_cast<int>(regionNameSetions.size());
}

int RegionVC::numberOfRowsInSection(platform::UITableView&, int section) {
    const auto* rows = group(section);
    return rows ? static_cast<int>(rows->size()) : 0;
}

platform::UITableViewCellPtr RegionVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<RegionTC>(table.dequeueReusableCell(RegionTC::kReuseId, indexPath));
    const auto* rows = group(indexPath.section);
    // The table must be given some cell, so a plain one stands in when the row is no longer in its
    // group.
    if (!cell || !rows || indexPath.row >= static_cast<int>(rows->size())) return platform::UITableViewCell::create();
    cell->configure((*rows)[static_cast<std::size_t>(indexPath.row)], han_);
    std::weak_ptr<RegionVC> weak = std::static_pointer_cast<RegionVC>(shared_from_this());
    // Set again at each dequeue, as a reused cell comes with its old block. The pointer is weak
    // because the controller holds the table and the table its cells.
    cell->clickRegionCellBlock = [weak](const RegionEntity& region) {
        if (auto s = weak.lock()) s->choose(region);
    };
    return cell;
}

std::shared_ptr<platform::UIView> RegionVC::viewForHeaderInSection(platform::UITableView& table, int section) {
    auto header =
        std::dynamic_pointer_cast<RegionHeaderView>(table.dequeueReusableHeaderFooterView(RegionHeaderView::kReuseId));
    // The text is set each time since headers are reused too. If no RegionHeaderView could be
    // dequeued, null is returned.
    if (header && section < static_cast<int>(regionNameSetions.size()))
        header->nameLabel->setText(regionNameSetions[static_cast<std::size_t>(section)]);
    return header;
}

}  // namespace Tradehall
