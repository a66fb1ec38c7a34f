#pragma once

#include <map>
#include <memory>

#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIView.hpp"

namespace segmentedtitle {

class ListContainerView;

// One page of a list container: its view and what it hears as it shows.
class ListContainerList {
public:
    virtual ~ListContainerList() = default;
    virtual std::shared_ptr<platform::UIView> listView() = 0;
    virtual void listWillAppear() {}
    virtual void listDidAppear() {}
    virtual void listWillDisappear() {}
    virtual void listDidDisappear() {}
};

class ListContainerDataSource {
public:
    virtual ~ListContainerDataSource() = default;
    virtual int numberOfLists(ListContainerView& container) = 0;
    // Asked once per index, when its page first shows.
    virtual std::shared_ptr<ListContainerList> initListAt(ListContainerView& container, int index) = 0;
};

// What a title bar asks of the paging content it drives.
class SegmentedListContainer {
public:
    virtual ~SegmentedListContainer() = default;
    virtual std::shared_ptr<platform::UIScrollView> contentScrollView() = 0;
    virtual int defaultSelectedIndex() const = 0;
    virtual void setDefaultSelectedIndex(int index) = 0;
    virtual void reloadData() = 0;
    // A tap on the already selected title, or on another.
    virtual void didClickSelectedItemAt(int index) = 0;
};

enum class ListContainerType { scrollView, collectionView };

// Horizontally paging lists, one page per index, each made when it first
// shows and kept. Paging it moves a linked title bar; a title tap pages it.
class ListContainerView : public platform::UIView,
                          public platform::UIScrollViewDelegate,
                          public SegmentedListContainer {
public:
    static std::shared_ptr<ListContainerView> create(std::weak_ptr<ListContainerDataSource> dataSource,
                                                     ListContainerType type = ListContainerType::scrollView);
    ListContainerView(std::weak_ptr<ListContainerDataSource> dataSource, ListContainerType type);

    ListContainerType containerType() const { return type_; }
    const std::shared_ptr<platform::UIScrollView>& scrollView() const { return scrollView_; }
    const std::map<int, std::shared_ptr<ListContainerList>>& validListDict() const { return lists_; }
    int currentIndex() const { return currentIndex_; }
    int numberOfLists() const { return count_; }

    std::shared_ptr<platform::UIScrollView> contentScrollView() override { return scrollView_; }
    int defaultSelectedIndex() const override { return defaultSelectedIndex_; }
    void setDefaultSelectedIndex(int index) override { defaultSelectedIndex_ = index; }
    // Forgets every page and shows the default one.
    void reloadData() override;
    void didClickSelectedItemAt(int index) override;

    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;
    void layoutSubviews() override;

private:
    void build();
    void showPage(int index);
    void placeList(int index);

    std::weak_ptr<ListContainerDataSource> dataSource_;
    ListContainerType type_;
    std::shared_ptr<platform::UIScrollView> scrollView_;
    std::map<int, std::shared_ptr<ListContainerList>> lists_;
    // Times the lists were dropped and made again.
    int reloads_ = 0;
    int defaultSelectedIndex_ = 0;
    int currentIndex_ = -1;
    int count_ = 0;
};

}  // namespace segmentedtitle
