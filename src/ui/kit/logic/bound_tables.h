#pragma once
// The controls a page's binding tables and fixed control lists name, grouped by the widget class
// each must have in the page's layout. Every page's logic answers its own; the page kit's test
// holds them against the layouts.

#include <type_traits>
#include <vector>

namespace kaldur::kit {

// The controls a page's tables name, by the widget class they must have in the page's layout.
struct BoundTable {
  const char* Class;  // "QComboBox", "QLineEdit", "QCheckBox", "QLabel"
  std::vector<const char*> Controls;
};
using BoundTables = std::vector<BoundTable>;

namespace bound_detail {

template <class Source>
void AddControls(std::vector<const char*>& names, const Source& source) {
  if constexpr (std::is_convertible_v<const Source&, const char*>)
    names.push_back(source);
  else if constexpr (requires { source.Control; })
    names.push_back(source.Control);
  else
    for (const auto& entry : source) AddControls(names, entry);
}

}  // namespace bound_detail

// The control names of binding tables, single fields and lists of names, in the order given.
template <class... Sources>
std::vector<const char*> ControlsOf(const Sources&... sources) {
  std::vector<const char*> names;
  (bound_detail::AddControls(names, sources), ...);
  return names;
}

}  // namespace kaldur::kit
