#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace platform {
class NSAttributedString;
class NSMutableAttributedString;
}  // namespace platform

namespace Tradehall {

// The summary of all of the user's accounts. Setting the total formats it
// for `assetSymbol` and derives its fiat value and its styled text.
class EXHomeAssetModel : public EXBaseModel {
public:
    std::string assetSymbol = "BTC";
    std::string futuresTotalBalance;
    std::string totalBalanceSymbol;
    std::string rmb;

    static EXHomeAssetModel fromDictionary(const platform::Value::Object& d);

    const std::string& totalBalance() const { return totalBalance_; }
    void setTotalBalance(const std::string& amount);
    const std::shared_ptr<platform::NSMutableAttributedString>& assetsAtt() const { return assetsAtt_; }
    void createAssetsAtt();
    // Adds the contract balance to the total.
    void updateTotalBalanceWithCoBalance(const std::string& coBalance);
    // The header's text: the total large, then its fiat value small.
    std::shared_ptr<platform::NSAttributedString> makeAssetsAttr() const;

    // The mapper fills the raw total; the hook runs the setter on it.
    std::string totalBalanceRaw_;
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {
        {"totalBalanceRaw_", "totalBalance"}};
    void afterFill();

    BOOST_DESCRIBE_CLASS(EXHomeAssetModel, (EXBaseModel),
                         (assetSymbol, futuresTotalBalance, totalBalanceSymbol, totalBalanceRaw_), (), ())

private:
    std::string totalBalance_;
    std::shared_ptr<platform::NSMutableAttributedString> assetsAtt_;
};

}  // namespace Tradehall
