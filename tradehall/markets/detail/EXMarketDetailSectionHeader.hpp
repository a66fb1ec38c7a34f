/*
 * Declares the tab kinds, a label that paints its own bar, and the header that joins three such
 * labels with two rows of column titles. The three tap methods share one private path, which
 * updates type and then tells the owner through headerActionCallback.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/markets/deals/TransactionDetailsTC.hpp"
#include "tradehall/markets/detail/KLineDepthView.hpp"

namespace Tradehall {

// The values index the label array in selectTab, so a new or moved entry needs the same change
// there.
enum class TransactionDetailsType { depth, deal, introduce };

// A tab title with a short indicator bar under its centre.
class DepthMenuLabel : public platform::UILabel {
public:
    static std::shared_ptr<DepthMenuLabel> create() { return std::make_shared<DepthMenuLabel>(); }
    double topInset = 0, bottomInset = 0, leftInset = 0, rightInset = 0;
    double indicatorWidth = 15;
    double indicatorHeight = 3;
    // After changing this, call setNeedsDisplay to have the bar repainted.
    std::shared_ptr<platform::UIColor> indicatorColor = platform::UIColor::clearColor();

    void draw(const platform::CGRect& rect) override;
    void drawTextInRect(const platform::CGRect& rect) override;
    platform::CGSize intrinsicContentSize() const override;
};

// Three tabs (book, deals, introduction) over the matching column titles.
class EXMarketDetailSectionHeader : public NibBaseView {
public:
    static constexpr double kMenuHeight = 36;
    static std::shared_ptr<EXMarketDetailSectionHeader> create(const platform::CGRect& frame = {});
    explicit EXMarketDetailSectionHeader(const platform::CGRect& frame);

    // Runs when a tap moves to a different tab, not for the initial selection or a repeated tap.
    // It may stay empty.
    std::function<void(TransactionDetailsType)> headerActionCallback;
    std::shared_ptr<DepthMenuLabel> depthLabel, orderLabel, introduceLabel;
    std::shared_ptr<platform::UIView> topMenuView;
    bool isSwap = false;
    std::shared_ptr<TransactionDetailsV> dealcellMenu;
    std::shared_ptr<TransactionDepthTV> depthMenu;
    TransactionDetailsType type = TransactionDetailsType::depth;

    void selectTab(TransactionDetailsType kind);
    void depthLabelTapped();
    void recordLabelTapped();
    void introduceLabelTapped();

protected:
    void onCreate() override;

private:
    void tapped(TransactionDetailsType kind);
};

}  // namespace Tradehall
