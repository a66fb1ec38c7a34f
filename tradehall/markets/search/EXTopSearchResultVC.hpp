#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/markets/search/EXTopSearchResultListVC.hpp"

namespace Tradehall {

// The spot matches of a key word: the listed pairs whose display name
// contains it, ignoring case, in catalogue order. An empty key matches none.
// The lower-cased names are kept between keystrokes and made again only when
// the catalogue's pairs are other records than last time.
class EXSpotSearchIndex {
public:
    CoinMapList match(const CoinMapList& pairs, const std::string& keyWord);

private:
    void rebuildIfChanged(const CoinMapList& pairs);

    std::vector<const CoinMapEntity*> source_;
    std::vector<std::string> loweredNames_;
    CoinMapList listed_;
};
CoinMapList searchSpotPairs(const CoinMapList& pairs, const std::string& keyWord);

// The results of the pair search: a spot tab and, with contract trading on, a
// contract tab, each titled with its match count; the selected tab's list is
// filled by each search and kept live.
class EXTopSearchResultVC : public BaseVC, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr platform::CGFloat kHeaderHeight = 52;
    static std::shared_ptr<EXTopSearchResultVC> create();

    std::string keyWord;
    int currentIdx = 0;
    std::vector<std::shared_ptr<EXTopSearchResultListVC>> controllers;

    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& titleV() const { return titleV_; }
    const std::shared_ptr<platform::UIView>& listContainerView();
    const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& segmentedDataSource();

    void search();
    std::vector<std::string> makeTitles(std::optional<std::size_t> spotCount, std::optional<std::size_t> contractCount,
                                        bool initial) const;
    void didSelectTab(int index);
    // Starts on the contract tab, where there is one.
    void selectContractTab();

    void viewDidLoad() override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override { didSelectTab(index); }

protected:
    std::vector<std::shared_ptr<platform::UIViewController>> childrenForAppearanceForwarding() const override;

private:
    void showList(int index);

    std::shared_ptr<segmentedtitle::SegmentedTitleView> titleV_;
    std::shared_ptr<platform::UIView> header_;
    std::shared_ptr<platform::UIView> listContainerView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> segmentedDataSource_;
    EXSpotSearchIndex spotIndex_;
    int shownIdx_ = -1;
};

}  // namespace Tradehall
