#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// One advert or banner item of the first-generation home index.
class CmsAppAdvertEntity : public SuperEntity {
public:
    std::string id;
    std::string title;
    std::string imageUrl;
    std::string httpUrl;
    std::string sort;
    std::string lang;
    std::string nativeUrl;

    void setEntityWithDict(const platform::Value::Object& d) override;
};

// One notice of the first-generation home index.
class NoticeInfoEntity : public SuperEntity {
public:
    std::string id;
    std::string title;
    std::string content;
    std::string ctime;
    std::string mtime;
    std::string stime;
    std::string lang;
    std::string httpUrl;

    void setEntityWithDict(const platform::Value::Object& d) override;
};

// One entry of the home function grid. The placeholder texts show only on
// an entry that was never filled.
class HomeFunctionEntity : public SuperEntity {
public:
    std::string type;
    std::string id;
    std::string title = "测试测试测试测试测试";
    std::string subhead = "测试测试测试测试测试测试测试测试测试测试测试";
    std::string lang;
    std::string httpUrl;
    std::string imageUrl;
    std::int64_t sort = 0;
    std::string nativeUrl;

    void setEntityWithDict(const platform::Value::Object& d) override;
};

// A first-generation index reply: its content lists and which ranking
// lists are open ("rasing", "falling", "deal", in that order).
class HomeEntity : public SuperEntity {
public:
    std::vector<CmsAppAdvertEntity> cmsAppAdvertList;
    std::vector<CmsAppAdvertEntity> cmsAppDataListOther;
    std::vector<NoticeInfoEntity> noticeInfoList;
    std::string risingListIsOpen;
    std::string fallingListIsOpen;
    std::string dealListIsOpen;
    std::vector<std::string> switchArray;
    std::vector<HomeFunctionEntity> homeFunctionEntityList;

    void setEntityWithDict(const platform::Value::Object& d) override;
};

// Stable, by the numeric value of `sort`: an item goes first only when its
// value is below the other's, so equal or non-numeric values keep their order.
void sortAdvertsBySortValue(std::vector<CmsAppAdvertEntity>& adverts);

}  // namespace Tradehall
