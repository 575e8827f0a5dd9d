#include "data/tables/tutorial_tables.h"

namespace dogpark {

TutorialTable::TutorialTable(std::string_view content) : TableBase(ClassName, content) {
  for (const auto& [stepId, row] : TableData) {
    // The runner names a step by its row id, so the grouped copy carries it; the row
    // itself keeps its own Step member.
    TutorialData step = row;
    step.Step = stepId;
    tasks_[row.ID].push_back(std::move(step));
  }
}

std::vector<DialogData> DialogTable::Dialog(const std::string& id) const {
  std::vector<DialogData> lines;
  for (const auto& [rowId, row] : TableData)
    if (row.DialogID == id) lines.push_back(row);
  return lines;
}

}  // namespace dogpark
