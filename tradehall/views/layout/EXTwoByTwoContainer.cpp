/*
 * Builds a vertical grid of rows, each showing two title-over-value pairs side by side that can
 * react to taps. setItems turns item models into rows: it creates a view, binds taps if asked,
 * sets the fonts, lets bindModel fill in text and colours, then pins the row under the previous
 * one. A builder registered by name supplies the row's layout and fills the area and label members
 * that these later steps use.
 */
#include "tradehall/views/layout/EXTwoByTwoContainer.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

namespace {

// With rows 38 high and gaps of 15, row tops lie 53 apart: three rows start at 0, 53 and 106, and
// the last ends at 144.
constexpr platform::CGFloat kGridRowHeight = 38;
constexpr platform::CGFloat kRowGap = 15;

// The shipped interface file of a row: two tap areas side by side, each with
// a title over a value.
void registerInterfaceFile() {
    // Concurrent first calls wait for this one registration, and a builder already registered
    // under the name is kept.
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXTwoByTwoView")) return;
        NibBaseView::registerNib("EXTwoByTwoView", [](NibBaseView& owner) {
            auto& row = static_cast<EXTwoByTwoView&>(owner);
            auto content = platform::UIView::create();
            auto left = platform::UIView::create();
            auto right = platform::UIView::create();
            content->addSubview(left);
            content->addSubview(right);
            row.leftView = left;
            row.rightView = right;
            row.leftTopLabel = platform::UILabel::create();
            row.leftBottomLabel = platform::UILabel::create();
            row.rightTopLabel = platform::UILabel::create();
            row.rightBottomLabel = platform::UILabel::create();
            constraints::makeConstraints(left, [&](constraints::ConstraintMaker& make) {
                make.left().top().bottom().equalTo(content);
                // The left area takes half the width and the right one runs from there to the
                // content's right edge, so at 300 wide both get 150.
                make.width().equalTo(content).multipliedBy(0.5);
            });
            constraints::makeConstraints(right, [&](constraints::ConstraintMaker& make) {
                make.right().top().bottom().equalTo(content);
                make.left().equalTo(constraints::of(left).right());
            });
            auto fill = [](const std::shared_ptr<platform::UIView>& area, const std::shared_ptr<platform::UILabel>& top,
                           const std::shared_ptr<platform::UILabel>& bottom) {
                area->addSubview(top);
                area->addSubview(bottom);
                constraints::makeConstraints(
                    top, [&](constraints::ConstraintMaker& make) { make.left().right().top().equalTo(area); });
                constraints::makeConstraints(
                    bottom, [&](constraints::ConstraintMaker& make) { make.left().right().bottom().equalTo(area); });
            };
            fill(left, row.leftTopLabel, row.leftBottomLabel);
            fill(right, row.rightTopLabel, row.rightBottomLabel);
            return content;
        });
    });
}

}  // namespace

std::shared_ptr<EXTwoByTwoItemModel> EXTwoByTwoItemModel::create() {
    return std::make_shared<EXTwoByTwoItemModel>();
}

// A new model can be shown without further styling: dark titles, medium contents and the bold body
// font throughout.
EXTwoByTwoItemModel::EXTwoByTwoItemModel()
    : ltitleColor(Keelbase::ThemeLabel::colorDark()),
      lcontentColor(Keelbase::ThemeLabel::colorMedium()),
      rtitleColor(Keelbase::ThemeLabel::colorDark()),
      rcontentColor(Keelbase::ThemeLabel::colorMedium()),
      lcontentFont(Keelbase::ThemeFont::BodyBold()),
      rcontentFont(Keelbase::ThemeFont::BodyBold()),
      ltitleFont(Keelbase::ThemeFont::BodyBold()),
      rtitleFont(Keelbase::ThemeFont::BodyBold()) {}

std::shared_ptr<EXTwoByTwoView> EXTwoByTwoView::create() {
    registerInterfaceFile();
    return NibBaseView::create<EXTwoByTwoView>();
}

