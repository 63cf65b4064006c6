/*
 * Keeps one constant table that ties each page id to its tab's object name, caption, creation
 * function and tables. EditorPages hands the table out and TabOf searches it by id, so both answer
 * from the same rows. The order of the rows is the tab order, which is not that of the numbers in
 * the object names: TabSheet7 comes first and TabSheet3 last. A doubled ampersand in a caption
 * shows as one, because Qt takes a single one in tab text as a shortcut mark.
 */
#include "ui/editor_pages.h"

#include <array>

#include "ui/factions/armies_page.h"
#include "ui/factions/cities_page.h"
#include "ui/factions/forces_page.h"
#include "ui/factions/logic/army_page.h"
#include "ui/factions/logic/city_page.h"
#include "ui/factions/logic/force_page.h"
#include "ui/items/items_page.h"
#include "ui/items/logic/item_page.h"
#include "ui/items/logic/region_page.h"
#include "ui/items/regions_page.h"
#include "ui/persons/logic/person_fields.h"
#include "ui/persons/logic/person_list.h"
#include "ui/persons/logic/player_page.h"
#include "ui/persons/person_editor_page.h"
#include "ui/persons/person_search_page.h"
#include "ui/persons/player_page.h"

namespace kaldur {

namespace {

using kit::PageId;

// The tabs' object names are the ones the program has always had; tests and screen readers
// find the pages by them.
constexpr std::array kPages{
    PageEntry{.Id = PageId::Player,
              .Tab = "TabSheet7",
              .Caption = " 玩家武将修改 ",
              .Create = MakePage<PlayerPage>,
              .Tables = persons::PlayerPageTables},
    PageEntry{.Id = PageId::PersonSearch,
              .Tab = "TabSheet1",
              .Caption = "   武将查找   ",
              .Create = MakePage<PersonSearchPage>,
              .Tables = persons::PersonSearchTables},
    PageEntry{.Id = PageId::PersonEditor,
              .Tab = "TabSheet2",
              .Caption = "   武将修改   ",
              .Create = MakePage<PersonEditorPage>,
              .Tables = persons::PersonEditorTables},
    PageEntry{.Id = PageId::Items,
              .Tab = "TabSheet6",
              .Caption = "  宝物修改  ",
              .Create = MakePage<ItemsPage>,
              .Tables = items::ItemPageTables},
    PageEntry{.Id = PageId::Cities,
              .Tab = "TabSheet4",
              .Caption = "  城市修改   ",
              .Create = MakePage<CitiesPage>,
              .Tables = factions::CityPageTables},
    PageEntry{.Id = PageId::Forces,
              .Tab = "TabSheet5",
              .Caption = "势力&&军团",
              .Create = MakePage<ForcesPage>,
              .Tables = factions::ForcePageTables},
    PageEntry{.Id = PageId::Armies,
              .Tab = "TabSheet8",
              .Caption = "部队&&军势",
              .Create = MakePage<ArmiesPage>,
              .Tables = factions::ArmyPageTables},
    PageEntry{.Id = PageId::Regions,
              .Tab = "TabSheet3",
              .Caption = "  地域修改  ",
              .Create = MakePage<RegionsPage>,
              .Tables = items::RegionPageTables},
};

}  // namespace

// The table has static storage, so a result that refers to it stays valid for the whole run.
PageRegistry EditorPages() { return kPages; }

const char* TabOf(kit::PageId page) {
  // The search compares ids in tab order: Cities passes four rows and matches the fifth, giving
  // "TabSheet4".
  for (const PageEntry& entry : kPages)
    if (entry.Id == page) return entry.Tab;
  // Reached only for an id without a row; callers get a string literal here too, never a null
  // pointer.
  return "";
}

}  // namespace kaldur
