/*
 * Shows a contract's risk tiers as a table of cards, with a line of text below them. The
 * controller turns `dataModel` into `items_` whenever the table asks for the row count, and the
 * cells are then filled from that list. Each card builds its labels once and gets new texts
 * through `setItem`, while a tap on a title goes to `click` with the title's tag. Card height,
 * label positions and underlines are fixed numbers that depend on each other, so a change to one
 * has to be carried through the rest.
 */
#include "swap/positions/EXLeverageAndMarginInfoVc.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Registration and dequeuing must use the same identifier, otherwise the table finds no cell class
// for the row.
constexpr const char* kTierCell = "EXLeverageAndMarginCell";

std::string tierText(std::string_view key) {
    return EXLanguageTools::getString(key);
}

std::string tierRangeTitle(const std::string& coin) {
    return Keelbase::formatWithArguments(tierText("PositionBraket"), {coin});
}

}  // namespace

// Filled by position, so the order must match the member declaration: level, lowest value, highest
// value, leverage, rate. All five are strings, so the compiler would not notice two of them
// swapped.
EXLeverMarginItem EXLeverMarginItem::fromDictionary(const platform::ValueObject& object) {
    return {exsTextField(object, "level"), exsTextField(object, "minPositionValue"),
            exsTextField(object, "maxPositionValue"), exsTextField(object, "maxLever"),
            exsTextField(object, "minMarginRate")};
}

// A reply whose tier field is not an array gives an empty list, which the table shows as no cards.
std::vector<EXLeverMarginItem> EXLeverMarginItem::itemsOf(const EXLeverMarginData& data) {
    std::vector<EXLeverMarginItem> items;
    const auto* list = data.leverMarginInfo.array();
    if (!list) return items;
    for (const auto& element : *list)
        if (const auto* object = element.object()) items.push_back(fromDictionary(*object));
    return items;
}

