#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/markets/detail/KLineView.hpp"

namespace Tradehall {

// A compact interval bar: six intervals and "more", which opens a panel of
// the further configured intervals below the bar. The chosen button's tag
// travels on `subject`; every button follows it.
class KLineTimeView : public platform::UIView {
public:
    static constexpr int kFirstTag = 1000;
    static constexpr int kMoreTag = 2000;
    static constexpr double kPanelWidth = 64;
    static constexpr double kPanelRowHeight = 41;
    static std::shared_ptr<KLineTimeView> create(const platform::CGRect& frame = {});
    explicit KLineTimeView(const platform::CGRect& frame);

    rx::BehaviorSubject<int> subject{-1};

    const std::shared_ptr<platform::UIButton>& minHourBtn();
    const std::shared_ptr<platform::UIButton>& oneMinBtn();
    const std::shared_ptr<platform::UIButton>& fiveMinBtn();
    const std::shared_ptr<platform::UIButton>& fifteenMinBtn();
    const std::shared_ptr<platform::UIButton>& halfHourBtn();
    const std::shared_ptr<platform::UIButton>& hourBtn();
    const std::shared_ptr<platform::UIButton>& moreBtn();
    const std::shared_ptr<platform::UIView>& showView();
    const std::vector<std::shared_ptr<platform::UIButton>>& panelButtons() const { return panelButtons_; }

    void clickBtn(platform::UIButton& sender);

    void layoutSubviews() override;
    std::shared_ptr<platform::UIView> hitTest(platform::CGPoint point,
                                              const platform::UIEvent* event = nullptr) override;

private:
    void build();
    std::shared_ptr<platform::UIButton> makeButton(const std::string& text, int tag);
    std::shared_ptr<platform::UIButton>& rowButton(std::size_t index, const char* key);

    std::vector<std::string> scales_;
    std::shared_ptr<platform::UIButton> row_[7];
    std::shared_ptr<platform::UIView> showView_;
    std::vector<std::shared_ptr<platform::UIButton>> panelButtons_;
    rx::DisposeBag disposeBag_;
};

// A K-line pane with the compact interval bar on top and a cover text while
// there is nothing to draw.
class KLineDetailsView : public platform::UIView {
public:
    static constexpr double kTimeBarHeight = 41;
    static constexpr double kChartHeight = 374;
    static std::shared_ptr<KLineDetailsView> create(const platform::CGRect& frame = {});
    explicit KLineDetailsView(const platform::CGRect& frame);

    const std::shared_ptr<platform::UILabel>& noDataLabel();
    const std::shared_ptr<KLineTimeView>& kLineTimeView();
    const std::shared_ptr<KLineView>& kLineView();

    // Hands the records to the pane and redraws it.
    void setRecords(std::vector<KlineChartData> records);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> noDataLabel_;
    std::shared_ptr<KLineTimeView> kLineTimeView_;
    std::shared_ptr<KLineView> kLineView_;
};

}  // namespace Tradehall
