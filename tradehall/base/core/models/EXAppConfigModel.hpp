/*
 * Declares the records that the server's configuration is mapped into, nested like its
 * dictionaries. Each type lists its fields in a BOOST_DESCRIBE description, which the mapping
 * works from, so a new field has to be declared and also listed there. EXAppConfigModel takes the
 * first part of its fields from EXAppConfigModelHead and adds the rest, along with the lists that
 * reach their final form only once afterFill has run.
 */
#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

struct LanItem : EXBaseModel {
    std::string name;
    std::string id;
};
// The description takes each name from the member's identifier, so renaming a member, even to mend
// its spelling, also changes the name the mapping sees.
BOOST_DESCRIBE_STRUCT(LanItem, (EXBaseModel), (name, id))

// The languages the server offers; entries that are no dictionary are left out.
struct Lan : EXBaseModel {
    std::string defLan;
    // Stays in the order it was filled in; afterFill sorts only the language packs in `langList`.
    std::vector<LanItem> lanList;
};
BOOST_DESCRIBE_STRUCT(Lan, (EXBaseModel), (defLan, lanList))

// One downloadable language pack.
struct EXSLanguageModel : EXBaseModel {
    std::string langKey;
    std::string nowFileAddress;
    // A text, unlike the integer `sort` of CoinListEntity, so the two lists order differently:
    // "10" comes before "2" here, but 2 before 10 there.
    std::string sort;
};
BOOST_DESCRIBE_STRUCT(EXSLanguageModel, (EXBaseModel), (langKey, nowFileAddress, sort))

// Refills its three fields from its own dictionary.
class IncrementConfig : public SuperEntityOf<IncrementConfig> {
public:
    std::string isNew;
    std::string name;
    std::string status;

    // afterFill calls this with the record's own export, which puts the mapped values into the
    // dictionary the fields are then read from.
    void setEntityWithDict(const platform::Value::Object& d) override;

    // Described inside the class, unlike the structs around it; the two empty lists stand for its
    // protected and private members.
    BOOST_DESCRIBE_CLASS(IncrementConfig, (SuperEntityOf<IncrementConfig>), (isNew, name, status), (), ())
};

struct CoCouponSwitch : EXBaseModel {
    std::string url;
    // Starts as "0", so a reply without this switch leaves it off.
    std::string status = "0";
};
BOOST_DESCRIBE_STRUCT(CoCouponSwitch, (EXBaseModel), (url, status))

struct AppConfigLogoListNew : EXBaseModel {
    std::string logo_black;
    std::string logo_white;
};
BOOST_DESCRIBE_STRUCT(AppConfigLogoListNew, (EXBaseModel), (logo_black, logo_white))

struct AppKlineLogo : EXBaseModel {
    std::string app_img;
    std::string app_img_night;
};
BOOST_DESCRIBE_STRUCT(AppKlineLogo, (EXBaseModel), (app_img, app_img_night))

// Addresses of the tab-bar icons: six tabs in a day, a night and a selected variant.
struct AppPersonalIcon : EXBaseModel {
    std::string tabbar_home_default_night;
    std::string tabbar_fiat_default_daytime;
    std::string tabbar_home_default_daytime;
    std::string tabbar_home_selected;
    std::string tabbar_contract_default_daytime;
    std::string tabbar_assets_default_night;
    std::string tabbar_contract_selected;
    std::string tabbar_assets_default_daytime;
    std::string tabbar_fiat_default_night;
    std::string tabbar_quotes_selected;
    std::string tabbar_fiat_selected;
    std::string tabbar_exchange_default_night;
    std::string tabbar_exchange_default_daytime;
    std::string tabbar_quotes_default_night;
    std::string tabbar_exchange_selected;
    std::string tabbar_quotes_default_daytime;
    std::string tabbar_contract_default_night;
    std::string tabbar_assets_selected;

