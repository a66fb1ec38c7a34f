#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"

namespace platform {
class UIButton;
class UIImageView;
}  // namespace platform

namespace Keelbase {
class EXStackView;
}  // namespace Keelbase

namespace Tradehall {

// The bottom sheet offering contract and spot trading, with a check mark on
// the mode chosen last. Choosing a mode stores it, closes the sheet and hands
// the entry to the owner; the close button only closes.
class EXTradingTabSheetView : public platform::UIView {
public:
    static std::shared_ptr<EXTradingTabSheetView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTradingTabSheetView(const platform::CGRect& frame);

    // Called with the chosen entry after it is stored and the sheet is closed.
    EXTradingTabSheetCallback clickedCallbak;

    const std::shared_ptr<platform::UIImageView>& backImgV() const { return backImgV_; }
    const std::shared_ptr<platform::UIButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<Keelbase::EXStackView>& stackView() const { return stackView_; }
    // Built once, from the settings as they are at the first read.
    const std::vector<std::shared_ptr<EXTradingTabSheetModel>>& tabSheetModels();
    const std::vector<std::shared_ptr<EXTradingTabSheetItemView>>& rows() const { return rows_; }

    // The close button's appear animation while the sheet comes in, and its end.
    void addAnimation();
    void removeAnimation();

    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindItems();
    void addObservers();
    void choose(const std::shared_ptr<EXTradingTabSheetModel>& entry);

    std::shared_ptr<platform::UIImageView> backImgV_;
    std::shared_ptr<platform::UIButton> closeButton_;
    std::shared_ptr<Keelbase::EXStackView> stackView_;
    std::vector<std::shared_ptr<EXTradingTabSheetModel>> tabSheetModels_;
    bool modelsBuilt_ = false;
    std::vector<std::shared_ptr<EXTradingTabSheetItemView>> rows_;
};

}  // namespace Tradehall
