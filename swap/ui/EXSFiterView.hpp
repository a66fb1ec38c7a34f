#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/core/EXDrawViewModel.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXCOSearchBar.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

// One contract group of a picker: its title, the contracts listed and the
// group's full list (the same objects as the public store's rows).
struct EXSFiterGroup {
    std::string name;
    std::vector<std::shared_ptr<EXSwapItemModel>> searData;
    std::vector<std::shared_ptr<EXSwapItemModel>> originData;
};

// One contract row: its display name and a check mark while selected.
class EXFilerListCell : public platform::UITableViewCell {
public:
    EXFilerListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> checkImage;

    const std::shared_ptr<EXSwapItemModel>& item() const { return item_; }
    // Nothing changes for none.
    void setItem(std::shared_ptr<EXSwapItemModel> item);

    void didMoveToSuperview() override;

private:
    void build();
    bool built_ = false;
    std::shared_ptr<EXSwapItemModel> item_;
};

// The contracts of one group, narrowed by the search key.
class EXFilerListView : public EXCOCustomBaseView,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<EXDrawViewModel> vm = std::make_shared<EXDrawViewModel>();
    std::vector<std::shared_ptr<EXSwapItemModel>> orinDatas;
    std::vector<std::shared_ptr<EXSwapItemModel>> rowDatas;
    const std::string cellId = "EXFilerListCell";
    std::shared_ptr<platform::UITableView> marketListTable;

    // All rows for an empty key, else those whose symbol holds the key in any case.
    void updateData(const std::string& key);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

protected:
    void setSubView() override;
};

// The half-screen sheet that picks one contract to filter a list by: a
// search bar, one segment and one list per contract group. A choice is
// published on `vm` and closes the sheet, once.
class EXSFiterView : public EXBaseContainView {
public:
    static std::shared_ptr<EXSFiterView> create(std::vector<EXSFiterGroup> groups);
    EXSFiterView(const platform::CGRect& frame, std::vector<EXSFiterGroup> groups);

    std::shared_ptr<EXDrawViewModel> vm = std::make_shared<EXDrawViewModel>();
    std::vector<EXSFiterGroup> dataSouce;
    std::vector<std::shared_ptr<EXFilerListView>> vcs;
    bool isSearching = false;
    std::shared_ptr<platform::UIScrollView> listContainerView;
    std::shared_ptr<EXCOSearchBar> searchBar;

    std::vector<std::string> configTitles() override;
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    void configSubView();
    std::vector<EXSFiterGroup> groups_;
    rx::DisposeBag bag_;
};

// A flat filled button for interface files: white title, square corners,
// and a lighter fill while pressed.
class EXSFlatBtn : public EXSButton {
public:
    static std::shared_ptr<EXSFlatBtn> create(const platform::CGRect& frame = {});
    explicit EXSFlatBtn(const platform::CGRect& frame = {});

    const std::shared_ptr<platform::UIColor>& bgColor() const { return bgColor_; }
    void setBgColor(std::shared_ptr<platform::UIColor> color);

private:
    std::shared_ptr<platform::UIColor> bgColor_;
};

}  // namespace Swap
