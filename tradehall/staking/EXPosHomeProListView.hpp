/*
 * Declares a staking project page together with its two row types and its footer. The page is its
 * own table data source, delegate and placeholder provider, and also acts as a list inside the
 * segmented container. Its owner fills allDataCopy and dataSource and reloads the table; the
 * filter then replaces only dataSource. The rows and the footer follow one pattern, in which the
 * views are created once and configure fills them from an entity.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"

namespace Tradehall {

// A protocol project's row.
class EXPosProtocolCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    // flageIcon shows the new or hot picture and is empty for a project with neither.
    std::shared_ptr<platform::UIImageView> icon, flageIcon;
    // The date label is filled with the project's name, and coinName with its base coin.
    std::shared_ptr<platform::UILabel> coinName, state, date, rate, lockDay, progress;
    // What the rate and the lock days are, beside them.
    std::shared_ptr<platform::UILabel> rateCaption, lockDayCaption;
    // Writes into the labels that onCreate made, so it must not run before it.
    void configure(const EXPosHomeProjectEntity& project);

protected:
    void onCreate() override;
};

// A position project's row.
class EXPosPositionCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> icon, flageIcon;
    // As in the protocol row, date is filled with the project's name.
    std::shared_ptr<platform::UILabel> name, state, rate, date;
    std::shared_ptr<platform::UILabel> rateCaption;
    void configure(const EXPosHomeProjectEntity& project);

protected:
    void onCreate() override;
};

// The staking texts under a page's list, with its FAQ link.
class EXHomeFootView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeFootView> create();
    std::shared_ptr<platform::UILabel> title, detail, contract;
    std::shared_ptr<platform::UIButton> faqbutton;
    std::shared_ptr<platform::UIView> sepView, sepLine;
    // Kept from configure until a tap on the FAQ button; the button is hidden when this address
    // cannot be opened.
    std::string faqURL;
    void configure(const EXPosHomeTypesEntity& config);
    void didClikButton();
    // Meaningful only after configure, as it measures the detail text. Its sum mirrors the frames
    // in layoutSubviews.
    platform::CGFloat fittingHeight(platform::CGFloat width) const;
    void layoutSubviews() override;

private:
    void build();
};

// One page of the staking home: a category's projects under a state filter.
class EXPosHomeProListView : public platform::UIView,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate,
                             public Keelbase::EXEmptyDataSetable,
                             public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXPosHomeProListView> create();

    // Its title is also the only record of the chosen filter.
    std::shared_ptr<platform::UIButton> FitterButton;
    std::shared_ptr<platform::UITableView> tableView;
    // The full list of the page's category, left untouched by the filter, so that another option
    // can start from it again.
    std::optional<std::vector<EXPosHomeProjectEntity>> allDataCopy;
    // The rows on show. Unset and empty both give no rows and keep the placeholder's room; reload
    // the table after changing it.
    std::optional<std::vector<EXPosHomeProjectEntity>> dataSource;
    std::function<void(platform::UIScrollView&)> listViewDidScrollCallback;

    void configFootView(const EXPosHomeTypesEntity& config);
    void didClickAction();
    // Returns the filtered list without changing the page; chooseFilter is what puts it on show.
    std::vector<EXPosHomeProjectEntity> filterProjects(int option) const;
    // The filter's options, in sheet order.
    static std::vector<std::string> filterOptions();

    std::shared_ptr<platform::UIView> listView() override;
    void listDidAppear() override;
    void listDidDisappear() override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    // Almost nothing but not zero, since a grouped table answers zero with its default header
    // height. The placeholder's offset adds the same 0.01.
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0.01; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return platform::UIView::create();
    }
    // A page with no project keeps room for its placeholder between the
    // filter and the staking texts under the list, and shows it there.
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView& scrollView) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void layoutSubviews() override;

private:
    void build();
    // Takes an index into filterOptions and ignores one outside it.
    void chooseFilter(int option);
};

}  // namespace Tradehall
