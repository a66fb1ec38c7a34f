/*
 * Lays out a project's name beside its caption and the description below, all in labels. The
 * constructor builds and styles the labels, so they exist before the view does. viewDidLoad then
 * copies in the two strings left by the opener and adds the constraints.
 */
#include "tradehall/staking/EXPosPorjectDescVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// Captions take the medium label colour and values the lite one; the font is shared.
std::shared_ptr<platform::UILabel> descLabel(const std::string& text, bool caption) {
    auto label = platform::UILabel::create();
    label->setText(text);
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(caption ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    return label;
}

}  // namespace

EXPosPorjectDescVC::EXPosPorjectDescVC()
    : name(descLabel(LanguageTools::getString("pos_string_projectName"), true)),
      nameDetail(descLabel("", false)),
      desc(descLabel(LanguageTools::getString("market_text_coinInfo"), true)),
      detail(descLabel("", false)) {
    // Zero lines means no limit, so a long description wraps instead of being cut off.
    detail->setNumberOfLines(0);
    // A long name wraps under itself, right-aligned, beside a title kept whole.
    nameDetail->setNumberOfLines(0);
    nameDetail->setTextAlignment(platform::NSTextAlignment::right);
    Keelbase::holdTitleBesideValue(*name, *nameDetail);
}

void EXPosPorjectDescVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    const auto root = contentView();
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    // The labels must be in the view tree before the constraints below, which relate them to the
    // root and to each other.
    for (const auto& label : {name, nameDetail, desc, detail}) root->addSubview(label);
    // The strings are read once, here; changing descInfo or projectShortName later does not reach
    // the labels.
    detail->setText(descInfo);
    nameDetail->setText(projectShortName);
    // The 30 is the two side margins of 15, so a screen 390 wide wraps the text at 360, the width
    // its left and right constraints give it.
    detail->setPreferredMaxLayoutWidth(platform::UIScreen::mainScreen().bounds().size.width - 30);
    using constraints::ConstraintMaker;
    constraints::makeConstraints(name, [&](ConstraintMaker& make) {
        make.top().equalTo(root).offset(15);
        make.left().equalTo(root).offset(15);
    });
    constraints::makeConstraints(nameDetail, [&](ConstraintMaker& make) {
        make.right().equalTo(root).offset(-15);
        make.top().equalTo(name);
        make.left().greaterThanOrEqualTo(constraints::of(name).right()).offset(10);
    });
    // Below the title, or below the name when it takes more lines.
    constraints::makeConstraints(desc, [&](ConstraintMaker& make) {
        make.left().equalTo(root).offset(15);
        make.top().greaterThanOrEqualTo(constraints::of(name).bottom()).offset(15);
        make.top().greaterThanOrEqualTo(constraints::of(nameDetail).bottom()).offset(15);
        // The two limits above say how high the caption may sit but not where; this weak equality
        // pulls it up to the name. With the name ending at 35 it sits at 50. If the value wraps
        // and ends at 75, the limit demands 90 and the weak rule gives way.
        make.top().equalTo(constraints::of(name).bottom()).offset(15).priority(platform::UILayoutPriorityDefaultLow);
    });
    // The text grows downwards with its lines; the screen does not scroll.
    constraints::makeConstraints(detail, [&](ConstraintMaker& make) {
        make.left().equalTo(root).offset(15);
        make.right().equalTo(root).offset(-15);
        make.top().equalTo(constraints::of(desc).bottom()).offset(20);
    });
}

}  // namespace Tradehall
