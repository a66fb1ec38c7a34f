#include "tradehall/base/core/config/CountryList.hpp"

#include <algorithm>

#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

const std::vector<RegionEntity>& CountryList::countries() {
    // Dialling codes follow today's numbering plan (Grenada, Trinidad and
    // Tobago, the Dominican Republic and American Samoa inside +1, Kyrgyzstan
    // +996) and Sudan has its current numeric code, so every row dials.
    static const std::vector<RegionEntity> rows{
        {"AFGHANISTAN", "阿富汗", "+93", "4", "阿富汗(AFGHANISTAN)"},
        {"ALBANIA", "阿尔巴尼亚", "+355", "8", "阿尔巴尼亚(ALBANIA)"},
        {"ALGERIA", "阿尔及利亚", "+213", "12", "阿尔及利亚(ALGERIA)"},
        {"AMERICAN SAMOA", "美属萨摩亚", "+1684", "16", "美属萨摩亚(AMERICAN SAMOA)"},
        {"ANDORRA", "安道尔", "+376", "20", "安道尔(ANDORRA)"},
        {"ANGOLA", "安哥拉", "+244", "24", "安哥拉(ANGOLA)"},
        {"ANGUILLA", "安圭拉岛", "+1264", "660", "安圭拉岛(ANGUILLA)"},
        {"ANTIGUA AND BARBUDA", "安提瓜和巴布达", "+1268", "28", "安提瓜和巴布达(ANTIGUA AND BARBUDA)"},
        {"ARGENTINA", "阿根廷", "+54", "32", "阿根廷(ARGENTINA)"},
        {"ARMENIA", "亚美尼亚", "+374", "51", "亚美尼亚(ARMENIA)"},
        {"AUSTRALIA", "澳大利亚", "+61", "36", "澳大利亚(AUSTRALIA)"},
        {"AUSTRIA", "奥地利", "+43", "40", "奥地利(AUSTRIA)"},
        {"AZERBAIJAN", "阿塞拜疆", "+994", "31", "阿塞拜疆(AZERBAIJAN)"},
        {"BAHAMAS", "巴哈马", "+1242", "44", "巴哈马(BAHAMAS)"},
        {"BAHRAIN", "巴林", "+973", "48", "巴林(BAHRAIN)"},
        {"BANGLADESH", "孟加拉国", "+880", "50", "孟加拉国(BANGLADESH)"},
        {"BARBADOS", "巴巴多斯", "+1246", "52", "巴巴多斯(BARBADOS)"},
        {"BELARUS", "白俄罗斯", "+375", "112", "白俄罗斯(BELARUS)"},
        {"BELGIUM", "比利时", "+32", "56", "比利时(BELGIUM)"},
        {"BELIZE", "伯利兹", "+501", "84", "伯利兹(BELIZE)"},
        {"BENIN", "贝宁", "+229", "204", "贝宁(BENIN)"},
        {"BERMUDA", "百慕大群岛", "+1441", "60", "百慕大群岛(BERMUDA)"},
        {"BOLIVIA, PLURINATIONAL STATE OF", "玻利维亚", "+591", "68", "玻利维亚(BOLIVIA, PLURINATIONAL STATE OF)"},
        {"BOTSWANA", "博茨瓦纳", "+267", "72", "博茨瓦纳(BOTSWANA)"},
        {"BRAZIL", "巴西", "+55", "76", "巴西(BRAZIL)"},
        {"BRUNEI DARUSSALAM", "文莱", "+673", "96", "文莱(BRUNEI DARUSSALAM)"},
        {"BULGARIA", "保加利亚", "+359", "100", "保加利亚(BULGARIA)"},
        {"BURKINA FASO", "布基纳法索", "+226", "854", "布基纳法索(BURKINA FASO)"},
        {"BURUNDI", "布隆迪", "+257", "108", "布隆迪(BURUNDI)"},
        {"CAMBODIA", "柬埔寨", "+855", "116", "柬埔寨(CAMBODIA)"},
        {"CAMEROON", "喀麦隆", "+237", "120", "喀麦隆(CAMEROON)"},
        {"CANADA", "加拿大", "+1", "124", "加拿大(CANADA)"},
        {"CAYMAN ISLANDS", "开曼群岛", "+1345", "136", "开曼群岛(CAYMAN ISLANDS)"},
        {"CENTRAL AFRICAN REPUBLIC", "中非共和国", "+236", "140", "中非共和国(CENTRAL AFRICAN REPUBLIC)"},
        {"CHAD", "乍得", "+235", "148", "乍得(CHAD)"},
        {"CHILE", "智利", "+56", "152", "智利(CHILE)"},
        {"CHINA", "中国", "+86", "156", "中国(CHINA)"},
        {"COLOMBIA", "哥伦比亚", "+57", "170", "哥伦比亚(COLOMBIA)"},
        {"CONGO", "刚果", "+242", "178", "刚果(CONGO)"},
        {"COOK ISLANDS", "库克群岛", "+682", "184", "库克群岛(COOK ISLANDS)"},
        {"COSTA RICA", "哥斯达黎加", "+506", "188", "哥斯达黎加(COSTA RICA)"},
        {"CÔTE D'IVOIRE", "科特迪瓦", "+225", "384", "科特迪瓦(CÔTE D'IVOIRE)"},
        {"CROATIA", "克罗地亚", "+385", "191", "克罗地亚(HR)"},
        {"CUBA", "古巴", "+53", "192", "古巴(CUBA)"},
        {"CYPRUS", "塞浦路斯", "+357", "196", "塞浦路斯(CYPRUS)"},
        {"CZECH REPUBLIC", "捷克共和国", "+420", "203", "捷克共和国(CZECH REPUBLIC)"},
        {"DENMARK", "丹麦", "+45", "208", "丹麦(DENMARK)"},
        {"DJIBOUTI", "吉布提", "+253", "262", "吉布提(DJIBOUTI)"},
        {"DOMINICAN REPUBLIC", "多米尼加共和国", "+1809", "214", "多米尼加共和国(DOMINICAN REPUBLIC)"},
        {"ECUADOR", "厄瓜多尔", "+593", "218", "厄瓜多尔(ECUADOR)"},
        {"EGYPT", "埃及", "+20", "818", "埃及(EGYPT)"},
        {"EL SALVADOR", "萨尔瓦多", "+503", "222", "萨尔瓦多(EL SALVADOR)"},
        {"ESTONIA", "爱沙尼亚", "+372", "233", "爱沙尼亚(ESTONIA)"},
        {"ETHIOPIA", "埃塞俄比亚", "+251", "231", "埃塞俄比亚(ETHIOPIA)"},
        {"FIJI", "斐济群岛", "+679", "242", "斐济群岛(FIJI)"},
        {"FINLAND", "芬兰", "+358", "246", "芬兰(FINLAND)"},
        {"FRANCE", "法国", "+33", "250", "法国(FRANCE)"},
        {"FRENCH GUIANA", "法属圭亚那", "+594", "254", "法属圭亚那(FRENCH GUIANA)"},
        {"FRENCH POLYNESIA", "法属波利尼西亚", "+689", "258", "法属波利尼西亚(FRENCH POLYNESIA)"},
        {"GABON", "加蓬", "+241", "266", "加蓬(GABON)"},
        {"GAMBIA", "冈比亚", "+220", "270", "冈比亚(GAMBIA)"},
        {"GEORGIA", "乔治亚", "+995", "268", "乔治亚(GEORGIA)"},
        {"GERMANY", "德国", "+49", "276", "德国(GERMANY)"},
        {"GHANA", "加纳", "+233", "288", "加纳(GHANA)"},
        {"GIBRALTAR", "直布罗陀", "+350", "292", "直布罗陀(GIBRALTAR)"},
        {"GREECE", "希腊", "+30", "300", "希腊(GREECE)"},
        {"GRENADA", "格林纳达", "+1473", "308", "格林纳达(GRENADA)"},
        {"GUAM", "关岛", "+1671", "316", "关岛(GUAM)"},
        {"GUATEMALA", "危地马拉", "+502", "320", "危地马拉(GUATEMALA)"},
        {"GUINEA", "几内亚", "+224", "324", "几内亚(GUINEA)"},
        {"GUYANA", "圭亚那", "+592", "328", "圭亚那(GUYANA)"},
        {"HAITI", "海地", "+509", "332", "海地(HAITI)"},
        {"HONDURAS", "洪都拉斯", "+504", "340", "洪都拉斯(HONDURAS)"},
        {"HONG KONG", "香港", "+852", "344", "香港(HONG KONG)"},
        {"HUNGARY", "匈牙利", "+36", "348", "匈牙利(HUNGARY)"},
        {"ICELAND", "冰岛", "+354", "352", "冰岛(ICELAND)"},
        {"INDIA", "印度", "+91", "356", "印度(INDIA)"},
        {"INDONESIA", "印度尼西亚", "+62", "360", "印度尼西亚(INDONESIA)"},
        {"IRAN, ISLAMIC REPUBLIC OF", "伊朗", "+98", "364", "伊朗(IRAN, ISLAMIC REPUBLIC OF)"},
        {"IRAQ", "伊拉克", "+964", "368", "伊拉克(IRAQ)"},
        {"IRELAND", "爱尔兰", "+353", "372", "爱尔兰(IRELAND)"},
        {"ISRAEL", "以色列", "+972", "376", "以色列(ISRAEL)"},
        {"ITALY", "意大利", "+39", "380", "意大利(ITALY)"},
        {"JAMAICA", "牙买加", "+1876", "388", "牙买加(JAMAICA)"},
        {"JAPAN", "日本", "+81", "392", "日本(JAPAN)"},
        {"JORDAN", "约旦", "+962", "400", "约旦(JORDAN)"},
        {"KAZAKHSTAN", "哈萨克斯坦", "+7", "398", "哈萨克斯坦(KAZAKHSTAN)"},
        {"KENYA", "肯尼亚", "+254", "404", "肯尼亚(KENYA)"},
        {"KOREA, DEMOCRATIC PEOPLE'S REPUBLIC OF", "朝鲜", "+850", "408",
         "朝鲜(KOREA, DEMOCRATIC PEOPLE'S REPUBLIC OF)"},
        {"KOREA, REPUBLIC OF", "韩国", "+82", "410", "韩国(KOREA, REPUBLIC OF)"},
        {"KUWAIT", "科威特", "+965", "414", "科威特(KUWAIT)"},
        {"KYRGYZSTAN", "吉尔吉斯斯坦", "+996", "417", "吉尔吉斯斯坦(KYRGYZSTAN)"},
        {"LAO PEOPLE'S DEMOCRATIC REPUBLIC", "老挝", "+856", "418", "老挝(LAO PEOPLE'S DEMOCRATIC REPUBLIC)"},
        {"LATVIA", "拉脱维亚", "+371", "428", "拉脱维亚(LATVIA)"},
        {"LEBANON", "黎巴嫩", "+961", "422", "黎巴嫩(LEBANON)"},
        {"LESOTHO", "莱索托", "+266", "426", "莱索托(LESOTHO)"},
        {"LIBERIA", "利比里亚", "+231", "430", "利比里亚(LIBERIA)"},
        {"LIBYAN ARAB JAMAHIRIYA", "利比亚", "+218", "434", "利比亚(LIBYAN ARAB JAMAHIRIYA)"},
        {"LIECHTENSTEIN", "列支敦士登", "+423", "438", "列支敦士登(LIECHTENSTEIN)"},
        {"LITHUANIA", "立陶宛", "+370", "440", "立陶宛(LITHUANIA)"},
        {"LUXEMBOURG", "卢森堡", "+352", "442", "卢森堡(LUXEMBOURG)"},
        {"MACAO", "澳门", "+853", "446", "澳门(MACAO)"},
        {"MADAGASCAR", "马达加斯加", "+261", "450", "马达加斯加(MADAGASCAR)"},
        {"MALAWI", "马拉维", "+265", "454", "马拉维(MALAWI)"},
        {"MALAYSIA", "马来西亚", "+60", "458", "马来西亚(MALAYSIA)"},
        {"MALDIVES", "马尔代夫", "+960", "462", "马尔代夫(MALDIVES)"},
        {"MALI", "马里", "+223", "466", "马里(MALI)"},
        {"MALTA", "马耳他", "+356", "470", "马耳他(MALTA)"},
        {"MARTINIQUE", "马提尼克岛", "+596", "474", "马提尼克岛(MARTINIQUE)"},
        {"MAURITIUS", "毛里求斯", "+230", "480", "毛里求斯(MAURITIUS)"},
        {"MEXICO", "墨西哥", "+52", "484", "墨西哥(MEXICO)"},
        {"MOLDOVA, REPUBLIC OF", "摩尔多瓦", "+373", "498", "摩尔多瓦(MOLDOVA, REPUBLIC OF)"},
        {"MONACO", "摩纳哥", "+377", "492", "摩纳哥(MONACO)"},
        {"MONGOLIA", "蒙古", "+976", "496", "蒙古(MONGOLIA)"},
        {"MONTSERRAT", "蒙特塞拉特", "+1664", "500", "蒙特塞拉特(MONTSERRAT)"},
        {"MOROCCO", "摩洛哥", "+212", "504", "摩洛哥(MOROCCO)"},
        {"MOZAMBIQUE", "莫桑比克", "+258", "508", "莫桑比克(MOZAMBIQUE)"},
        {"MYANMAR", "缅甸", "+95", "104", "缅甸(MYANMAR)"},
        {"NAMIBIA", "纳米比亚", "+264", "516", "纳米比亚(NAMIBIA)"},
        {"NAURU", "瑙鲁", "+674", "520", "瑙鲁(NAURU)"},
        {"NEPAL", "尼泊尔", "+977", "524", "尼泊尔(NEPAL)"},
        {"NETHERLANDS", "荷兰", "+31", "528", "荷兰(NETHERLANDS)"},
        {"NETHERLANDS ANTILLES", "荷属安的列斯群岛", "+599", "530", "荷属安的列斯群岛(NETHERLANDS ANTILLES)"},
        {"NEW ZEALAND", "新西兰", "+64", "554", "新西兰(NEW ZEALAND)"},
        {"NICARAGUA", "尼加拉瓜", "+505", "558", "尼加拉瓜(NICARAGUA)"},
        {"NIGER", "尼日尔", "+227", "562", "尼日尔(NIGER)"},
        {"NIGERIA", "尼日利亚", "+234", "566", "尼日利亚(NIGERIA)"},
        {"NORWAY", "挪威", "+47", "578", "挪威(NORWAY)"},
        {"OMAN", "阿曼", "+968", "512", "阿曼(OMAN)"},
        {"PAKISTAN", "巴基斯坦", "+92", "586", "巴基斯坦(PAKISTAN)"},
        {"PANAMA", "巴拿马", "+507", "591", "巴拿马(PANAMA)"},
        {"PAPUA NEW GUINEA", "巴布亚新几内亚", "+675", "598", "巴布亚新几内亚(PAPUA NEW GUINEA)"},
        {"PARAGUAY", "巴拉圭", "+595", "600", "巴拉圭(PARAGUAY)"},
        {"PERU", "秘鲁", "+51", "604", "秘鲁(PERU)"},
        {"PHILIPPINES", "菲律宾", "+63", "608", "菲律宾(PHILIPPINES)"},
        {"POLAND", "波兰", "+48", "616", "波兰(POLAND)"},
        {"PORTUGAL", "葡萄牙", "+351", "620", "葡萄牙(PORTUGAL)"},
        {"PUERTO RICO", "波多黎各", "+1787", "630", "波多黎各(PUERTO RICO)"},
        {"QATAR", "卡塔尔", "+974", "634", "卡塔尔(QATAR)"},
        {"REUNION", "留尼汪岛", "+262", "638", "留尼汪岛(REUNION)"},
        {"ROMANIA", "罗马尼亚", "+40", "642", "罗马尼亚(ROMANIA)"},
        {"RUSSIAN FEDERATION", "俄罗斯", "+7", "643", "俄罗斯(RUSSIAN FEDERATION)"},
        {"SAINT LUCIA", "圣卢西亚", "+1758", "662", "圣卢西亚(SAINT LUCIA)"},
        {"SAINT VINCENT AND THE GRENADINES", "圣文森特和格林纳丁斯", "+1784", "670",
         "圣文森特和格林纳丁斯(SAINT VINCENT AND THE GRENADINES)"},
        {"SAMOA", "萨摩亚", "+685", "882", "萨摩亚(SAMOA)"},
        {"SAN MARINO", "圣马力诺", "+378", "674", "圣马力诺(SAN MARINO)"},
        {"SAO TOME AND PRINCIPE", "圣多美和普林西比", "+239", "678", "圣多美和普林西比(SAO TOME AND PRINCIPE)"},
        {"SAUDI ARABIA", "沙特阿拉伯", "+966", "682", "沙特阿拉伯(SAUDI ARABIA)"},
        {"SENEGAL", "塞内加尔", "+221", "686", "塞内加尔(SENEGAL)"},
        {"SEYCHELLES", "塞舌尔", "+248", "690", "塞舌尔(SEYCHELLES)"},
        {"SIERRA LEONE", "塞拉利昂", "+232", "694", "塞拉利昂(SIERRA LEONE)"},
        {"SINGAPORE", "新加坡", "+65", "702", "新加坡(SINGAPORE)"},
        {"SLOVAKIA", "斯洛伐克", "+421", "703", "斯洛伐克(SLOVAKIA)"},
        {"SLOVENIA", "斯洛文尼亚", "+386", "705", "斯洛文尼亚(SLOVENIA)"},
        {"SOLOMON ISLANDS", "所罗门群岛", "+677", "90", "所罗门群岛(SOLOMON ISLANDS)"},
        {"SOMALIA", "索马里", "+252", "706", "索马里(SOMALIA)"},
        {"SOUTH AFRICA", "南非", "+27", "710", "南非(SOUTH AFRICA)"},
        {"SPAIN", "西班牙", "+34", "724", "西班牙(SPAIN)"},
        {"SRI LANKA", "斯里兰卡", "+94", "144", "斯里兰卡(SRI LANKA)"},
        {"SUDAN", "苏丹", "+249", "729", "苏丹(SUDAN)"},
        {"SURINAME", "苏里南", "+597", "740", "苏里南(SURINAME)"},
        {"SWAZILAND", "斯威士兰", "+268", "748", "斯威士兰(SWAZILAND)"},
        {"SWEDEN", "瑞典", "+46", "752", "瑞典(SWEDEN)"},
        {"SWITZERLAND", "瑞士", "+41", "756", "瑞士(SWITZERLAND)"},
        {"SYRIAN ARAB REPUBLIC", "叙利亚", "+963", "760", "叙利亚(SYRIAN ARAB REPUBLIC)"},
        {"TAIWAN", "台湾", "+886", "158", "台湾(TAIWAN, PROVINCE OF CHINA)"},
        {"TAJIKISTAN", "塔吉克斯坦", "+992", "762", "塔吉克斯坦(TAJIKISTAN)"},
        {"TANZANIA, UNITED REPUBLIC OF", "坦桑尼亚", "+255", "834", "坦桑尼亚(TANZANIA, UNITED REPUBLIC OF)"},
        {"THAILAND", "泰国", "+66", "764", "泰国(THAILAND)"},
        {"TOGO", "多哥", "+228", "768", "多哥(TOGO)"},
        {"TONGA", "汤加", "+676", "776", "汤加(TONGA)"},
        {"TRINIDAD AND TOBAGO", "特立尼达和多巴哥", "+1868", "780", "特立尼达和多巴哥(TRINIDAD AND TOBAGO)"},
        {"TUNISIA", "突尼斯", "+216", "788", "突尼斯(TUNISIA)"},
        {"TURKEY", "土耳其", "+90", "792", "土耳其(TURKEY)"},
        {"TURKMENISTAN", "土库曼斯坦", "+993", "795", "土库曼斯坦(TURKMENISTAN)"},
        {"UGANDA", "乌干达", "+256", "800", "乌干达(UGANDA)"},
        {"UKRAINE", "乌克兰", "+380", "804", "乌克兰(UKRAINE)"},
        {"UNITED ARAB EMIRATES", "阿拉伯联合酋长国", "+971", "784", "阿拉伯联合酋长国(UNITED ARAB EMIRATES)"},
        {"UNITED KINGDOM", "英国", "+44", "826", "英国(UNITED KINGDOM)"},
        {"UNITED STATES", "美国", "+1", "840", "美国(UNITED STATES)"},
        {"URUGUAY", "乌拉圭", "+598", "858", "乌拉圭(URUGUAY)"},
        {"UZBEKISTAN", "乌兹别克斯坦", "+998", "860", "乌兹别克斯坦(UZBEKISTAN)"},
        {"VENEZUELA, BOLIVARIAN REPUBLIC OF", "委内瑞拉", "+58", "862", "委内瑞拉(VENEZUELA, BOLIVARIAN REPUBLIC OF)"},
        {"VIET NAM", "越南", "+84", "704", "越南(VIET NAM)"},
        {"YEMEN", "也门", "+967", "887", "也门(YEMEN)"},
        {"ZAMBIA", "赞比亚", "+260", "894", "赞比亚(ZAMBIA)"},
        {"ZIMBABWE", "津巴布韦", "+263", "716", "津巴布韦(ZIMBABWE)"},
    };
    return rows;
}

