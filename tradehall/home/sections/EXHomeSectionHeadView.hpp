/*
 * Declares the section-name strip, its cell and the row data that links them. The owner obtains
 * the view from create, fills tableViewRowDatas, reloads collectionV and listens on
 * clickListBlock; the view turns each row into a cell through configure.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/EXHomeSectionView.hpp"

namespace Tradehall {

// One name of the section-name strip; any `select` but "0" marks it chosen.
struct EXHomeSectionHeadEntity {
    std::string name;
    // The default leaves a new row unchosen.
    std::string select = "0";
};

// A section name with its underline while chosen.
class EXHomeSectionHeadCC : public platform::UICollectionViewCell {
public:
    // Registration and dequeue both use this constant, so the two cannot drift apart.
    static constexpr const char* kIdentifier = "EXHomeSectionHeadCC";

    explicit EXHomeSectionHeadCC(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIView> lineV;

    virtual void configure(const EXHomeSectionHeadEntity& entity);
    void layoutSubviews() override;
};

// A paging strip of section names over a column header. No screen places it.
class EXHomeSectionHeadView : public platform::UIView,
                              public platform::UICollectionViewDataSource,
                              public platform::UICollectionViewDelegateFlowLayout {
public:
    // Height of the strip and also the offset of what lies below it; changing it moves the
    // separator and the column header too.
    static constexpr double kStripHeight = 46;
    static std::shared_ptr<EXHomeSectionHeadView> create();

    // Called with the index of the tapped item in tableViewRowDatas.
    std::function<void(int)> clickListBlock;
    // Assigning new rows does not refresh the strip; collectionV has to be reloaded afterwards.
    std::vector<EXHomeSectionHeadEntity> tableViewRowDatas;
    std::shared_ptr<platform::UICollectionView> collectionV;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<EXHomeSectionView> sectionview;

    void layoutSubviews() override;

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView&,
                                                                          const platform::NSIndexPath&) override;
    void didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) override;

private:
    void build();
};

}  // namespace Tradehall
