/*
 * Applies a configuration and derives from it what screens need for one language. updateCfgModel
 * stores the model, converts its language list through AppConfigLan and AppCfgLanListItem, then
 * looks up registration methods and the agreement address under the given language code. That code
 * is used as it comes, while the ids of the language list are rewritten to hyphen form. The
 * dictionary builders stand apart from this path and share one tolerant text reader.
 */
#include "tradehall/base/core/config/EXAppConfigVM.hpp"

#include <algorithm>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Json.hpp"

namespace Tradehall {

namespace {

std::string hyphenForm(std::string code) {
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

// A missing key, or a value that is neither text nor number, gives an empty text.
std::string textMember(const platform::Value::Object& dict, std::string_view key) {
    const auto* value = dict.find(key);
    return value && (value->isString() || value->isNumber()) ? value->toText() : std::string();
}

}  // namespace

AppCfgLanListItem AppCfgLanListItem::fromDictionary(const platform::Value::Object& dict) {
    AppCfgLanListItem item;
    item.name = textMember(dict, "name");
    item.id = hyphenForm(textMember(dict, "id"));
    if (const auto* selected = dict.find("selected")) item.selected = selected->toBool();
    return item;
}

AppCfgLanListItem AppCfgLanListItem::fromLanItem(const LanItem& lanItem) {
    AppCfgLanListItem item;
    item.name = lanItem.name;
    item.id = hyphenForm(lanItem.id);
    return item;
}

AppConfigLan AppConfigLan::fromLan(const Lan& lan) {
    AppConfigLan result;
    result.defLan = lan.defLan;
    for (const auto& item : lan.lanList) result.lanList.push_back(AppCfgLanListItem::fromLanItem(item));
    return result;
}

AppPersonalTitleItem AppPersonalTitleItem::fromDictionary(const platform::Value::Object& dict) {
    return {textMember(dict, "assets"),   textMember(dict, "contract"), textMember(dict, "fiat"),
            textMember(dict, "exchange"), textMember(dict, "home"),     textMember(dict, "quotes")};
}

void EXAppConfigVM::updateCfgModel(const EXAppConfigModel& model) {
    updateCfgModel(model, Keelbase::LanguageHandler::priviatePhoneLanguage());
}

void EXAppConfigVM::updateCfgModel(const EXAppConfigModel& model, const std::string& languageCode) {
    cfgModel = model;
    // A member the reply left out fills nothing.
    if (model.lan.defLan.empty() && model.lan.lanList.empty())
        languageModel.reset();
    else
        languageModel = AppConfigLan::fromLan(model.lan);

    // Cleared first, so a text that does not parse, or has no array for this language, leaves no
    // methods of the earlier configuration.
    registTypes.clear();
    if (auto parsed = platform::json::parse(model.user_reg_type)) {
        const auto* forLanguage = parsed->find(languageCode);
        const auto* list = forLanguage ? forLanguage->array() : nullptr;
        std::vector<std::string> types;
        // One entry that is not a whole number discards the whole list: [1, 2] gives "1" and "2",
        // but [1, "2"] gives nothing.
        bool allIntegers = list != nullptr;
        for (std::size_t i = 0; list && i < list->size() && allIntegers; ++i) {
            const auto* number = (*list)[i].number();
            allIntegers = number && number->isInteger;
            if (allIntegers) types.push_back(std::to_string(number->integer));
        }
        if (allIntegers) registTypes = std::move(types);
    }

    if (!model.protocol_url_list.empty()) {
        const auto* url = model.protocol_url_list.find(languageCode);
        // Not cleared beforehand: without a text for this language the earlier address stays.
        if (url && url->isString()) leverProtocolUrl = *url->string();
    }
}

}  // namespace Tradehall
