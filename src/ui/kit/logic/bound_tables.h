#pragma once
// The controls a page's binding tables name, by the widget class they must have in the page's
// layout; the page kit's test checks every registered page's tables against its layout.

#include <vector>

namespace kaldur::kit {

// The controls a page's tables name, by the widget class they must have in the page's layout.
struct BoundTable {
  const char* Class;  // "QComboBox", "QLineEdit", "QCheckBox", "QLabel"
  std::vector<const char*> Controls;
};
using BoundTables = std::vector<BoundTable>;

}  // namespace kaldur::kit
