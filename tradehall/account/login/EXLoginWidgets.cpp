/*
 * Builds the labels, buttons, stacks and constraint layouts that the login forms are put together
 * from. The layout helpers add the view to its host before constraining it, because a constraint
 * needs both views in one hierarchy. They keep no state, and the caller owns what is returned.
 * Side margins are 20 points, with the right one given as a negative offset because it is measured
 * from the host's right edge.
 */
#include "tradehall/account/login/EXLoginWidgets.hpp"

#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall::loginui {

// The colour is a name looked up in the theme, not a colour value. Zero lines means no limit, so
// long texts wrap instead of being cut off.
std::shared_ptr<platform::UILabel> label(const platform::UIFontPtr& font, const std::string& colour,
                                         const std::string& text) {
    auto l = platform::UILabel::create();
    l->setFont(font);
    l->setTextColor(Keelbase::UIColorEx().named(colour));
    l->setNumberOfLines(0);
    l->setText(text);
    return l;
}

// Title and colour are set for the normal state only; the other states fall back to them until a
// caller sets their own.
std::shared_ptr<platform::UIButton> textButton(const std::string& title, const std::string& colour,
                                               const platform::UIFontPtr& font) {
    auto b = platform::UIButton::create();
    b->setTitle(title, platform::UIControlStateNormal);
    b->setTitleColor(Keelbase::UIColorEx().named(colour), platform::UIControlStateNormal);
    b->titleLabel()->setFont(font);
    return b;
}

// Fill alignment stretches the arranged views to the full width of the column.
std::shared_ptr<platform::UIStackView> column(platform::CGFloat spacing) {
    auto s = platform::UIStackView::create();
    s->setAxis(platform::UILayoutConstraintAxis::vertical);
    s->setSpacing(spacing);
    s->setAlignment(platform::UIStackViewAlignment::fill);
    s->setDistribution(platform::UIStackViewDistribution::fill);
    return s;
}

// Centre alignment lets each arranged view keep its own height, unlike the stretching in column().
std::shared_ptr<platform::UIStackView> row(platform::CGFloat spacing) {
    auto s = platform::UIStackView::create();
    s->setAxis(platform::UILayoutConstraintAxis::horizontal);
    s->setSpacing(spacing);
    s->setAlignment(platform::UIStackViewAlignment::center);
    return s;
}

// Adds a height constraint without replacing an earlier one, so a second call with another value
// would conflict with the first.
void fixHeight(const std::shared_ptr<platform::UIView>& view, platform::CGFloat height) {
    constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) { make.height().equalTo(height); });
}

// Sets no bottom or height: the content must get its height from itself, and the host does not
// grow with it.
void pinTop(const std::shared_ptr<platform::UIView>& content, const std::shared_ptr<platform::UIView>& host,
            platform::CGFloat top) {
    host->addSubview(content);
    constraints::makeConstraints(content, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(host).offset(top);
        make.left().equalTo(host).offset(20);
        make.right().equalTo(host).offset(-20);
    });
}

// With rows {gap 10, height 40} and {gap 8, height 0}, the first spans 10 to 50 and the second
// starts at 58 with its own height. In a host 375 wide both are 335 wide. The last row is not tied
// to the host's bottom, so the rows do not give the host a height.
void layDown(const std::shared_ptr<platform::UIView>& host, const std::vector<Row>& rows) {
    std::shared_ptr<platform::UIView> previous;
    for (const auto& row : rows) {
        host->addSubview(row.view);
        constraints::makeConstraints(row.view, [&](constraints::ConstraintMaker& make) {
            if (previous) {
                make.top().equalTo(constraints::of(previous).bottom()).offset(row.gap);
            } else {
                make.top().equalTo(host).offset(row.gap);
            }
            make.left().equalTo(host).offset(20);
            make.right().equalTo(host).offset(-20);
            if (row.height > 0) make.height().equalTo(row.height);
        });
        // The next row hangs from this one's bottom edge, hidden or not, so hiding a row closes no
        // gap.
        previous = row.view;
    }
}

// The field starts at 80, after the button's 70 and a gap of 10, and takes the rest: 255 points in
// a row 335 wide. No height is set here; both views stretch to whatever height the row is given.
std::shared_ptr<platform::UIView> phoneRow(const std::shared_ptr<platform::UIButton>& region,
                                           const std::shared_ptr<platform::UIView>& field) {
    auto row = platform::UIView::create();
    row->addSubview(region);
    row->addSubview(field);
    constraints::makeConstraints(region, [&](constraints::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(row);
        make.width().equalTo(70);
    });
    constraints::makeConstraints(field, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(region).right()).offset(10);
        make.right().top().bottom().equalTo(row);
    });
    return row;
}

// All four edges follow place, so the row moves and resizes with it. place must already be in
// host's hierarchy, and swapping the two hidden flags later is up to the caller.
void takeTurnsWith(const std::shared_ptr<platform::UIView>& row, const std::shared_ptr<platform::UIView>& place,
                   const std::shared_ptr<platform::UIView>& host) {
    host->addSubview(row);
    constraints::makeConstraints(
        row, [&](constraints::ConstraintMaker& make) { make.top().left().right().bottom().equalTo(place); });
    row->setHidden(true);
}

}  // namespace Tradehall::loginui
