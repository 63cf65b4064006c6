#pragma once
// What a user does on the window, one step at a time, for tests written as tables of steps:
// bring a tab to the front, type into a box, choose a drop-down entry, pick a row, press a button
// or a menu command.

#include <vector>

#include "loaded_page_fixture.h"

namespace kaldur {

struct UserStep {
  enum Kind {
    Tab,       // Control: the tab page
    Text,      // Control: an edit box; Typed: the text
    Entry,     // Control: a drop-down; Chosen: the entry, as a click on it
    Row,       // Control: a list box; Chosen: the row (-1: the last one)
    Record,    // Control: a report list; Chosen: the record whose row is clicked
    Click,     // Control: a button
    Pick,      // Control: a purple caption, double-clicked to start a pick
    Reload,    // "重新载入"
  } Do;
  const char* Control = "";
  const char* Typed = "";
  int Chosen = 0;
};

void Take(LoadedPageTest& test, const UserStep& step);
void Take(LoadedPageTest& test, const std::vector<UserStep>& steps);

}  // namespace kaldur
