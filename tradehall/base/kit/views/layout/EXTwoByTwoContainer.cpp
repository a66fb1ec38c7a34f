#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kGridRowHeight = 38;
constexpr platform::CGFloat kRowGap = 15;

// The shipped interface file of a row: two tap areas side by side, each with
// a title over a value.
void registerInterfaceFile() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXTwoByTwoView")) return;
        NibBaseView::registerNib("EXTwoByTwoView", [](NibBaseView& owner) {
            return Keelbase::fillTwoByTwo(static_cast<EXTwoByTwoView&>(owner));
        });
    });
}

}  // namespace

std::shared_ptr<EXTwoByTwoItemModel> EXTwoByTwoItemModel::create() {
    return std::make_shared<EXTwoByTwoItemModel>();
}

EXTwoByTwoItemModel::EXTwoByTwoItemModel()
    : ltitleFont(Keelbase::ThemeFont::BodyBold()),
      rtitleFont(Keelbase::ThemeFont::BodyBold()) {}

std::shared_ptr<EXTwoByTwoView> EXTwoByTwoView::create() {
    registerInterfaceFile();
    return NibBaseView::create<EXTwoByTwoView>();
}

void EXTwoByTwoView::bindTapActions() {
    std::weak_ptr<EXTwoByTwoView> weak = std::static_pointer_cast<EXTwoByTwoView>(shared_from_this());
    auto attach = [&](const std::weak_ptr<platform::UIView>& area, std::function<void()> EXTwoByTwoView::*block) {
        auto view = area.lock();
        if (!view) return;
        view->setUserInteractionEnabled(true);
        view->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak, block](platform::UIGestureRecognizer&) {
                auto self = weak.lock();
                if (self && (*self).*block) ((*self).*block)();
            }));
    };
    attach(leftView, &EXTwoByTwoView::leftViewClickBlock);
    attach(rightView, &EXTwoByTwoView::rightViewClickBlock);
}

void EXTwoByTwoView::bindModel(const EXTwoByTwoItemModel& model) {
    Keelbase::bindTwoByTwo(model, leftTopLabel.get(), leftBottomLabel.get(), rightTopLabel.get(),
                           rightBottomLabel.get());
}

std::shared_ptr<EXTwoByTwoContainer> EXTwoByTwoContainer::create(const platform::CGRect& frame) {
    return std::make_shared<EXTwoByTwoContainer>(frame);
}

void EXTwoByTwoContainer::setItems(const std::vector<std::shared_ptr<EXTwoByTwoItemModel>>& items, bool tapEnabled) {
    for (const auto& row : containers) row->removeFromSuperview();
    containers.clear();
    auto self = shared_from_this();
    std::shared_ptr<EXTwoByTwoView> previous;
    for (const auto& model : items) {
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
