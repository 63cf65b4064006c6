#pragma once
// Typed links between pages: bringing a page to the front, running a page's load action, handing
// a picked person to the page that asked for it, and the person search list's selection, which
// the person pages read. Pages never look for each other's controls. A page is built when it is
// first needed, so every link builds the page it leads to before using it.

#include <functional>
#include <map>
#include <vector>

#include "model/editor_state.h"
#include "ui/kit/logic/page_id.h"
#include "ui/kit/logic/relation_pick.h"

namespace kaldur::kit {

// The selected rows of the person search list.
class PersonSelection {
 public:
  virtual ~PersonSelection() = default;
  virtual std::vector<int> SelectedPersons() const = 0;  // in list order
  virtual int SelectedRowCount() const = 0;
  virtual void SelectOnly(int person) = 0;  // that row and no other (none if it has no row)
};

class PageLinks {
 public:
  using PageCall = std::function<void(PageId)>;
  using PickReceiver = std::function<void(int person)>;

  // `show` brings a page to the front; `load` runs a page's load action ("撤销修改"); `build`
  // builds a page that is not built yet.
  PageLinks(
      PageCall show, PageCall load, PageCall build = [](PageId) {})
      : show_(std::move(show)), load_(std::move(load)), build_(std::move(build)) {}

  void ShowPage(PageId page) const { show_(page); }
  void LoadPage(PageId page) const { load_(page); }

  // A page that can be opened on one of its records registers how; `Open` does that, then brings
  // the page to the front.
  void SetOpener(PageId page, std::function<void(int record)> open) {
    openers_[page] = std::move(open);
  }
  void Open(PageId page, int record) const;

  // The page that owns a pick's selector registers what receiving a person does.
  void SetPickReceiver(PersonPickMode code, PickReceiver receive) {
    receivers_[code] = std::move(receive);
  }
  // Brings the pick's page to the front, then hands it the person.
  void DeliverPick(const FinishedPick& pick) const;

  // The person editor's portrait picking, which the player page's placeholder starts too.
  void SetPortraitPicking(std::function<void()> pick) { pickPortrait_ = std::move(pick); }
  void PickPortrait() const {
    build_(PageId::PersonEditor);
    pickPortrait_();
  }

  void SetPersonSelection(PersonSelection* selection) { persons_ = selection; }
  // The search list.
  PersonSelection& Persons() const {
    build_(PageId::PersonSearch);
    return *persons_;
  }

 private:
  PageCall show_;
  PageCall load_;
  PageCall build_;
  std::map<PersonPickMode, PickReceiver> receivers_;
  std::map<PageId, std::function<void(int)>> openers_;
  std::function<void()> pickPortrait_ = [] {};
  PersonSelection* persons_ = nullptr;
};

}  // namespace kaldur::kit