void EXTwoByTwoView::bindTapActions() {
    // The closures hold the row weakly, because row, area, recognizer and closure would otherwise
    // keep one another alive. The row must already be owned by a shared_ptr, so this can't run in
    // its constructor.
    std::weak_ptr<EXTwoByTwoView> weak = std::static_pointer_cast<EXTwoByTwoView>(shared_from_this());
    auto attach = [&](const std::weak_ptr<platform::UIView>& area, std::function<void()> EXTwoByTwoView::*block) {
        auto view = area.lock();
        if (!view) return;
        view->setUserInteractionEnabled(true);
        view->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak, block](platform::UIGestureRecognizer&) {
                auto self = weak.lock();
                // The block is read at tap time through the member pointer, so it may be set or
                // replaced after binding; while it is empty, a tap does nothing.
                if (self && (*self).*block) ((*self).*block)();
            }));
    };
    attach(leftView, &EXTwoByTwoView::leftViewClickBlock);
    attach(rightView, &EXTwoByTwoView::rightViewClickBlock);
}

// Fonts are left to setItems. Missing labels are skipped, and just the right-hand pair takes its
// alignment from the model.
void EXTwoByTwoView::bindModel(const EXTwoByTwoItemModel& model) {
    auto apply = [](const std::shared_ptr<platform::UILabel>& label, const std::string& text,
                    const std::shared_ptr<platform::UIColor>& color) {
        if (!label) return;
        label->setText(text);
        label->setTextColor(color);
    };
    apply(leftTopLabel, model.ltitle, model.ltitleColor);
    apply(leftBottomLabel, model.lcontent, model.lcontentColor);
    apply(rightTopLabel, model.rtitle, model.rtitleColor);
    apply(rightBottomLabel, model.rcontent, model.rcontentColor);
    if (rightTopLabel) rightTopLabel->setTextAlignment(model.rightAlignment);
    if (rightBottomLabel) rightBottomLabel->setTextAlignment(model.rightAlignment);
}

std::shared_ptr<EXTwoByTwoContainer> EXTwoByTwoContainer::create(const platform::CGRect& frame) {
    return std::make_shared<EXTwoByTwoContainer>(frame);
}

void EXTwoByTwoContainer::setItems(const std::vector<std::shared_ptr<EXTwoByTwoItemModel>>& items, bool tapEnabled) {
    // The rows are detached before the list that finds them is cleared, so a second call replaces
    // the grid instead of adding to it.
    for (const auto& row : containers) row->removeFromSuperview();
    containers.clear();
    auto self = shared_from_this();
    std::shared_ptr<EXTwoByTwoView> previous;
    for (const auto& model : items) {
        // A null model leaves previous unchanged, so the next row closes up without an empty slot.
        if (!model) continue;
        auto row = EXTwoByTwoView::create();
        if (tapEnabled) row->bindTapActions();
        row->setBackgroundColor(Keelbase::ThemeView::bg());
        if (row->leftBottomLabel) row->leftBottomLabel->setFont(model->lcontentFont);
        if (row->rightBottomLabel) row->rightBottomLabel->setFont(model->rcontentFont);
        if (row->leftTopLabel) row->leftTopLabel->setFont(model->ltitleFont);
        if (row->rightTopLabel) row->rightTopLabel->setFont(model->rtitleFont);
        row->bindModel(*model);
        containers.push_back(row);
        // The row joins the container before its constraints are made, because they tie it to the
        // container and to a sibling row, and such views need a common ancestor.
        addSubview(row);
        constraints::makeConstraints(row, [&](constraints::ConstraintMaker& make) {
            make.height().equalTo(kGridRowHeight);
            make.left().width().equalTo(self);
            if (previous) {
                make.top().equalTo(constraints::of(previous).bottom()).offset(kRowGap);
            } else {
                make.top().equalTo(self);
            }
        });
        previous = row;
    }
}

}  // namespace Tradehall
