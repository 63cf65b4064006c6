#pragma once
// The window with the demo save opened and shown, and the steps page tests take on it: bring a
// tab to the front, click a button, select or sort a report list, and read the saved file back
// as the command-line dump shows it.

#include <QString>
#include <nlohmann/json.hpp>

#include "editor_window_fixture.h"
#include "ui/kit/report_table_model.h"

namespace kaldur {

class LoadedPageTest : public EditorWindowTest {
 protected:
  void SetUp() override;

 public:  // also for the steps of table-driven cases
  using EditorWindowTest::Find;
  GameState& Game() { return window_->Game(); }
  TForm_Main& Window() { return *window_; }
  void ShowTab(const char* tab);
  void Click(const char* button);

  // The model of the report list `list`, its rows' records in list order, the selected ones.
  const kit::ReportTableModel& Model(const char* list) const;
  std::vector<int> Records(const char* list) const;
  std::vector<int> SelectedRecords(const char* list) const;
  void SelectRow(const char* list, int row);
  void Select(const char* list, int record);  // the row of `record`
  void ClickHeader(const char* list, int column);

  // The opened file as `kaldur-cli dump` shows it.
  nlohmann::ordered_json Dump() const;

  QString path_;
};

}  // namespace kaldur
