/*
 * Shows the theme's colours as a table with one section per category. The colour files are parsed
 * into two parallel lists, category names and their name-to-value tables, and the table callbacks
 * index both by section. Names are stored without their category prefix for display, and themeName
 * puts it back when a cell looks up the real colour. The lists are filled before the table view is
 * created, so its first questions find the data.
 */
#include "tradehall/shell/devhub/VrDebugColors.hpp"

#include "keelbase/foundation/EXBundle.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorConfiguration.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

// --- VrDebugColorCell ---

VrDebugColorCell::VrDebugColorCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier),
      colorName(platform::UILabel::create()),
      colorView(platform::UIView::create()),
      colorValue(platform::UILabel::create()) {
    // The outline keeps a swatch visible when its colour matches the cell background.
    colorView->layer()->setBorderWidth(1);
    colorView->layer()->setBorderColor(platform::UIColor::lightGrayColor());
    contentView()->addSubview(colorName);
    contentView()->addSubview(colorView);
    contentView()->addSubview(colorValue);
}

void VrDebugColorCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The swatch is a square with 10 above and below, and the labels start 10 to the right of it.
    // In a cell 60 high and 375 wide it is 40 by 40 at x 15, the labels start at 65 and are 295
    // wide, with the name at 10 to 30 and the value at 30 to 50. Heights must exceed 20.
    colorView->setFrame({15, 10, size.height - 20, size.height - 20});
    const platform::CGFloat x = size.height + 5;
    colorName->setFrame({x, 10, size.width - x - 15, (size.height - 20) / 2});
    colorValue->setFrame({x, size.height / 2, size.width - x - 15, (size.height - 20) / 2});
}

// --- VrDebugColors ---

VrDebugColors::Tables VrDebugColors::parseTables(std::string_view json) {
    // Text that does not parse, or whose top level is not an array, gives empty tables.
    Tables tables;
    auto parsed = platform::json::parse(json);
    const auto* entries = parsed ? parsed->array() : nullptr;
    if (!entries) return tables;

    struct Category {
        ColorTable colors;
        // Turns false as soon as one entry of the category has a colour that is not a string; the
        // whole category is then left out, including its good entries.
        bool allTexts = true;
    };
    // The map sorts by name, so the order of first appearance is kept separately and used for the
    // output.
    std::vector<std::string> order;
    std::map<std::string, Category> categories;
    for (const auto& entry : *entries) {
        const auto* descriptor = entry.object();
        const auto* category = descriptor ? descriptor->find("category") : nullptr;
        const auto* name = descriptor ? descriptor->find("name") : nullptr;
        // An entry without a text category and a text name is skipped and does not disqualify its
        // category.
        if (!category || !category->string() || !name || !name->string()) continue;
        auto [it, added] = categories.try_emplace(*category->string());
        if (added) order.push_back(*category->string());
        const auto* color = descriptor->find("color");
        if (!color || !color->string()) {
            it->second.allTexts = false;
            continue;
        }
        std::string key = *name->string();
        const std::string prefix = *category->string() + ".";
        // In category "kline" the name "kline.up" becomes "up". A name that is nothing but the
        // prefix stays whole, so no key ends up empty this way.
        if (key.starts_with(prefix) && key.size() > prefix.size()) key.erase(0, prefix.size());
        // Of two entries with the same shortened name, the later one wins.
        it->second.colors[key] = *color->string();
    }
    for (const auto& name : order) {
        auto& category = categories[name];
        if (!category.allTexts) continue;
        tables.categorys.push_back(name);
        // Pushed together with the name so that both lists keep the same index. Moving is fine
        // because a name occurs once in the order.
        tables.colorsArr.push_back(std::move(category.colors));
    }
    return tables;
}

VrDebugColors::Tables VrDebugColors::readTables(const std::filesystem::path& file) {
    auto text = platform::AtomicFile::read(file);
    // A file that cannot be read counts as one without colours.
    return text ? parseTables(*text) : Tables{};
}

