/*
 * Declares the picker's row, its section header and the controller that feeds them. A row knows
 * only its own region and reports a tap through its block; the controller answers the table and
 * passes the choice on. Changes to what is listed belong in reloadSearchView, which keeps section
 * names and rows in step.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/region/RegionVM.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// One row of the picker: the name in the interface's language and the dialling code.
class RegionTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseId = "RegionTC";
    explicit RegionTC(const std::string& reuseIdentifier);

    // The region shown, none before configure; a tap hands on this one.
    std::optional<RegionEntity> entity;
    std::function<void(const RegionEntity&)> clickRegionCellBlock;
    const std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UILabel> codeLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> btn = platform::UIButton::create();

    // `han` picks cnName for the text, otherwise enName is used.
    void configure(const RegionEntity& region, bool han);
    void btnClick();
    void layoutSubviews() override;
};

// The section header: the initial of its countries.
class RegionHeaderView : public platform::UITableViewHeaderFooterView {
public:
    static constexpr const char* kReuseId = "RegionHeaderView";
    explicit RegionHeaderView(const std::string& reuseIdentifier);
    const std::shared_ptr<platform::UILabel> nameLabel = platform::UILabel::create();
    void layoutSubviews() override;
};

// The country and region picker: the allowed catalogue by initial, with a
// search that filters on every keystroke.
class RegionVC : public NavCustomVC, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    static std::shared_ptr<RegionVC> create() { return std::make_shared<RegionVC>(); }

    // Runs once a region is chosen, after the picker has been told to close.
    std::function<void(const RegionEntity&)> clickRegionCellBlock;
    RegionGroups regionTableViewRowDatas;
    // The initials in section order, which group() uses to turn a section number into rows. An
    // entry without its group in regionTableViewRowDatas would show as an empty section.
    std::vector<std::string> regionNameSetions;
    // The whole catalogue, kept while searches replace the rows shown, so that clearing the field
    // needs no new grouping.
    RegionGroups allRowDatas;
    const std::shared_ptr<platform::UILabel> titleLabel = platform::UILabel::create();
    const std::shared_ptr<platform::UIButton> cancelBtn = platform::UIButton::create();
    const std::shared_ptr<platform::UITextField> searchField = platform::UITextField::create();
    const std::shared_ptr<platform::UITableView> tableView = platform::UITableView::create();

    void viewDidLoad() override;
    void getRegionInfo();
    void reloadSearchView(const RegionGroups& groups);
    void searchTextDidChange(const std::string& text);
    void clickCancelBtn();
    void choose(const RegionEntity& region);

    int numberOfSectionsInTableView(platform::UITableView&) override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    // The same list names the sections, so the letter at position 3 of the index belongs to
    // section 3.
    std::vector<std::string> sectionIndexTitlesForTableView(platform::UITableView&) override {
        return regionNameSetions;
    }
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 48;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 32; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int section) override;

private:
    // The pointer leads into regionTableViewRowDatas and holds only until the next
    // reloadSearchView.
    const std::vector<RegionEntity>* group(int section) const;
    bool han_ = false;
    // Null until a load brings regions; built with han_ as it was then, so a change of language
    // needs a new index.
    std::unique_ptr<RegionSearchIndex> index_;
};

}  // namespace Tradehall
