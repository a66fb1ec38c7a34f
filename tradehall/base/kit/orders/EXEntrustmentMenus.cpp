/*
 * Builds a filter bar of drop-down buttons and supplies the option texts and filter values behind
 * them. The two lookup functions run in parallel: a row in one action's titles selects the same
 * row in its values. create() stores the entries before buildMenus() turns each into a button
 * tagged with its index, and a tap uses that tag to pass the entry to onMenuActionCallback. titles
 * and menuItems therefore have to keep the same order for the life of the bar.
 */
#include "tradehall/base/kit/orders/EXEntrustmentMenus.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

std::vector<std::string> localizedAll(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    for (const char* key : keys) texts.push_back(Keelbase::localized(key));
    return texts;
}

}  // namespace

std::vector<std::string> entrustMenuTitles(EXEntrustMenuAction action) {
    switch (action) {
        case EXEntrustMenuAction::entrustmentType:
            return localizedAll(
                {"common_action_sendall", "exchange_order_normal_entrusts", "exchange_order_price_entrusts"});
        case EXEntrustMenuAction::orderType:
            return localizedAll({"common_action_alltypes", "contract_action_buy", "contract_action_sell"});
        case EXEntrustMenuAction::orderState:
            return localizedAll(
                {"common_action_allstatus", "contract_text_orderComplete", "contract_text_orderCancel"});
        case EXEntrustMenuAction::mixCoinMap:
        case EXEntrustMenuAction::none:
            break;
    }
    return {};
}

std::vector<std::string> entrustMenuValues(EXEntrustMenuAction action) {
    switch (action) {
        case EXEntrustMenuAction::entrustmentType:
            // Paired by row with entrustMenuTitles(): choosing exchange_order_price_entrusts, row
            // 2, gives "2".
            return {"", "1", "2"};
        case EXEntrustMenuAction::orderType:
            return {"", "BUY", "SELL"};
        case EXEntrustMenuAction::orderState:
            // Here the value is not the row number: contract_text_orderCancel is row 2 but its
            // value is "4".
            return {"", "2", "4"};
        case EXEntrustMenuAction::mixCoinMap:
        case EXEntrustMenuAction::none:
            break;
    }
    return {};
}

std::vector<EXEntrustMenuItem> EXEntrustMenuItem::getMenuItems() {
    const auto item = [](const char* key, const char* param, EXEntrustMenuAction action) {
        EXEntrustMenuItem entry;
        entry.title = Keelbase::localized(key);
        entry.paramKey = param;
        entry.action = action;
        return entry;
    };
    // The position in this list becomes the button index that setItemHidden() and setItemTitle()
    // take: pair 0, type 1, side 2, status 3.
    return {item("common_action_allTradingPairs", "symbol", EXEntrustMenuAction::mixCoinMap),
            item("common_action_sendall", "type", EXEntrustMenuAction::entrustmentType),
            item("common_action_alltypes", "side", EXEntrustMenuAction::orderType),
            item("common_action_allstatus", "status", EXEntrustMenuAction::orderState)};
}

// buildMenus() calls shared_from_this(), which needs a shared_ptr that already owns the bar, so it
// runs here and not in a constructor.
std::shared_ptr<EXEntrustmentMenus> EXEntrustmentMenus::create(std::vector<EXEntrustMenuItem> items) {
    auto menus = std::make_shared<EXEntrustmentMenus>();
    menus->titles = std::move(items);
    menus->buildMenus();
    return menus;
}

void EXEntrustmentMenus::buildMenus() {
    setBackgroundColor(Keelbase::ThemeView::seperator());
    // With no entries the separators and container stay null and menuItems stays empty. Returning
    // here also keeps the back() call at the end away from an empty vector.
    if (titles.empty()) return;
    auto self = shared_from_this();
    topSeperator = std::make_shared<platform::UIView>();
    topSeperator->setBackgroundColor(Keelbase::ThemeView::seperator());
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::horizontal);
    container->setDistribution(platform::UIStackViewDistribution::fillEqually);
    // The half-point gaps let the bar's separator color show between the buttons as dividers.
    container->setSpacing(0.5);
    bottomSeperator = std::make_shared<platform::UIView>();
    bottomSeperator->setBackgroundColor(Keelbase::ThemeNav::bg());
    addSubview(topSeperator);
    addSubview(container);
    addSubview(bottomSeperator);
    constraints::makeConstraints(topSeperator, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(container, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(topSeperator).bottom());
        make.left().right().equalTo(self);
        // The three strips add up to kHeight: 0.5 + 35.5 + 10 = 46. A change to one of them has to
        // be carried over to that constant.
        make.height().equalTo(35.5);
    });
    constraints::makeConstraints(bottomSeperator, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(container).bottom());
        make.left().right().equalTo(self);
        make.height().equalTo(10);
    });
    // The bar owns its buttons, so a strong pointer in their tap handlers would form a cycle and
    // keep the bar alive.
    std::weak_ptr<EXEntrustmentMenus> weak = std::static_pointer_cast<EXEntrustmentMenus>(self);
    const auto arrow = svgIconImage("coins_drop_down", false);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto button = platform::UIButton::create();
        button->setBackgroundColor(Keelbase::ThemeView::bg());
        button->setImage(arrow, platform::UIControlStateNormal);
        button->setImage(arrow, platform::UIControlStateHighlighted);
        button->setTitle(titles[i].title, platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto menus = weak.lock()) menus->menuDidTap(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        container->addArrangedSubview(button);
        menuItems.push_back(button);
    }
    // Hides whichever entry comes last, so the status entry has to stay at the end of
    // getMenuItems().
    menuItems.back()->setHidden(true);
}

void EXEntrustmentMenus::menuDidTap(platform::UIButton& sender) {
    // A negative tag turns into a huge unsigned index here and fails the bound check below.
    const auto index = static_cast<std::size_t>(sender.tag());
    if (index < titles.size() && onMenuActionCallback) onMenuActionCallback(titles[index]);
}

void EXEntrustmentMenus::setItemHidden(std::size_t index, bool hidden) {
    // This check also covers a bar built without entries, whose container is null.
    if (index >= menuItems.size()) return;
    menuItems[index]->setHidden(hidden);
    container->layoutIfNeeded();
}

// Changes the button text and leaves titles[index].title alone, so the callback still receives the
// entry with its first title.
void EXEntrustmentMenus::setItemTitle(std::size_t index, const std::string& title) {
    if (index >= menuItems.size()) return;
    menuItems[index]->setTitle(title, platform::UIControlStateNormal);
    // The new text can have another width, so layoutSubviews() has to work out the insets again.
    setNeedsLayout();
}

void EXEntrustmentMenus::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The arrow goes 3 points after the title's text; a button moves its
    // title and image by the left inset less the right one.
    for (const auto& button : menuItems) {
        const auto image = button->currentImage();
        const double imageShift = button->titleLabel()->intrinsicContentSize().width + 3;
        // For a title 40 wide and an image 10 wide, the title moves by -5 - 5 = -10 and the image
        // by 21.5 + 21.5 = 43. The title then covers 0 to 40 and the image starts at 43. Without
        // an image the title stays where it is.
        const double titleShift = image ? image->size().width : 0;
        button->setTitleEdgeInsets({0, -titleShift / 2, 0, titleShift / 2});
        button->setImageEdgeInsets({0, imageShift / 2, 0, -imageShift / 2});
    }
}

}  // namespace Tradehall
