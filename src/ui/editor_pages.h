#pragma once
// The editor's pages: the registry the main window is made from.

#include "ui/kit/logic/page_id.h"
#include "ui/kit/page_registry.h"

namespace kaldur {

// The eight pages, in tab order.
PageRegistry EditorPages();

// The object name of a page's tab.
const char* TabOf(kit::PageId page);

// The page the window shows when it opens.
inline constexpr kit::PageId kFirstPageShown = kit::PageId::Cities;

}  // namespace kaldur