// Creates the fixed parts of the card: three title and value pairs, the underlines and the corner
// mark. Texts that depend on the tier come later, from `setItem`.
void EXLeverageAndMarginCell::setUpView() {
    container = platform::UIView::create();
    container->setBackgroundColor(Keelbase::ThemeView::newbg());
    container->layer()->setCornerRadius(10);
    container->setClipsToBounds(true);
    contentView()->addSubview(container);
    of(container).makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalTo(contentView()).offset(16);
        make.right().equalTo(contentView()).offset(-16);
        make.bottom().equalTo(contentView());
    });
    // The cell owns the labels, the labels own their tap recognizers and those own the handlers,
    // so the handlers hold the cell weakly to avoid a cycle.
    std::weak_ptr<EXLeverageAndMarginCell> weak = std::static_pointer_cast<EXLeverageAndMarginCell>(shared_from_this());
    // The tag is both the label's tag and the column number handed to `click`, so the numbers 0, 1
    // and 2 given below must stay in step with the choices made there.
    const auto title = [&](std::string value, int tag) {
        auto l = platform::UILabel::create();
        l->setFont(Keelbase::ThemeFont::SecondaryMedium());
        l->setTextColor(Keelbase::ThemeLabel::colorMedium());
        l->setText(std::move(value));
        l->setTag(tag);
        // Labels ignore touches by default; without this the recognizer would never fire.
        l->setUserInteractionEnabled(true);
        l->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak, tag](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->click(tag);
        }));
        return l;
    };
    const auto value = [] {
        auto l = platform::UILabel::create();
        l->setFont(Keelbase::ThemeFont::H3Medium());
        l->setTextColor(Keelbase::ThemeLabel::colorLite());
        return l;
    };
    positionNominalValueTitleLabel = title(tierText("PositionBraket"), 0);
    positionNominalValueVlaueLabel = value();
    maxLeverageLabel = title(tierText("MaxLeverage"), 1);
    maxLeverageValueLabel = value();
    maintainMarginRatio = title(tierText("MtncMgRt"), 2);
    maintainMarginRatioVlaueLabel = value();
    // Only an initial text; `setItem` overwrites it with the tier's own rate.
    maintainMarginRatioVlaueLabel->setText("5%");
    std::shared_ptr<platform::UIView> above;
    int index = 0;
    // Stacks the labels from top to bottom, even indexes being titles (15 high) and odd ones
    // values (23 high). The first starts at 16, a value follows its title after 4 and the next
    // title follows after 24. That puts the titles at 16, 82 and 148, and the last value ends at
    // 190. The list must keep alternating title and value.
    for (const auto& label : {positionNominalValueTitleLabel, positionNominalValueVlaueLabel, maxLeverageLabel,
                              maxLeverageValueLabel, maintainMarginRatio, maintainMarginRatioVlaueLabel}) {
        container->addSubview(label);
        const bool isTitle = index % 2 == 0;
        of(label).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(container).offset(12);
            if (!above)
                make.top().equalTo(container).offset(16);
            else
                make.top().equalTo(of(above).bottom()).offset(isTitle ? 24 : 4);
            make.height().equalTo(isTitle ? 15 : 23);
        });
        above = label;
        ++index;
    }
    // Dashed underlines under the three titles.
    const auto dashWidth = [](const std::string& text) {
        return Keelbase::textSizeWithFont(text, Keelbase::ThemeFont::SecondaryRegular(), 1000, 0).width;
    };
    // Layers take no part in constraints, so the heights are written out. The titles end at 31, 97
    // and 163 and their values begin 4 points lower; 32, 100 and 164 fall into those gaps.
    // Changing a label height or gap above means moving these numbers too.
    const platform::CGFloat lines[][2] = {{32, dashWidth(tierRangeTitle("usdt")) + 1},
                                          {100, dashWidth(tierText("MaxLeverage"))},
                                          {164, dashWidth(tierText("MtncMgRt"))}};
    for (const auto& [y, width] : lines) {
        auto dash = platform::CAShapeLayer::layer();
        platform::CGPath path;
        path.moveTo({12, y});
        path.addLineTo({12 + width, y});
        dash->setPath(path);
        dash->setStrokeColor(Keelbase::ThemeLabel::colorMedium());
        dash->setLineWidth(1);
        dash->setLineDashPattern({4, 2});
        container->layer()->addSublayer(dash);
    }
    markImg = platform::UIImageView::create();
    markImg->setImage(exs_themeImageNamed("mark"));
    markImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    levelLabel = platform::UILabel::create();
    levelLabel->setFont(Keelbase::ThemeFont::BodyBold());
    levelLabel->setTextColor(platform::UIColor::whiteColor());
    levelLabel->setTextAlignment(platform::NSTextAlignment::center);
    // The image is added before the level label, so the level is drawn on top of it.
    container->addSubview(markImg);
    container->addSubview(levelLabel);
    of(markImg).makeConstraints([&](ConstraintMaker& make) {
        make.top().right().equalTo(container);
        make.width().equalTo(43);
        make.height().equalTo(37.5);
    });
    of(levelLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(container).offset(4.5);
        make.right().equalTo(container).offset(-8);
        make.height().equalTo(18);
    });
}

// `coin` must be set before this call, since the range title is built from it. Every text that
// depends on the tier is rewritten, so a reused cell keeps nothing from the tier it showed before.
void EXLeverageAndMarginCell::setItem(const EXLeverMarginItem& item) {
    item_ = item;
    positionNominalValueTitleLabel->setText(tierRangeTitle(coin));
    positionNominalValueVlaueLabel->setText(showInComma(item.minPositionValue, 3, ',') + " - " +
                                            showInComma(item.maxPositionValue, 3, ','));
    maxLeverageValueLabel->setText(item.maxLever);
    maintainMarginRatioVlaueLabel->setText(item.minMarginRate);
    levelLabel->setText(item.level);
}

