#pragma once

#include <memory>
#include <string>
#include <utility>

#include "keelbase/ui/base/EXReusableView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Tradehall {

// The base of table cells built in code: no selection highlight, the theme's
// view background, then `onCreate` and `onBind`, each once. Register with
// `EXBaseCell::registerIn<Cell>(table)` so the table's new cells run the hooks
// at creation; a cell made some other way runs them when it first joins a view.
class EXBaseCell : public platform::UITableViewCell {
public:
    template <typename Cell = EXBaseCell>
    static std::shared_ptr<Cell> create(
        platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
        const std::string& reuseIdentifier = Keelbase::EXReusableView<Cell>::reuseIdentifier()) {
        auto cell = std::make_shared<Cell>(style, reuseIdentifier);
        static_cast<EXBaseCell&>(*cell).finishCreation();
        return cell;
    }

    // Registers `Cell` under its default reuse identifier.
    template <typename Cell>
    static void registerIn(platform::UITableView& table) {
        table.registerCell(Keelbase::EXReusableView<Cell>::reuseIdentifier(), [](const std::string& identifier) {
            return platform::UITableViewCellPtr(create<Cell>(platform::UITableViewCellStyle::defaultStyle, identifier));
        });
    }

    explicit EXBaseCell(platform::UITableViewCellStyle style = platform::UITableViewCellStyle::defaultStyle,
                        std::string reuseIdentifier = {});

    void setSelectedAnimated(bool selected, bool animated) override;
    void didMoveToSuperview() override;

protected:
    virtual void onCreate() {}
    virtual void onBind() {}

private:
    void finishCreation();
    bool created_ = false;
};

}  // namespace Tradehall
