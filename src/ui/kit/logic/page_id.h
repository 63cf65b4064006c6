#pragma once
// The editor's pages, named once. Pages link to each other by these ids; what each page is (its
// tab, caption and class) is its row in the window's page registry.

namespace kaldur::kit {

enum class PageId : int {
  Player,
  PersonSearch,
  PersonEditor,
  Items,
  Cities,
  Forces,
  Armies,
  Regions
};

}  // namespace kaldur::kit
