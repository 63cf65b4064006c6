#pragma once
// The page registry: one row per page of the main window, in tab order. The window makes its
// tabs from the rows, builds each page when it is first needed and runs the phases of every
// read over the pages built; the page kit's test checks each row's tables against its layout.
// A new page is a row here and its own files.

#include <span>

#include "ui/kit/logic/bound_tables.h"
#include "ui/kit/logic/page_id.h"

namespace kaldur {

class EditorPage;
struct PageContext;

struct PageEntry {
  kit::PageId Id;
  const char* Tab;      // the tab's object name, which tests and screen readers find it by
  const char* Caption;  // the tab's caption
  EditorPage* (*Create)(PageContext&);     // the page, its layout built
  kit::BoundTables (*Tables)() = nullptr;  // every control its binding tables name
};

using PageRegistry = std::span<const PageEntry>;

template <class Page>
EditorPage* MakePage(PageContext& context) {
  return new Page(context);
}

}  // namespace kaldur