VrDebugColors::Tables VrDebugColors::loadTables() {
    auto read = [](const char* mode) {
        auto path = Keelbase::EXThemeBundle().path(std::string("EXThemeColor") + mode, "json", "Color");
        return path ? readTables(*path) : Tables{};
    };
    // The light file decides which categories appear and in what order. The "kline" table alone is
    // replaced, as a whole, by the dark one; if the dark file has none, the light values stay, and
    // if the light file has none, the dark table is not added.
    auto tables = read("Light");
    const auto night = read("Dark");
    for (std::size_t i = 0; i < tables.categorys.size(); ++i) {
        if (tables.categorys[i] != "kline") continue;
        for (std::size_t j = 0; j < night.categorys.size(); ++j) {
            if (night.categorys[j] == "kline") tables.colorsArr[i] = night.colorsArr[j];
        }
    }
    return tables;
}

// Undoes the shortening done while parsing: "kline" and "up" give "kline.up". The bare key is used
// when the active configuration knows it and not the prefixed form; when neither is known, the
// prefixed name is returned.
std::string VrDebugColors::themeName(const std::string& category, const std::string& key) {
    const std::string prefixed = category + "." + key;
    const auto& known = Keelbase::configuartion(Keelbase::UIColorEx().color());
    if (!known.contains(prefixed) && known.contains(key)) return key;
    return prefixed;
}

void VrDebugColors::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle(Keelbase::formatWithArguments(LanguageTools::getString("tradeLimit_text_everyDayBuy"), {"3"}));

    auto tables = loadTables();
    for (std::size_t i = 0; i < tables.categorys.size(); ++i) {
        // Appended in pairs, so section i means the same category in both lists.
        categorys.push_back(std::move(tables.categorys[i]));
        colorsArr.push_back(std::move(tables.colorsArr[i]));
    }

    colorTable = platform::UITableView::create();
    auto self = std::static_pointer_cast<VrDebugColors>(shared_from_this());
    // The screen owns the table, so the table gets weak references back; strong ones would form a
    // cycle.
    colorTable->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    colorTable->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    // cellForRowAtIndexPath casts the dequeued cell without a check and depends on this class
    // being registered under that identifier.
    colorTable->registerClass<VrDebugColorCell>(VrDebugColorCell::kIdentifier);
    auto root = view();
    root->addSubview(colorTable);
    constraints::makeConstraints(colorTable, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(root); });
}

int VrDebugColors::numberOfSectionsInTableView(platform::UITableView&) {
    return static_cast<int>(categorys.size());
}

int VrDebugColors::numberOfRowsInSection(platform::UITableView&, int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= colorsArr.size()) return 0;
    return static_cast<int>(colorsArr[static_cast<std::size_t>(section)].size());
}

platform::UITableViewCellPtr VrDebugColors::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<VrDebugColorCell>(table.dequeueReusableCell(VrDebugColorCell::kIdentifier, indexPath));
    const auto section = static_cast<std::size_t>(indexPath.section);
    if (section >= colorsArr.size()) return cell;
    const auto& colors = colorsArr[section];
    auto it = colors.begin();
    // The table can't be indexed by number, so the iterator is walked to the row. Capping at the
    // size makes a row past the end, or a negative one, land on end() instead of running beyond
    // it.
    std::advance(it, std::min<std::size_t>(static_cast<std::size_t>(indexPath.row), colors.size()));
    if (it == colors.end()) return cell;
    cell->colorName->setText(it->first);
    cell->colorValue->setText(it->second);
    // The text shows the value from the file, while the swatch asks the theme for the colour by
    // name, so the two can differ.
    cell->colorView->setBackgroundColor(Keelbase::themeColor(themeName(categorys[section], it->first)));
    return cell;
}

std::shared_ptr<platform::UIView> VrDebugColors::viewForHeaderInSection(platform::UITableView&, int section) {
    auto label = platform::UILabel::create({0, 0, SCREEN_WIDTH(), kHeaderHeight});
    // A section out of range still gets a header, just without text.
    if (section >= 0 && static_cast<std::size_t>(section) < categorys.size())
        label->setText(categorys[static_cast<std::size_t>(section)]);
    label->setBackgroundColor(platform::UIColor::cyanColor());
    return label;
}

}  // namespace Tradehall
