#pragma once
// The eight tab pages, named once. Pages link to each other by these ids; the tab widgets'
// object names appear only in this table.

#include <array>

namespace kaldur::kit {

enum class PageId { Player, PersonSearch, PersonEditor, Items, Cities, Forces, Armies, Regions };

struct PageTab {
  PageId Id;
  const char* Tab;  // objectName of the tab page in the main window
};

// In the order of the tabs.
inline constexpr std::array<PageTab, 8> kPageTabs{{
    {PageId::Player, "TabSheet7"},
    {PageId::PersonSearch, "TabSheet1"},
    {PageId::PersonEditor, "TabSheet2"},
    {PageId::Items, "TabSheet6"},
    {PageId::Cities, "TabSheet4"},
    {PageId::Forces, "TabSheet5"},
    {PageId::Armies, "TabSheet8"},
    {PageId::Regions, "TabSheet3"},
}};

constexpr const char* TabOf(PageId id) {
  for (const PageTab& page : kPageTabs)
    if (page.Id == id) return page.Tab;
  return "";
}

}  // namespace kaldur::kit
