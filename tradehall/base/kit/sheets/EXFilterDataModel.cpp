/*
 * Builds ready-made sections for the filter panel and turns raw numbers into section styles. Each
 * section factory starts from a fresh model, sets its keys, title and style, and puts the field's
 * placeholder into items; date and mix sections put their second half into extraItems. The
 * makeCoinPairFilter() without arguments reads the market store and hands its market list and a
 * name lookup to the other overload, which makes the choices and finishes through
 * makeInputFilterSection().
 */
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"

#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

std::optional<AppFilterStyle> appFilterStyleFromRaw(int raw) {
    // The bounds are the first and last values of AppFilterStyle, so 6 gives none and 7 gives
    // nullopt. A style added to the enum is refused here until the upper bound grows with it.
    if (raw < 0 || raw > 6) return std::nullopt;
    return static_cast<AppFilterStyle>(raw);
}

std::shared_ptr<EXFilterDataModel> EXFilterDataModel::inputFilter(const std::string& leftKey, const std::string& title,
                                                                  const std::string& placeholder,
                                                                  const std::optional<std::string>& unit,
                                                                  platform::UIKeyboardType keyboard) {
    auto model = create();
    model->leftKey = leftKey;
    model->title = title;
    model->filterType = AppFilterStyle::textInput;
    model->keyBoardType = keyboard;
    // A text section has no choices; its single item carries the placeholder and the unit, and an
    // absent unit becomes an empty string.
    auto item = EXFilterItem::create();
    item->inputPlaceHolder = SheetUI::shared().localized(placeholder);
    item->valueKey = leftKey;
    item->unit = unit.value_or("");
    model->items.push_back(item);
    return model;
}

std::shared_ptr<EXFilterDataModel> EXFilterDataModel::dateRange(const std::string& leftKey, const std::string& rightKey,
                                                                const std::string& title) {
    auto model = create();
    model->leftKey = leftKey;
    model->rightKey = rightKey;
    model->title = title;
    model->filterType = AppFilterStyle::datePair;
    auto start = EXFilterItem::create();
    start->inputPlaceHolder = SheetUI::shared().localized("filter_date_start");
    start->valueKey = leftKey;
    auto end = EXFilterItem::create();
    end->inputPlaceHolder = SheetUI::shared().localized("filter_date_end");
    end->valueKey = rightKey;
    // The start goes into items and the end into extraItems, one entry in each, matching leftKey
    // and rightKey.
    model->items.push_back(start);
    model->extraItems.push_back(end);
    return model;
}

std::shared_ptr<EXFilterDataModel> EXFilterDataModel::makeInputFilterSection(const std::string& title,
                                                                             const std::string& leftKey,
                                                                             const std::string& rightKey,
                                                                             const std::string& placeholder,
                                                                             std::vector<EXFilterItemPtr> extraItems) {
    auto model = create();
    model->title = title;
    model->leftKey = leftKey;
    model->rightKey = rightKey;
    model->filterType = AppFilterStyle::mix;
    auto item = EXFilterItem::create();
    item->inputPlaceHolder = SheetUI::shared().localized(placeholder);
    model->items.push_back(item);
    model->extraItems = std::move(extraItems);
    return model;
}

std::shared_ptr<EXFilterDataModel> EXFilterDataModel::makeCoinPairFilter(
    const std::vector<std::string>& marketSort,
    const std::function<std::optional<std::string>(const std::string& name)>& showNameOf) {
    std::vector<EXFilterItemPtr> items;
    items.reserve(marketSort.size());
    for (const auto& name : marketSort) {
        // The market's own name is the fallback: it stays when it is empty, when no lookup was
        // given or when the lookup finds nothing. If "AAA" is found as "Aaa", both the text and
        // the value key become "Aaa".
        std::string shown = name;
        if (!name.empty() && showNameOf) {
            if (auto found = showNameOf(name)) shown = *found;
        }
        auto item = EXFilterItem::create();
        item->text = shown;
        item->valueKey = shown;
        items.push_back(item);
    }
    auto& ui = SheetUI::shared();
    auto model = makeInputFilterSection(ui.localized("filter_mix_tradeCoinPair"), "coin", "market",
                                        ui.localized("filter_input_coinsymbol"), std::move(items));
    model->itemListHiddenAll = true;
    return model;
}

std::shared_ptr<EXFilterDataModel> EXFilterDataModel::makeCoinPairFilter() {
    auto vm = EXAppMarketManager::shared()->marketVm;
    // A missing entry or an entry without a coin answers nullopt, which makes the overload keep
    // the market name. The lookup runs only during this call and is not stored.
    return makeCoinPairFilter(vm->marketModel.marketSort, [vm](const std::string& name) -> std::optional<std::string> {
        auto entry = vm->coinNamed(name);
        if (!entry || !entry->coin) return std::nullopt;
        return entry->coin->showName;
    });
}

}  // namespace Tradehall
