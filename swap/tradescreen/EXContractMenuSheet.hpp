#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSBouncedView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// One entry of the function menu: its icon over its caption.
class EXContractMenuItemView : public platform::UICollectionViewCell {
public:
    explicit EXContractMenuItemView(const platform::CGRect& frame = {});

    const std::shared_ptr<EXSBouncedModel>& model() const { return model_; }
    void setModel(std::shared_ptr<EXSBouncedModel> model);

    const std::shared_ptr<platform::UIImageView>& imgV() const { return imgV_; }
    const std::shared_ptr<platform::UILabel>& nameLabel() const { return nameLabel_; }

private:
    std::shared_ptr<EXSBouncedModel> model_ = EXSBouncedModel::create();
    std::shared_ptr<platform::UIImageView> imgV_;
    std::shared_ptr<platform::UILabel> nameLabel_;
};

// The footer under the entries: a star and the text that adds the contract
// to the favourites or removes it. A tap anywhere flips the star.
class MenuFooterView : public platform::UICollectionReusableView {
public:
    static std::shared_ptr<MenuFooterView> create(const platform::CGRect& frame = {});
    explicit MenuFooterView(const platform::CGRect& frame = {});

    std::function<void(bool)> likeBlock;
    const std::shared_ptr<platform::UIView> bgView = platform::UIView::create();
    const std::shared_ptr<platform::UIButton>& imageIV() const { return imageIV_; }
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }

    void click();
    void layoutSubviews() override;

private:
    void setSubView();
    std::shared_ptr<platform::UIButton> imageIV_;
    std::shared_ptr<platform::UILabel> titleLabel_;
};

// The trading screen's panel of further functions, dropping from the top:
// a title bar, the entries four to a row, and the favourite footer. It only
// shows, animates and reports; the screen does what was chosen. Create one
// per opening with `create()`.
class EXContractMenuSheet : public platform::UIView,
                            public platform::UICollectionViewDataSource,
                            public platform::UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<EXContractMenuSheet> create(const platform::CGRect& frame = {});
    explicit EXContractMenuSheet(const platform::CGRect& frame = {});
    ~EXContractMenuSheet() override;

    // Builds a panel for the entries and the contract, sized as the screen
    // sizes it, and drops it from the top.
    static std::shared_ptr<EXContractMenuSheet> show(const std::vector<std::shared_ptr<EXSBouncedModel>>& entries,
                                                     const std::optional<EXSwapItemModel>& item,
                                                     std::function<void(const EXSBouncedModel&)> chosen,
                                                     std::function<void(bool)> favourite);

    const std::string cellid = "EXContractMenuItemView";
    const std::string footid = "MenuFooterView";
    std::vector<std::shared_ptr<EXSBouncedModel>> sudokudatas;
    double animationDuration = 0.8;
    double delayBase = 0.1;
    std::vector<platform::NSIndexPath> showedIdxPath;
    bool userLiked = false;
    std::function<void(const EXSBouncedModel&)> menuItemCallback;
    std::function<void(bool)> addFavirateCallback;

    const std::optional<EXSwapItemModel>& itemModel() const { return itemModel_; }
    // Reads the favourite state of a present contract and rebuilds the grid.
    void setItemModel(const std::optional<EXSwapItemModel>& item);

    const std::shared_ptr<platform::UIView>& titleBg();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIButton>& closeBtn();
    const std::shared_ptr<platform::UICollectionView>& sudokuCollection();

    void bindSudokus(const std::vector<std::shared_ptr<EXSBouncedModel>>& entries);
    // The grid's height for that many entries, footer included.
    static platform::CGFloat getCollectionViewHeight(int count);
    void dismiss();
    // Reports a favourite toggle, once the panel has closed.
    void collecion(bool add);
    // The footer's text for the current contract and state.
    std::string footerText() const;

    int numberOfItemsInSection(platform::UICollectionView&, int) override {
        return static_cast<int>(sudokudatas.size());
    }
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(
        platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView> viewForSupplementaryElementOfKind(
        platform::UICollectionView& collection, const std::string& kind, const platform::NSIndexPath& indexPath) override;
    void willDisplayCell(platform::UICollectionView& collection, platform::UICollectionViewCell& cell,
                         const platform::NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::UICollectionView& collection,
                                  const platform::NSIndexPath& indexPath) override;

    void layoutSubviews() override;

    // Delay of one panel closing before it reports.
    static constexpr double kReportDelay = 0.1;
    static constexpr platform::CGFloat kFooterHeight = 52;

private:
    void build();
    void moveAnimation(platform::UICollectionView& collection, platform::UICollectionViewCell& cell,
                       const platform::NSIndexPath& indexPath);
    std::shared_ptr<EXContractMenuSheet> self();

    std::optional<EXSwapItemModel> itemModel_;
    std::shared_ptr<platform::UIView> titleBg_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIButton> closeBtn_;
    std::shared_ptr<platform::UICollectionView> sudokuCollection_;
};

}  // namespace Swap
