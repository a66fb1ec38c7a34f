#pragma once

#include <memory>
#include <string>

#include <optional>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"

namespace platform {
class UILabel;
}

namespace constraints {
class Constraint;
}

namespace Tradehall {

// Which book a row belongs to: the portrait single column, or the buy or the
// sell table of the landscape book.
enum class EXTransactionCellType { vertical, horizontalbuy, horizontalsell };
enum class EXTransactionDepthHVType { vertical, horizontal };

// One price level of an order book: price in the side's colour, volume, the
// open-order mark and the depth bar. The row does no arithmetic: the book
// fills an `EXDepthEntity` and hands it over.
class EXTransactionCell : public platform::UITableViewCell {
public:
    EXTransactionCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    // Every assignment recolours the price, the mark and the bar together.
    const platform::UIColorPtr& color() const { return color_; }
    void setColor(platform::UIColorPtr color);

    EXTransactionCellType type = EXTransactionCellType::vertical;

    const std::shared_ptr<platform::UILabel>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<platform::UILabel>& volumLabel() const { return volumLabel_; }
    const std::shared_ptr<platform::UIView>& backView() const { return backView_; }
    const std::shared_ptr<platform::UIView>& lineV() const { return lineV_; }
    const std::shared_ptr<platform::UIView>& dotView() const { return dotView_; }

    // Fills the row from the entity; the bar keeps the edge of the row's
    // current type only, so a reused row never keeps an old edge.
    void layoutRow(const EXDepthEntity& entity);

private:
    platform::UIColorPtr color_;
    // The bar's edge is active for this type; only its width follows each level.
    std::optional<EXTransactionCellType> barType_;
    std::shared_ptr<constraints::Constraint> barWidth_;
    std::shared_ptr<constraints::Constraint> barLeft_;
    std::shared_ptr<constraints::Constraint> barRight_;
    std::shared_ptr<platform::UILabel> priceLabel_;
    std::shared_ptr<platform::UILabel> volumLabel_;
    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UIView> lineV_;
    std::shared_ptr<platform::UIView> dotView_;
};

// Portrait book: price, mark, volume from left to right; bar from the right.
class EXTransactionVerticalCell : public EXTransactionCell {
public:
    static constexpr const char* kIdentifier = "EXTransactionVerticalCell";
    EXTransactionVerticalCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
};

// Landscape buy table: volume, mark, price towards the centre line.
class EXTransactionHorizontalbuyCell : public EXTransactionCell {
public:
    static constexpr const char* kIdentifier = "EXTransactionHorizontalbuyCell";
    EXTransactionHorizontalbuyCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
};

// Landscape sell table: price, mark, volume away from the centre line.
class EXTransactionHorizontalsellCell : public EXTransactionCell {
public:
    static constexpr const char* kIdentifier = "EXTransactionHorizontalsellCell";
    EXTransactionHorizontalsellCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
};

// Column titles of a two-sided book: volume, price, volume.
class EXTransactionDepthHeadV : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionDepthHeadV> create(const platform::CGRect& frame = {});
    explicit EXTransactionDepthHeadV(const platform::CGRect& frame);

    EXTransactionDepthHVType type = EXTransactionDepthHVType::horizontal;
    std::shared_ptr<platform::UILabel> leftVolumLabel;
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> righeVolumLabel;

private:
    void build();
};

}  // namespace Tradehall
