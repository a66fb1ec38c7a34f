#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/models/SuperEntity.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

namespace platform {
class UIColor;
class NSMutableAttributedString;
}  // namespace platform

namespace Tradehall {

// A recommended pair as its card shows it.
class HomeRecommendedEntity : public SuperEntityOf<HomeRecommendedEntity> {
public:
    HomeRecommendedEntity();

    std::shared_ptr<platform::UIColor> backColor;
    std::shared_ptr<platform::UIColor> color;
    std::string rose = "--";
    std::string symbol;
    std::string name;
    std::string close = "--";
    std::string rmb;
    int precision = 2;
    float rose1 = 0;

    // Keeps the dictionary; the card's tint follows the change held now.
    void setEntityWithDict(const platform::Value::Object& d) override;
    static std::string dealRose(const std::string& text);

    BOOST_DESCRIBE_CLASS(HomeRecommendedEntity, (SuperEntityOf<HomeRecommendedEntity>),
                         (rose, symbol, name, close, rmb, precision, rose1), (), ())
};

// A ranking row: the spot row with its fiat price, volumes and the widths
// the row lays its name and symbol out in.
class HomeListEntity : public CoinDetailsEntity {
public:
    std::string price = "--";
    std::string coinName = "USDT";
    std::string dealVolume = "--";
    std::string volume = "--";
    double nameAttrWidth = 0;
    double symbolWidth = 0;

    void setEntityWithDict(const platform::Value::Object& d) override;
    static std::string dealRose(const std::string& text);
};

// One asset line: the amount at the coin's precision, styled, and its fiat value.
class HomeAssetsEntity : public EXBaseModel {
public:
    std::string name;
    std::string assetSymbol;
    std::string rmb;
    bool flag = false;

    const std::string& assetsCount() const { return assetsCount_; }
    void setAssetsCount(const std::string& count);
    const std::shared_ptr<platform::NSMutableAttributedString>& assetsAtt() const { return assetsAtt_; }

private:
    std::string assetsCount_;
    std::shared_ptr<platform::NSMutableAttributedString> assetsAtt_;
};

}  // namespace Tradehall