void EXLeverageAndMarginCell::click(int tag) {
    static const char* const kTips[] = {"PBtips", "MLtips", "MMRtips"};
    // Checked before the tag is used as an index into `kTips`, which has exactly three entries in
    // the order of the title tags.
    if (tag < 0 || tag > 2) return;
    const std::string title =
        tag == 0 ? tierText(tierRangeTitle(coin)) : tierText(tag == 1 ? "MaxLeverage" : "MtncMgRt");
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    alert->configAlert(nullptr, title, tierText(kTips[tag]), true, texts.cancelTitle, texts.confirmTitle,
                       texts.alertOnlyBtnTitle, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       [](Keelbase::BottomBtnType) {});
    EXAlert::showAlert(alert, 20, false);
}

// The constraints use `shared_from_this`, so this can run only after a `shared_ptr` owns the
// footer. The text takes 16 + 15 = 31 of the 37 points the table gives the footer.
void EXLeverageAndMarginFooter::setSubView() {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(tierText("RulesLastUpdateT"));
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    addSubview(titleLabel);
    of(titleLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(shared_from_this()).offset(33);
        make.right().equalTo(shared_from_this()).offset(-33);
        make.top().equalTo(shared_from_this()).offset(16);
        make.height().equalTo(15);
    });
}

std::shared_ptr<EXLeverageAndMarginInfoVc> EXLeverageAndMarginInfoVc::create() {
    return std::make_shared<EXLeverageAndMarginInfoVc>();
}

// Builds the table on the first call and returns the same one afterwards. Register the cell,
// header and footer here, so that they exist however early the table is asked for.
const std::shared_ptr<platform::UITableView>& EXLeverageAndMarginInfoVc::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->showsVerticalScrollIndicator = false;
        tableView_->setBackgroundColor(Keelbase::ThemeView::bg());
        // Must fit the card's fixed layout: the container starts 16 below the cell's top, leaving
        // 206, and the last value ends at 190, which gives 16 points of space beneath it.
        tableView_->rowHeight = 222;
        tableView_->registerCell(kTierCell, [](const std::string& id) -> platform::UITableViewCellPtr {
            return EXBaseTableViewCell::create<EXLeverageAndMarginCell>(id);
        });
        // Adds 5 points above the first card; with the cell's own 16, the first card starts 21
        // below the top of the content.
        auto header = platform::UIView::create({0, 0, EXSCREEN_WIDTH(), 5});
        header->setBackgroundColor(Keelbase::ThemeView::bg());
        tableView_->setTableHeaderView(header);
        tableView_->setTableFooterView(
            EXCOCustomBaseView::create<EXLeverageAndMarginFooter>(platform::CGRect{0, 0, EXSCREEN_WIDTH(), 37}));
    }
    return tableView_;
}

void EXLeverageAndMarginInfoVc::viewDidLoad() {
    ListBaseViewController::viewDidLoad();
    // The accessor has to be called first, because the lines after it use `tableView_` directly
    // and it is null until then.
    view()->addSubview(tableView());
    // Casts in two steps: first down to this class, then over to its data source base. The pointer
    // from `shared_from_this` belongs to the other base and has no direct conversion to the
    // interface.
    tableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(
        std::static_pointer_cast<EXLeverageAndMarginInfoVc>(shared_from_this())));
    of(tableView_).makeConstraints([this](ConstraintMaker& make) { make.edges().equalTo(view()); });
}

// Rebuilds `items_` on each request, so a changed `dataModel` shows up when the table reloads, and
// the count always matches the list the cells read from. The section is ignored; each section
// would list all tiers.
int EXLeverageAndMarginInfoVc::numberOfRowsInSection(platform::UITableView&, int) {
    items_ = EXLeverMarginItem::itemsOf(dataModel);
    return static_cast<int>(items_.size());
}

platform::UITableViewCellPtr EXLeverageAndMarginInfoVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                              const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageAndMarginCell>(table.dequeueReusableCell(kTierCell, indexPath));
    // Set before `setItem`, which reads it for the range title.
    cell->coin = dataModel.coinAlias;
    // A row outside the list returns the cell without new tier texts instead of reading past the
    // end. The sign is tested before the cast to an unsigned index.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < items_.size())
        cell->setItem(items_[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

}  // namespace Swap