    // The addresses that are set, in field order.
    std::vector<std::string> allIcons() const;
    // The local file name of each: the address's MD5 in hex and "@2x".
    std::vector<std::string> allIconFileName() const;
};
// allIcons walks this list, so its order, not that of the declarations, decides the order of the
// addresses and file names. An icon left out here would be missing from both.
BOOST_DESCRIBE_STRUCT(AppPersonalIcon, (EXBaseModel),
                      (tabbar_home_default_night, tabbar_fiat_default_daytime, tabbar_home_default_daytime,
                       tabbar_home_selected, tabbar_contract_default_daytime, tabbar_assets_default_night,
                       tabbar_contract_selected, tabbar_assets_default_daytime, tabbar_fiat_default_night,
                       tabbar_quotes_selected, tabbar_fiat_selected, tabbar_exchange_default_night,
                       tabbar_exchange_default_daytime, tabbar_quotes_default_night, tabbar_exchange_selected,
                       tabbar_quotes_default_daytime, tabbar_contract_default_night, tabbar_assets_selected))

struct AppUpdateSafeWithdraw : EXBaseModel {
    // Kept as text like the switch beside it, so it has to be converted before any arithmetic, and
    // it is empty when the reply leaves it out.
    std::string hour;
    std::string is_open;
};
BOOST_DESCRIBE_STRUCT(AppUpdateSafeWithdraw, (EXBaseModel), (hour, is_open))

struct AppkycLimitConfig : EXBaseModel {
    // These switches have no default. One missing from the reply stays empty, which is not "1" and
    // therefore counts as off.
    std::string withdraw_kyc_open;
    std::string exchange_trade_kyc_open;
    std::string lever_trade_kyc_open;
    std::string deposite_kyc_open;
    std::string contract_transfer_kyc_open;
};
BOOST_DESCRIBE_STRUCT(AppkycLimitConfig, (EXBaseModel),
                      (withdraw_kyc_open, exchange_trade_kyc_open, lever_trade_kyc_open, deposite_kyc_open,
                       contract_transfer_kyc_open))

struct EXApplimitVisitModel : EXBaseModel {
    std::string status;
    // One single text despite the plural name, unlike the vector `limitCountryList` in the
    // configuration.
    std::string countryNames;
};
BOOST_DESCRIBE_STRUCT(EXApplimitVisitModel, (EXBaseModel), (status, countryNames))

struct AppKlineColor : EXBaseModel {
    std::string up;
    std::string down;
};
BOOST_DESCRIBE_STRUCT(AppKlineColor, (EXBaseModel), (up, down))

// The first half of the configuration's fields (a field list has a size
// limit); the record itself is `EXAppConfigModel`.
struct EXAppConfigModelHead : EXBaseModel {
    std::string fundRate;
    // Some switches start as "0" and others empty. Both count as off, but an export writes them
    // differently, so code should test for "1" and not compare with "0".
    std::string coAgentStatus = "0";
    std::string open_order_collect = "0";
    std::string red_packet_open;
    std::string otc_default_coin;
    std::string symbol_profile;
    std::vector<std::string> coinsymbol_introduce_names;
    std::string has_trade_limit_open;
    std::string contractOpen;
    std::string lever_open;
    std::string otcOpen;
    std::string is_enforce_google_auth = "0";
    std::string agentUserOpen;
    std::string grid_trade_switch;
    std::string online_service_config;
    std::string minHoldAccount;
    std::string popWindow_txt;
    // `lan` names the languages on offer and the default one, while `langList` holds the packs to
    // download; they are filled separately, and nothing here checks that they agree.
    Lan lan;
    std::vector<EXSLanguageModel> langList;
    AppkycLimitConfig kycLimitConfig;
    std::string app_help_center;
    std::string online_service_url;
    CoCouponSwitch coCouponSwitch;
    std::string co_agent_noticeUrl;
    // Left as a plain dictionary, so new keys from the server need no change here; whoever reads
    // it must check that a key exists and what type its value has.
    platform::Value::Object protocol_url_list;
    std::string companyDomain;
    std::string sharingPage;
};
BOOST_DESCRIBE_STRUCT(EXAppConfigModelHead, (EXBaseModel),
                      (fundRate, coAgentStatus, open_order_collect, red_packet_open, otc_default_coin, symbol_profile,
                       coinsymbol_introduce_names, has_trade_limit_open, contractOpen, lever_open, otcOpen,
                       is_enforce_google_auth, agentUserOpen, grid_trade_switch, online_service_config, minHoldAccount,
                       popWindow_txt, lan, langList, kycLimitConfig, app_help_center, online_service_url,
                       coCouponSwitch, co_agent_noticeUrl, protocol_url_list, companyDomain, sharingPage))

