#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace Tradehall {

void EXBtoCwithDrawAccountListModel::setCardNo(const std::string& value) {
    cardNo = value;
    showCardNo = value.size() >= 3 ? value.substr(value.size() - 3) : value;
}

}  // namespace Tradehall
