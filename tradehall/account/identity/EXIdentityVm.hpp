#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/account/identity/EXRealNameModels.hpp"

namespace Tradehall {

// The game the exchange registered under an id: its name and URL scheme.
struct EXGameInfoModel {
    std::string gameId;
    std::string gameName;
    std::string gameScheme;
    static EXGameInfoModel fromDictionary(const platform::Value::Object& d);
};

// Step two's submission of the real-name form: one at a time, held from the
// send until its answer.
class EXRealNameTwoVm : public std::enable_shared_from_this<EXRealNameTwoVm> {
public:
    static std::shared_ptr<EXRealNameTwoVm> create() { return std::make_shared<EXRealNameTwoVm>(); }

    bool submitting() const { return submitting_; }
    // False, with nothing sent, while one is out. `submitted` follows an
    // accepted form; a refused one frees the form and runs `refused`.
    bool submit(const EXRealNameTwoEntity& form, std::function<void()> submitted, std::function<void()> refused);

private:
    bool submitting_ = false;
    rx::DisposeBag bag_;
};

// The outside game's sign-in: the game resolved by its id, then the one
// authorisation, not sent again while it is out.
class EXGameAuthorVm : public std::enable_shared_from_this<EXGameAuthorVm> {
public:
    static std::shared_ptr<EXGameAuthorVm> create() { return std::make_shared<EXGameAuthorVm>(); }

    bool authorising() const { return authorising_; }
    void resolve(const std::string& gameId, std::function<void(const EXGameInfoModel&)> resolved,
                 std::function<void()> unknown);
    // False, with nothing sent, while one is out.
    bool author(const std::string& gameId, const std::string& gameToken, std::function<void()> authorised);

private:
    bool authorising_ = false;
    rx::DisposeBag bag_;
};

// The verification levels; each list that comes also reloads the
// allowance and the profile, since a level passed since opens their gates.
class EXIDAuthenticVm : public std::enable_shared_from_this<EXIDAuthenticVm> {
public:
    static std::shared_ptr<EXIDAuthenticVm> create() { return std::make_shared<EXIDAuthenticVm>(); }
    void loadLevels(std::function<void(const platform::Value::Array&)> landed);

private:
    rx::DisposeBag bag_;
};

// The real-name entry's requests: the outside token, the upload texts and
// the configuration that picks the verification page.
class EXRealNameChooseVm : public std::enable_shared_from_this<EXRealNameChooseVm> {
public:
    static std::shared_ptr<EXRealNameChooseVm> create() { return std::make_shared<EXRealNameChooseVm>(); }

    // The token is kept for the route, or cleared when it did not come; `done` follows either way.
    void requestKycToken(std::function<void()> done);
    void requestUploadCopywriting();
    void requestKycConfig(std::function<void(const EXKYCConfigModel&)> landed, std::function<void()> failed);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