// The server's application configuration. Switches are texts, on only when "1".
struct EXAppConfigModel : EXAppConfigModelHead {
    std::string companyId;
    std::string futuresType;
    AppConfigLogoListNew app_logo_list_new;
    platform::Value::Object app_personal_title;
    AppPersonalIcon app_personal_icon;
    AppUpdateSafeWithdraw update_safe_withdraw;
    std::string usdt_open_omni;
    std::string default_country_code;
    std::string default_country_code_real;
    std::string verificationType;
    // After afterFill, index 0 is the added "1min" slot and the server's own intervals start at
    // index 1: {"5min", "1day"} is held as {"1min", "5min", "1day"}. Code that wants only the
    // server's intervals must skip the first entry.
    std::vector<std::string> klineScale;
    std::string app_upload_img_type = "0";
    std::string appPushSwitch = "0";
    std::string interfaceSwitch = "0";
    std::vector<std::string> limitCountryList;
    AppKlineLogo kline_background_logo_img;
    std::string custom_config;
    platform::Value::Object locales;
    std::string user_reg_type;
    std::string registerLocalLimitSwitch;
    // Filled twice: by the mapping, and again by afterFill from its own export.
    IncrementConfig incrementConfig;
    std::string nc_appkey;
    std::string nc_url;
    std::string fiat_trade_open = "0";
    std::string contract_version_settings;
    std::string contract_change_switch;
    // Derived from `coinList`: afterFill empties and rebuilds it, so direct changes are lost at
    // the next fill. It is ordered by the integer `sort`, and coins with equal values keep the
    // order in which `coinList` gives them.
    std::vector<CoinListEntity> coinModelList;
    // The source of `coinModelList`. Only the values become records; the keys are not carried
    // over, so a lookup by key has to be made here.
    platform::Value::Object coinList;
    std::string timeZone;
    // Which kinds may register: "1" phone, "2" e-mail; empty offers both.
    std::vector<std::string> registTypes;

    // Normalises a fresh fill: interval defaults, language packs sorted by
    // their sort text, the coin list made into records sorted by `sort`.
    void afterFill();
    // The record as the cache keeps it: the interval list without the slot
    // the fill put in front, so a fill of this form gives the same list again.
    platform::Value::Object cacheObject() const;
    // The same content as cacheObject, serialised to JSON text.
    std::string cacheJson() const;
    // Gives a default record when the dictionary cannot be mapped, so a caller cannot tell that
    // case from a reply with nothing set.
    static EXAppConfigModel fromDictionary(const platform::Value::Object& d);
};
// Names the head struct as its base, which is how the mapping reaches the inherited fields; they
// must not be listed a second time here.
BOOST_DESCRIBE_STRUCT(EXAppConfigModel, (EXAppConfigModelHead),
                      (companyId, futuresType, app_logo_list_new, app_personal_title, app_personal_icon,
                       update_safe_withdraw, usdt_open_omni, default_country_code, default_country_code_real,
                       verificationType, klineScale, app_upload_img_type, appPushSwitch, interfaceSwitch,
                       limitCountryList, kline_background_logo_img, custom_config, locales, user_reg_type,
                       registerLocalLimitSwitch, incrementConfig, nc_appkey, nc_url, fiat_trade_open,
                       contract_version_settings, contract_change_switch, coinModelList, coinList, timeZone,
                       registTypes))

}  // namespace Tradehall
