#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Uploads.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Identity;
class Server;

// Identity verification's routes on the main API host, each for the session's account:
//   "kyc/Api/getToken", "kyc/Api/getUploadImgCopywriting", "kyc/config" (open)
//   "common/upload_img" {imageData}: the photo's "filename" and "base_image_url"
//   "user/v4/auth_realname" {countryCode certificateType userName? familyName? name?
//       certificateNumber firstPhoto secondPhoto thirdPhoto numberCode}
//   "sumsub/getAuthRecord" (the levels), "sumsub/get_equity" {symbol?} (the allowance),
//   "sumsub/get_max_level" (the highest level's name, following the review)
//   "game/info" {gameId}, "game/appplay" {gameId token}: registered games only
struct IdentityEndpoints {
    // POST {"action": "approve"|"reject", "account": A, "reason"?: R} decides A's submission;
    // {"action": "config", ...} and {"action": "token", ...} set the fields the
    // configuration and the token request answer; {"action": "game", "gameId",
    // "gameName", "gameScheme"} registers a game.
    static constexpr std::string_view kControlPath = "/__control/identity";
    // Where uploaded photos are kept: on the exchange's own address, as its
    // other pictures, so that a message naming one can show it.
    static constexpr std::string_view kImagePath = kUploadsPath;
    static std::string imageBase(const Request& request) { return uploadsBase(request); }

    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AccountEndpoints>& accounts,
                        const std::shared_ptr<Identity>& identity);
};

}  // namespace ExchangeSim
