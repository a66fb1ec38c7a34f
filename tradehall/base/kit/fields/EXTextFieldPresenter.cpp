/*
 * Creates a shared presenter, handing it the event target as a weak pointer that keeps no target
 * alive.
 */
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"

namespace Tradehall {

std::shared_ptr<EXTextFieldPresenter> EXTextFieldPresenter::create(
    std::weak_ptr<EXTextFieldPresenterProtocol> presenter) {
    return std::make_shared<EXTextFieldPresenter>(std::weak_ptr<Keelbase::TextFieldEventTarget>(std::move(presenter)));
}

}  // namespace Tradehall
