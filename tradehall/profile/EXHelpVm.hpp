#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// One article; its `ID` is read from "ID", unlike its category's "id".
class EXHelpEntity : public SuperEntity {
public:
    std::string ID;
    std::string fileName;
    std::string title;
    void setEntityWithDict(const platform::Value::Object& d) override;
};

// One category with its articles, collapsed when made.
class EXHelpEntitySession : public SuperEntity {
public:
    std::string ID;
    std::string articleTypeName;
    std::vector<EXHelpEntity> cmsArticleList;
    bool expand = false;
    void setEntityWithDict(const platform::Value::Object& d) override;

    // The categories of a reply's list; none when any entry is not an object.
    static std::optional<std::vector<EXHelpEntitySession>> listOf(const platform::Value::Array& list);
};

// The help centre's requests: the categories, where only the refresh asked
// for last lands, and the help site an article opens on.
class EXHelpVm {
public:
    static std::shared_ptr<EXHelpVm> create() { return std::make_shared<EXHelpVm>(); }

    // The categories with their articles; `landed` hears none when the reply's
    // list holds something that is no record, `failed` a failure.
    void loadHelp(std::function<void(std::optional<std::vector<EXHelpEntitySession>>)> landed,
                  std::function<void()> failed);
    // The exchange's "h5_url" setting, heard only when the reply has one.
    static void requestHelpSite(std::function<void(const std::string& site)> landed);

private:
    Keelbase::LatestRequest help_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
