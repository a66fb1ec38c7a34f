/*
 * Shows an agent's rebate ratio in a top strip and four figures in a two by two grid below it. The
 * constructor builds and places both parts, and bindModel() fills them and may run again on the
 * same cell. A tap on the strip opens the table of levels, which is read from the cell's model
 * field and not from the record that was bound. Whoever fills the cell must therefore set model as
 * well as call bindModel().
 */
#include "tradehall/rewards/referral/EXContractAgentInfoCell.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"
#include "tradehall/rewards/referral/EXRebateRatioAlert.hpp"

namespace Tradehall {

EXContractAgentInfoCell::EXContractAgentInfoCell(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    infoView = EXThreeColumnView::create();
    container = EXTwoByTwoContainer::create();
    contentView()->addSubview(infoView);
    contentView()->addSubview(container);
    constraints::makeConstraints(infoView, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(54);
    });
    // In a row 216 points high the strip takes 20 to 74, and the grid runs from 79 to 201, so the
    // grid has 122 points. A change to the row height is taken up by the grid alone.
    constraints::makeConstraints(container, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(infoView).bottom()).offset(5);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-15);
    });
}

std::shared_ptr<ExThreeColumnStyle> EXContractAgentInfoCell::rateStyle() {
    auto style = ExThreeColumnStyle::create();
    style->topLabelFont = Keelbase::themeHNFont(12);
    style->topLabelColor = Keelbase::ThemeLabel::colorMedium();
    style->bottomLabelFont = Keelbase::themeHNBoldFont(14);
    style->bottomLabelColor = Keelbase::ThemeLabel::colorLite();
    return style;
}

// The three amounts all pass through this call, so they are formatted alike.
std::string EXContractAgentInfoCell::usdtText(const std::string& amount) {
    return formatCoinAmount("USDT", true, false, 0, false, amount, Keelbase::AmountSign::nonNegative);
}

void EXContractAgentInfoCell::bindModel(const EXAgentContractModel& agent) {
    // Set here because shared_from_this() can't be used in the constructor, and set once because
    // the block reads the model at the time of the tap. It is weak since the cell owns the strip
    // that keeps the block.
    if (!infoView->btnClickBlock) {
        std::weak_ptr<EXContractAgentInfoCell> weak =
            std::static_pointer_cast<EXContractAgentInfoCell>(shared_from_this());
        infoView->btnClickBlock = [weak] {
            if (auto self = weak.lock()) self->showRatioAlert();
        };
    }
    auto rate =
        ExThreeColumnDataModel::create(Keelbase::localized("RebateRate"), agentRatioPercent(agent.scaleReturn) + "%");
    rate->style = rateStyle();
    // A role type of 0 has one ratio per level, so the single ratio is replaced by the range, such
    // as "20%～30%", and the indicator is shown. Other types keep the single ratio, where "0.25"
    // reads "25%".
    if (agent.roleType == 0) {
        rate->content = agent.scaleRangeText();
        infoView->indicatorBtn->setHidden(false);
    }
    infoView->setItems({rate}, false);

    // Builds one grid row from two titles and two ready texts, with the same fonts and colours on
    // both sides.
    const auto row = [](const char* leftKey, std::string left, const char* rightKey, std::string right) {
        auto item = EXTwoByTwoItemModel::create();
        item->ltitle = Keelbase::localized(leftKey);
        item->lcontent = std::move(left);
        item->rtitle = Keelbase::localized(rightKey);
        item->rcontent = std::move(right);
        item->ltitleFont = item->rtitleFont = Keelbase::themeHNFont(12);
        item->ltitleColor = item->rtitleColor = Keelbase::ThemeLabel::colorMedium();
        item->lcontentFont = item->rcontentFont = Keelbase::themeHNBoldFont(14);
        item->lcontentColor = item->rcontentColor = Keelbase::ThemeLabel::colorLite();
        return item;
    };
    // The agent count goes in as it came; the other three figures are amounts and go through
    // usdtText().
    container->setItems(
        {row("MngTotalUser", agent.countAgent, "coAgent_text_childTotalUSDT", usdtText(agent.amountTotal)),
         row("coAgent_text_yesterdayReturn", usdtText(agent.amountYesterday), "coAgent_text_byesterdayReturn",
             usdtText(agent.amountBYesterday))},
        false);
}

void EXContractAgentInfoCell::showRatioAlert() {
    auto alert = EXRebateRatioAlert::create();
    // Without a model the alert is given no list at all, which is distinct from a model with an
    // empty list of levels.
    alert->setDataList(model ? std::optional(model->scaleInfo) : std::nullopt);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
