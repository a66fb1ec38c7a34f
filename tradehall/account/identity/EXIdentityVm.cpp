#include "tradehall/account/identity/EXIdentityVm.hpp"

#include "platform/core/NotificationCenter.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

bool EXRealNameTwoVm::submit(const EXRealNameTwoEntity& form, std::function<void()> submitted,
                             std::function<void()> refused) {
    if (submitting_) return false;
    submitting_ = true;
    std::weak_ptr<EXRealNameTwoVm> weak = weak_from_this();
    mapModel<EXVoidModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::authRealname(
            form.countryCode, form.certificateType, form.userName, form.certificateNumber, form.firstPhoto,
            form.secondPhoto, form.thirdPhoto, form.familyName, form.name, form.numberCode)))
        .subscribe(
            [weak, submitted](const EXVoidModel&) {
                if (weak.lock() && submitted) return submitted();
                // The user is under review even when the screen has gone.
                UserInfoEntity::sharedInstance()->authLevel = "0";
                UserInfoEntity::setTmpDict();
                platform::NotificationCenter::defaultCenter().post(AppNotification::realNameTwo);
            },
            [weak, refused](const rx::Error&) {
                auto self = weak.lock();
                if (!self) return;
                self->submitting_ = false;
                if (refused) refused();
            })
        .disposed(bag_);
    return true;
}

void EXGameAuthorVm::resolve(const std::string& gameId, std::function<void(const EXGameInfoModel&)> resolved,
                             std::function<void()> unknown) {
    std::weak_ptr<EXGameAuthorVm> weak = weak_from_this();
    mapModel<EXGameInfoModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::gameInfo(gameId)))
        .subscribe(
            [weak, resolved](const EXGameInfoModel& info) {
                if (weak.lock() && resolved) resolved(info);
            },
            [weak, unknown](const rx::Error&) {
                if (weak.lock() && unknown) unknown();
            })
        .disposed(bag_);
}

bool EXGameAuthorVm::author(const std::string& gameId, const std::string& gameToken, std::function<void()> authorised) {
    if (authorising_) return false;
    authorising_ = true;
    std::weak_ptr<EXGameAuthorVm> weak = weak_from_this();
    mapModel<EXGameInfoModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::gameOpenUrl(gameId, gameToken)))
        .subscribe(
            [weak, authorised](const EXGameInfoModel&) {
                if (weak.lock() && authorised) authorised();
            },
            [weak](const rx::Error&) {
                if (auto self = weak.lock()) self->authorising_ = false;
            })
        .disposed(bag_);
    return true;
}

void EXIDAuthenticVm::loadLevels(std::function<void(const platform::Value::Array&)> landed) {
    std::weak_ptr<EXIDAuthenticVm> weak = weak_from_this();
    mapModel<CommonAryModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getkycList()))
        .subscribe(
            [weak, landed](const CommonAryModel& reply) {
                // A level passed since the allowance was loaded opens the gates as it shows here:
                // the allowance's, and the profile's level that withdrawals and transfers ask.
                EXAuthenticManagerTool::getKycRightInfo(std::nullopt, {});
                UserInfoEntity::sharedInstance()->getUserInfo({}, {});
                if (weak.lock() && landed) landed(reply.dictAry);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXRealNameChooseVm::requestKycToken(std::function<void()> done) {
    std::weak_ptr<EXRealNameChooseVm> weak = weak_from_this();
    mapModel<EXRealNameModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::kycGetToken()))
        .subscribe(
            [weak, done](const EXRealNameModel& model) {
                EXRealNameModelManager::shared().model = model;
                if (weak.lock() && done) done();
            },
            [weak, done](const rx::Error&) {
                // An earlier run's one-time page must not open for this attempt.
                EXRealNameModelManager::shared().model = EXRealNameModel{};
                if (weak.lock() && done) done();
            })
        .disposed(bag_);
}

void EXRealNameChooseVm::requestUploadCopywriting() {
    mapModel<EXRealNameWriteModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::kycGetWriting()))
        .subscribe(
            [](const EXRealNameWriteModel& reply) { EXRealNameModelManager::shared().model.language = reply.language; },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXRealNameChooseVm::requestKycConfig(std::function<void(const EXKYCConfigModel&)> landed,
                                          std::function<void()> failed) {
    std::weak_ptr<EXRealNameChooseVm> weak = weak_from_this();
    MapOptions quiet;
    quiet.showToast = false;
    mapModel<EXKYCConfigModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::kycConfig()), quiet)
        .subscribe(
            [weak, landed](const EXKYCConfigModel& config) {
                if (weak.lock() && landed) landed(config);
            },
            [weak, failed](const rx::Error&) {
                if (weak.lock() && failed) failed();
            })
        .disposed(bag_);
}

}  // namespace Tradehall
