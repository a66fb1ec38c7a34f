#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// One colour of the viewer: its key, a swatch and its stored value.
class VrDebugColorCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "VrDebugColorCell";
    VrDebugColorCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> colorName;
    std::shared_ptr<platform::UIView> colorView;
    std::shared_ptr<platform::UILabel> colorValue;

    void layoutSubviews() override;
};

// The theme colour tables by category, with a swatch of the live colour of
// every key: day colours, with the chart colours of the night theme.
class VrDebugColors : public platform::UIViewController,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kHeaderHeight = 40;
    static constexpr platform::CGFloat kRowHeight = 80;

    using ColorTable = std::map<std::string, std::string>;
    struct Tables {
        std::vector<std::string> categorys;
        std::vector<ColorTable> colorsArr;
    };

    static std::shared_ptr<VrDebugColors> create() { return std::make_shared<VrDebugColors>(); }

    std::vector<std::string> categorys;
    std::vector<ColorTable> colorsArr;
    std::shared_ptr<platform::UITableView> colorTable;

    // A theme colour file read as categories of key -> value texts: the key
    // is the colour's name without its "<category>." prefix. A category
    // holding a colour that is no single text (a gradient) is left out, as is
    // any entry that is no descriptor. Nothing for a missing or unreadable file.
    static Tables readTables(const std::filesystem::path& file);
    static Tables parseTables(std::string_view json);
    // The day tables with the night theme's "kline" category, from the theme bundle.
    static Tables loadTables();
    // The theme name of a key of a category: "<category>.<key>", or the key
    // itself where the theme names it without a prefix.
    static std::string themeName(const std::string& category, const std::string& key);

    void viewDidLoad() override;

    int numberOfSectionsInTableView(platform::UITableView&) override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::vector<std::string> sectionIndexTitlesForTableView(platform::UITableView&) override { return categorys; }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override {
        return kHeaderHeight;
    }
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
};

}  // namespace Tradehall
