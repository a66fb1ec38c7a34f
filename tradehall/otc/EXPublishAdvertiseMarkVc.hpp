#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVm.hpp"
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIScrollView;
class UIStackView;
class UIView;
}  // namespace platform

namespace Tradehall {

class EXSelectionField;
class EXTextField;
class EXWithDrawAmountField;

// The advert form: composes and publishes a new OTC advert, or shows one of
// the user's adverts read-only and closes it. Publishing and closing are a
// money action: the button is held while it is out, after a lost reply until
// the user's adverts (or the shown one) have come back, and after a success
// until the form has left. An advert found published, or closed, after a
// lost reply ends the form as a success does.
class EXPublishAdvertiseMarkVc : public BaseVC,
                                 public NavigationPlugin,
                                 public platform::UICollectionViewDataSource,
                                 public platform::UICollectionViewDelegate {
public:
    static std::shared_ptr<EXPublishAdvertiseMarkVc> create() { return std::make_shared<EXPublishAdvertiseMarkVc>(); }

    // Set by the opener: the report after a publish or a close.
    std::function<void(AdvertiseType, const std::string&, bool)> block;
    std::string advertisID;
    AdvertiseType advertiseType = AdvertiseType::publisAdvertise;
    EXOTCWantedModel advertiseDetailModel;
    bool isMarKet = true;
    bool isUpReferencePrice = true;
    bool isFlag = false;
    std::string symbol;
    std::string advance = "0";
    std::string referencePrice = "0";
    std::vector<EXFilterItemPtr> coinTypeArr;
    EXFilterItemPtr currentCoinTypeModel = EXFilterItem::create();
    std::vector<EXOTCPaymentListPtr> modelsArr;
    std::vector<std::string> priceMethodArr;
    std::vector<std::string> jiJiaDirectionArr;
    std::vector<std::string> validTimeArr{"2", "4", "7", "30"};
    std::string selectValidDay = "30";
    double lastClickTime = 0;

    // Rows.
    std::shared_ptr<platform::UIScrollView> baseScr;
    std::shared_ptr<platform::UIView> contentView;
    std::shared_ptr<platform::UIStackView> formStack;
    std::shared_ptr<platform::UIView> topStackView, sideRow, chooseCoinView, referenceRow, singleRow, methodsRow;
    std::shared_ptr<platform::UILabel> advertiseTypeLab, coinTitleLab, coinNameLab, advertiseIDTitleLab, advertiseIDLab;
    std::shared_ptr<EXSelectionField> creatTimeField;
    std::shared_ptr<platform::UILabel> adverTypeLab;
    std::shared_ptr<platform::UIButton> buyBtn, sellBtn, currentBtn;
    std::shared_ptr<platform::UILabel> chooseCoinNameLab, chooseLab;
    std::shared_ptr<EXSelectionField> coinTypeField;
    std::shared_ptr<EXWithDrawAmountField> amountField;
    std::shared_ptr<platform::UILabel> referenceLab, referenceMoneyLab;
    std::shared_ptr<platform::UIButton> referenceBtn;
    std::shared_ptr<EXSelectionField> priceMethodField, YijiaDirectionField;
    std::shared_ptr<EXWithDrawAmountField> YijiaPercentField;
    std::shared_ptr<platform::UILabel> singleMoneyLab, singleCnyLab, allAmountLab, allAmountCnyLab;
    std::shared_ptr<EXWithDrawAmountField> minLimitField, maxLimitField, payTimeField;
    std::shared_ptr<EXTextField> minPayTimesField;
    std::shared_ptr<EXSelectionField> validTimeField;
    std::shared_ptr<platform::UILabel> getMethodLab, nPayLab;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<EXTextField> autoBackField, leaveWordsField;
    std::shared_ptr<platform::UIButton> pubulishBtn;
    // The last notice or confirmation shown.
    std::shared_ptr<platform::UIView> lastAlert;

    // Whether a publish or close is out, or succeeded and the form is leaving.
    bool isHeld() const { return formVm_->isHeld(); }
    bool isSellSide() const;
    // The currency code every fiat row uses.
    std::string currency() const;

    void refreshForm();
    // The pricing rows (by market or fixed) and the limit and time rows, in the
    // fiat `code` with its `decimals`.
    void refreshPriceRows(const std::string& code, const std::string& decimals);
    void refreshLimitRows(const std::string& code, const std::string& decimals);
    void refreshPaymentOptions();
    void loadNewAdvertDefaults();
    void loadReferencePrice();
    void applyReferencePrice(const std::string& price, const std::string& forCurrency);
    void loadOtcBalance();
    void applyOtcBalance(const std::string& normal);
    void loadPaymentAccounts();
    void loadAdvertDetail();
    void fillFromDetail(const EXOTCWantedModel& model);

    void showCoinPicker();
    void coinPicked(int index);
    void showCurrencyPicker();
    void currencyPicked(int index);
    void showPriceMethodPicker();
    void priceMethodPicked(int index);
    void showDirectionPicker();
    void directionPicked(int index);
    void showValidityPicker();
    void validityPicked(int index);
    void sideSelected(const std::shared_ptr<platform::UIButton>& button);
    void resetForSide();

    void amountChanged();
    void priceChanged();
    void minLimitChanged();
    void maxLimitChanged();
    void payTimeChanged();
    void minTradesChanged();
    void textLimitChanged(EXTextField& field);

    void referenceBtnClick();
    void publishBtnClick();
    void checkAndPublish();
    void closeAdvert();
    void confirmGiveUp();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                           const platform::NSIndexPath&) override;

private:
    void buildViews();
    void buildForm();
    void buildDetailRows();
    void buildSideAndCoin();
    void buildFields();
    std::shared_ptr<platform::UIView> buildFigureRows();
    void buildPaymentMethods();
    void buildPublishButton();
    void stackRows(const std::shared_ptr<platform::UIView>& total);
    void relayoutForm();
    void setupDetailMode();
    // The unit price and the total from what the rows hold now.
    void recompute();
    void setMoneyLabels(const EXPublishAdvertiseRules::Priced& priced);
    std::string totalText() const;
    std::string moneyText(const std::string& amount) const;
    std::string coinDisplayName(const std::string& coin) const;
    void applyLook(EXWithDrawAmountField& field, const EXPublishAdvertiseRules::Look& look);
    void mustWrite(EXWithDrawAmountField& field, bool keepNote);
    void updateAmountNote();
    void updateButton();
    void leaveAfter(double delay);
    void bindVm();
    void publishWentThrough(bool sell);
    void closeWentThrough(const std::string& id);
    std::weak_ptr<EXPublishAdvertiseMarkVc> weakSelf();

    std::shared_ptr<EXNavigation> navigation_;
    // The form's requests, its publish and its close.
    std::shared_ptr<EXPublishAdvertiseMarkVm> formVm_ = EXPublishAdvertiseMarkVm::create();
    // Rows written by the form itself do not run their handlers.
    bool writing_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