std::vector<RegionEntity> CountryList::allowedRegions() {
    return allowedRegions(EXAppConfigManager::shared()->cfgModel().limitCountryList);
}

std::vector<RegionEntity> CountryList::allowedRegions(const std::vector<std::string>& hidden) {
    std::vector<RegionEntity> out;
    for (const auto& row : countries()) {
        if (std::find(hidden.begin(), hidden.end(), row.numberCode) == hidden.end()) out.push_back(row);
    }
    return out;
}

std::optional<RegionEntity> CountryList::regionWithDialingCode(const std::string& code) {
    const std::string wanted = code.starts_with('+') ? code : "+" + code;
    for (const auto& row : countries()) {
        if (row.dialingCode == wanted) return row;
    }
    return std::nullopt;
}

std::optional<RegionEntity> CountryList::regionForNumberCode(const std::string& code) {
    for (const auto& row : countries()) {
        if (row.numberCode == code) return row;
    }
    return std::nullopt;
}

RegionEntity RegionEntity::fromDictionary(const platform::Value::Object& dict) {
    const auto text = [&](const char* key) -> std::string {
        const auto* v = dict.find(key);
        if (!v) return {};
        if (const auto* s = v->string()) return *s == "null" ? std::string() : *s;
        if (const auto* n = v->number()) return n->text;
        return {};
    };
    return {text("enName"), text("cnName"), text("dialingCode"), text("numberCode"), text("showName")};
}

}  // namespace Tradehall
