/*
 * Builds a pop-up menu's rows from its entries and sends taps back to the list's owner. Each
 * reload clears the stack and makes one row per entry, which takes its look first and then its
 * picture, text, tag and tap closure. A tap goes from the row to the list, which passes on the
 * entry's action if a handler is set.
 */
#include "tradehall/trade/EXBouncedView.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/MenuRowLayout.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

// The theme colours are read when the entry is made. A caller may replace them, and a null
// selectedColor makes setupViews use titleColor unchanged.
EXBouncedModel::EXBouncedModel()
    : image(platform::UIImage::create()),
      selectedColor(Keelbase::ThemeView::bg()),
      titleColor(Keelbase::ThemeLabel::colorLite()) {}

std::shared_ptr<EXBouncedDetailView> EXBouncedDetailView::create(std::shared_ptr<EXBouncedModel> model) {
    return std::make_shared<EXBouncedDetailView>(std::move(model));
}

EXBouncedDetailView::EXBouncedDetailView(std::shared_ptr<EXBouncedModel> model)
    : Keelbase::MenuRowView({.arrow = Keelbase::UIImageTheme::themeImageNamed("transaction_enter")}),
      bounceModel(std::move(model)) {}

void EXBouncedDetailView::setupViews() {
    // A chosen row's title in the brand colour reads on its face only in a shade that reads.
    const auto title = bounceModel->selectedColor ? Keelbase::readableShade(bounceModel->titleColor,
                                                                            bounceModel->selectedColor,
                                                                            label->font()->pointSize())
                                                  : bounceModel->titleColor;
    applyEntry(bounceModel->showSeperator, bounceModel->showArrow, title, !bounceModel->img.empty(), true);
}

std::shared_ptr<EXBouncedView> EXBouncedView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXBouncedView>(frame);
    // placeList waits until the view is whole and owned by its shared pointer.
    view->placeList();
    return view;
}

void EXBouncedView::reloadRows(const std::vector<std::shared_ptr<EXBouncedModel>>& entries,
                               platform::CGFloat rowHeight) {
    Keelbase::removeAllArrangedSubviews(*struckView);
    // The list holds its rows and each row its closure, so a strong pointer would keep the list
    // alive.
    std::weak_ptr<EXBouncedView> weak = std::static_pointer_cast<EXBouncedView>(shared_from_this());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // Tags follow the position: the third entry gets 1002. The number is written to the shared
        // entry too, so a later reload can change it.
        entry->tag = 1000 + static_cast<int>(i);
        auto row = EXBouncedDetailView::create(entry);
        row->setupViews();
        row->action = entry->action;
        if (!entry->img.empty()) row->imgV->setImage(Keelbase::UIImageTheme::themeImageNamed(entry->img));
        row->label->setText(entry->name);
        row->setTag(entry->tag);
        // The entry's action is reported, not the row's text.
        row->clickViewBlock = [weak, entry](const std::string&) {
            auto list = weak.lock();
            if (list && list->clickViewBlock) list->clickViewBlock(entry->action);
        };
        // The list stands its rows at this height.
        row->rowHeight = rowHeight;
        struckView->addArrangedSubview(row);
    }
}

}  // namespace Tradehall
