#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/home/HomeDisplayEntities.hpp"

namespace Tradehall {

// The card of one recommended pair: name, change, price, fiat value. Its
// layout is chosen once, from the home layout switches.
class RecommendCVC : public platform::UICollectionViewCell {
public:
    enum class Layout { column, centred, none };
    static constexpr const char* kIdentifier = "RecommendCVC";

    explicit RecommendCVC(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> rmbLabel;
    std::shared_ptr<platform::UILabel> amplitudeLabel;
    std::shared_ptr<platform::UIView> titleContainer;
    std::shared_ptr<platform::UIView> hlineV;

    Layout layout() const { return layout_; }
    static Layout chosenLayout();
    // Below 414 points a long decimal price keeps its first 8 characters,
    // without a trailing point.
    static std::string shownPrice(const std::string& close, double screenWidth);

    virtual void setupColumnLayout();
    virtual void setupCenteredLayout();
    virtual void configure(const EXHomeTicker& ticker);
    virtual void configureEntity(const HomeRecommendedEntity& entity);
    void layoutSubviews() override;

private:
    void showDashes();
    Layout layout_ = Layout::none;
};

// A scrolling strip of recommended pairs over a 10-point spacer; a tap opens
// the pair. No screen places it yet.
class RecommendedView : public platform::UIView,
                        public platform::UICollectionViewDataSource,
                        public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr double kSpacerHeight = 10;
    static std::shared_ptr<RecommendedView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit RecommendedView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::vector<HomeRecommendedEntity> rowDatas;
    std::shared_ptr<platform::UICollectionView> collectionV;
    std::shared_ptr<platform::UIView> bottomV;
    static platform::CGSize collectionCCSize();

    void layoutSubviews() override;
    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
};

}  // namespace Tradehall
