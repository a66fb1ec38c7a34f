#include "tradehall/base/kit/assetpage/EXAssetPageBinding.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

void showAssetActionSheet(const std::vector<EXAssetToolBarItem>& items, std::function<void(int)> chosen) {
    std::vector<std::string> titles;
    for (const auto& item : items) titles.push_back(item.title);
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(std::nullopt, titles, -1);
    sheet->actionIdxCallback = std::move(chosen);
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

}  // namespace Tradehall
