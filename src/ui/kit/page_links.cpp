/*
 * Shows a page and hands it a person or record if a handler is registered.
 */
#include "ui/kit/page_links.h"

namespace kaldur::kit {

void PageLinks::DeliverPick(const FinishedPick& pick) const {
  ShowPage(pick.Target->Page);
  if (const auto receiver = receivers_.find(pick.Target->Code); receiver != receivers_.end())
    receiver->second(pick.Person);
}

void PageLinks::Open(PageId page, int record) const {
  // Building first lets an opener registered meanwhile be found.
  build_(page);
  if (const auto opener = openers_.find(page); opener != openers_.end()) opener->second(record);
  ShowPage(page);
}

}  // namespace kaldur::kit
