#pragma once
// The tutorial script as data: its steps grouped into tasks, the theater steps (curtain,
// delay, dialogue) that steps play, and the dialogue lines. What each event, reward and
// condition does belongs to the tutorial runner; these tables only hold and group it.
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_base.h"

namespace dogpark {

// One step; the row id is the step's name. All fields are text.
struct TutorialData {
  std::string Step;             // not read: the row id names the step
  std::string ID;               // the task: a feature-tip flag as 8 digits ("00000008")
  std::string Event;            // what the step does when it starts
  std::string Parameter1;       // for "Theater": a theater row id (contains "Act") or an effect
  std::string Parameter2;       // for a theater step: "true" ends it with its last line shown
  std::string HadTip;           // empty, or a flag the player must already hold
  std::string PreCondition;     // empty, or "EnoughMoney"
  std::string PreParamet1;      // not read
  std::string PreParamet2;      // not read
  std::string TouchCondition;   // the step-report name that completes the step
  std::string TouchParameter1;  // not read
  std::string TouchParameter2;  // non-empty: done as soon as it starts
  std::string Reward;           // empty, or the permission granted when done
  std::string NextStep;         // the following step's row id; empty ends the task
  std::string TouchTip;         // empty, or a flag set and saved when done

  template <typename V>
  void Fields(V& v) {
    v("Step", Step);
    v("ID", ID);
    v("Event", Event);
    v("Parameter1", Parameter1);
    v("Parameter2", Parameter2);
    v("HadTip", HadTip);
    v("PreCondition", PreCondition);
    v("PreParamet1", PreParamet1);
    v("PreParamet2", PreParamet2);
    v("TouchCondition", TouchCondition);
    v("TouchParameter1", TouchParameter1);
    v("TouchParameter2", TouchParameter2);
    v("Reward", Reward);
    v("NextStep", NextStep);
    v("TouchTip", TouchTip);
  }
};

class TutorialTable : public TableBase<TutorialData> {
 public:
  static constexpr std::string_view ClassName = "TutorialTable";

  TutorialTable() : TableBase(ClassName) {}
  // Parses the rows, then groups them into Tasks.
  explicit TutorialTable(std::string_view content);

  // The steps by task id, tasks in the order their ids first occur, each task's steps in
  // row order; every copy's Step is its row id. Empty for a table built without text.
  const RowMap<std::vector<TutorialData>>& Tasks() const { return tasks_; }

 private:
  RowMap<std::vector<TutorialData>> tasks_;
};

struct TheaterData {
  bool EnanleCurtain = false;  // the dark curtain shows during the step
  float CurtainAlpha = 0;      // its opacity while shown
  std::string DialogID;        // the dialogue it plays; empty for none
  float DelayTime = 0;         // seconds before the step starts

  template <typename V>
  void Fields(V& v) {
    v("EnanleCurtain", EnanleCurtain);
    v("CurtainAlpha", CurtainAlpha);
    v("DialogID", DialogID);
    v("DelayTime", DelayTime);
  }
};

// Rows by theater step id (ids contain "Act").
class TheaterTable : public TableBase<TheaterData> {
 public:
  static constexpr std::string_view ClassName = "TheaterTable";

  TheaterTable() : TableBase(ClassName) {}
  explicit TheaterTable(std::string_view content) : TableBase(ClassName, content) {}
};

struct DialogData {
  std::string DialogID;        // the dialogue this line belongs to
  std::string LocalizationID;  // text id of the line
  std::string Asset;           // the speaker's portrait sprite

  template <typename V>
  void Fields(V& v) {
    v("DialogID", DialogID);
    v("LocalizationID", LocalizationID);
    v("Asset", Asset);
  }
};

// Row ids play no part: a dialogue is the rows sharing a DialogID, in row order.
class DialogTable : public TableBase<DialogData> {
 public:
  static constexpr std::string_view ClassName = "DialogTable";

  DialogTable() : TableBase(ClassName) {}
  explicit DialogTable(std::string_view content) : TableBase(ClassName, content) {}

  // A new list of the lines of dialogue id, in row order; empty when it has none.
  std::vector<DialogData> Dialog(const std::string& id) const;
};

}  // namespace dogpark
