#pragma once

#include <functional>

namespace platform {
class UIScrollView;
}  // namespace platform

namespace Keelbase {

class Pager;

// A paged list's pulls: down refreshes, up asks for more, both in the one look of every list.
void attachPagerPulls(platform::UIScrollView& list, std::function<void()> onRefresh, std::function<void()> onMore);

// Shows the pager's state on the list's pulls once nothing is out: both
// end, and the footer says so once the last page is known. While a page is
// out they keep spinning for it, so a second pull up changes nothing.
void settlePagerPulls(platform::UIScrollView& list, const Pager& pager);

}  // namespace Keelbase
