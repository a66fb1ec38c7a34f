#include "tradehall/security/EXSecurityFormVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"

namespace Tradehall {

void EXSecurityFormVm::fire(const rx::Single<EXVoidModel>& request) {
    request.subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}).disposed(bag_);
}

bool EXSecurityFormVm::submit(const std::function<rx::Single<EXVoidModel>()>& request, Done done, Done failed) {
    if (submitting_) return false;
    submitting_ = true;
    std::weak_ptr<EXSecurityFormVm> weak = weak_from_this();
    request()
        .subscribe(
            [weak, done](const EXVoidModel&) {
                if (auto self = weak.lock()) self->submitting_ = false;
                if (done) done();
            },
            [weak, failed](const rx::Error&) {
                if (auto self = weak.lock()) self->submitting_ = false;
                if (failed) failed();
            })
        .disposed(bag_);
    return true;
}

void EXSecurityFormVm::sendSmsCode(const std::string& operationType, const std::string& countryCode,
                                   const std::string& mobile) {
    fire(EXSecuritySupport::request(
        AppAPIEndPoint::getsmsValidCode(EXSecuritySupport::savedToken(), operationType, countryCode, mobile)));
}

void EXSecurityFormVm::sendEmailCode(const std::string& email, const std::string& operationType) {
    fire(EXSecuritySupport::request(AppAPIEndPoint::getemailVallidCode(email, operationType, "")));
}

void EXSecurityFormVm::checkAccount(const std::string& keyWord, bool isPhone, Done passed) {
    // A pass for an earlier text, or a second one for the same, opens no second sheet.
    auto ticket = checks_.begin();
    EXSecuritySupport::request(AppAPIEndPoint::userUpdatePhoneOrEmail(keyWord, isPhone))
        .subscribe(
            [ticket, passed](const EXVoidModel&) {
                if (ticket.current() && passed) passed();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXSecurityFormVm::changeLoginPassword(const std::string& old, const std::string& fresh, const std::string& smsCode,
                                           const std::string& googleCode, Done done, Done failed) {
    return submit(
        [&] { return EXSecuritySupport::request(AppAPIEndPoint::changepassword(old, fresh, smsCode, googleCode, "")); },
        std::move(done), std::move(failed));
}

bool EXSecurityFormVm::changeFundPassword(const std::string& password, const std::string& smsCode,
                                          const std::string& googleCode, Done done) {
    return submit(
        [&] { return EXSecuritySupport::request(OTCAPIEndPoint::otcchangepw(password, smsCode, googleCode)); },
        std::move(done), {});
}

bool EXSecurityFormVm::bindEmail(const std::string& smsCode, const std::string& googleCode, const std::string& newCode,
                                 const std::string& email, Done done) {
    return submit(
        [&] { return EXSecuritySupport::request(AppAPIEndPoint::bindEmail(smsCode, googleCode, newCode, email)); },
        std::move(done), {});
}

bool EXSecurityFormVm::updateEmail(const std::string& oldCode, const std::string& newCode, const std::string& smsCode,
                                   const std::string& googleCode, const std::string& email, Done done) {
    return submit(
        [&] {
            return EXSecuritySupport::request(
                AppAPIEndPoint::updateEmail(oldCode, newCode, smsCode, googleCode, newCode, email));
        },
        std::move(done), {});
}

bool EXSecurityFormVm::bindPhone(const std::string& googleCode, const std::string& countryCode,
                                 const std::string& mobile, const std::string& newCode, Done done) {
    return submit(
        [&] { return EXSecuritySupport::request(AppAPIEndPoint::bindPhone(googleCode, countryCode, mobile, newCode)); },
        std::move(done), {});
}

bool EXSecurityFormVm::updatePhone(const std::string& oldCode, const std::string& googleCode,
                                   const std::string& countryCode, const std::string& mobile,
                                   const std::string& newCode, Done done) {
    return submit(
        [&] {
            return EXSecuritySupport::request(
                AppAPIEndPoint::updatePhone(oldCode, googleCode, countryCode, mobile, newCode));
        },
        std::move(done), {});
}

void EXSecurityFormVm::phoneBound(const std::string& mobile) {
    auto user = UserInfoEntity::sharedInstance();
    user->mobileNumber = mobile;
    // The check is on before the record is saved, so the saved record says so too.
    user->isOpenMobileCheck = "1";
    UserInfoEntity::setTmpDict();
    user->getUserInfo([] {}, [](const std::string&) {});
}

bool EXSecurityFormVm::openPhoneCheck(Done done) {
    return submit([&] { return EXSecuritySupport::request(AppAPIEndPoint::openMoblieValidation()); }, std::move(done),
                  {});
}

bool EXSecurityFormVm::closePhoneCheck(const std::string& smsCode, const std::string& googleCode, Done done) {
    return submit([&] { return EXSecuritySupport::request(AppAPIEndPoint::closeMoblie(smsCode, googleCode)); },
                  std::move(done), {});
}

}  // namespace Tradehall
