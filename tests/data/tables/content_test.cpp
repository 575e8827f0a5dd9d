// The shipped tables under assets/Table: each loads through its class, its money reads as
// money, and the references between tables hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/tables/economy_tables.h"
#include "data/tables/localization_table.h"
#include "data/tables/park_tables.h"
#include "data/tables/route_tables.h"
#include "data/tables/training_tables.h"
#include "data/tables/tutorial_tables.h"

using namespace dogpark;

namespace {

// Reads one shipped table and builds its class from the text. The file name comes from
// Table::ClassName, so renaming the class constant or the JSON file alone ends in the throw below.
template <typename Table>
Table Load() {
  std::string path = std::string(DOGPARK_ASSET_DIR) + "/Table/" + std::string(Table::ClassName) + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  // An empty file passes the stream check above and reaches the constructor as an empty string, so
  // rejecting it is left to the table's own parser.
  text << in.rdbuf();
  return Table(text.str());
}

// Reads every money field of a row, so a bad text fails here rather than in the park.
struct MoneyCheck {
  std::string table, row;
  // Takes the fields that are not money and ignores them. A row's Fields calls the visitor in two
  // ways, v(name, field) and v.Money(name, text), so both forms must exist for the row to compile.
  template <typename F>
  void operator()(std::string_view, F&) {}
  void Money(std::string_view field, std::string& text) {
    // The check is non-fatal, so one run lists the bad money texts of a table instead of stopping
    // at the first.
    EXPECT_TRUE(ParseMoneyText(text)) << table << " " << row << " " << field << ": \"" << text << "\"";
  }
};

// Loads a table and rejects one with no rows or with unreadable money. It returns a value and runs
// in member initialisers, so it can use only the EXPECT macros: ASSERT needs a function returning
// void.
template <typename Table>
Table LoadChecked() {
  Table t = Load<Table>();
  EXPECT_GT(t.Count(), 0) << Table::ClassName;
  for (const auto& [id, row] : t.TableData) {
    // Fields hands out non-const references while the row is const here, so the visitor runs on a
    // copy.
    auto copy = row;
    MoneyCheck check{std::string(Table::ClassName), id};
    copy.Fields(check);
  }
  return t;
}

bool Has(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// GoogleTest constructs this fixture anew for each TEST_F, so the tables are read again every time
// and no test sees another's changes. An unreadable file throws from a member initialiser, which
// fails all the tests below, even those that do not use that table.
class ShippedTables : public ::testing::Test {
 protected:
  TrainingTable training = LoadChecked<TrainingTable>();
  TrainingValueTable trainingValues = LoadChecked<TrainingValueTable>();
  TrainingRewardRankTable ranks = LoadChecked<TrainingRewardRankTable>();
  TrainingRewardTable rewards = LoadChecked<TrainingRewardTable>();
  TrainingSpaceTable space = LoadChecked<TrainingSpaceTable>();
  TrainingTimeTable times = LoadChecked<TrainingTimeTable>();
  TrainingRewardForeverTable forever = LoadChecked<TrainingRewardForeverTable>();
  GateTable gates = LoadChecked<GateTable>();
  GateSpeedTable gateSpeeds = LoadChecked<GateSpeedTable>();
  FoodTruckTable trucks = LoadChecked<FoodTruckTable>();
  FoodTruckValueTable truckValues = LoadChecked<FoodTruckValueTable>();
  DogTable dogs = LoadChecked<DogTable>();
  VipDogTable vips = LoadChecked<VipDogTable>();
  ValueTable values = LoadChecked<ValueTable>();
  MarketingTable marketing = LoadChecked<MarketingTable>();
  MarketingAdsTable campaigns = LoadChecked<MarketingAdsTable>();
  ExchangeCashTable exchange = LoadChecked<ExchangeCashTable>();
  AchievementTable achievements = LoadChecked<AchievementTable>();
  RenovateTable renovations = LoadChecked<RenovateTable>();
  TutorialTable tutorial = LoadChecked<TutorialTable>();
  TheaterTable theater = LoadChecked<TheaterTable>();
  DialogTable dialogs = LoadChecked<DialogTable>();
  PathNodeTable nodes = LoadChecked<PathNodeTable>();
  PathTable paths = LoadChecked<PathTable>();
  LocalizationTable texts = LoadChecked<LocalizationTable>();
};

}  // namespace

TEST_F(ShippedTables, FacilitiesHaveEveryLevelRow) {
  EXPECT_EQ(training.GetListID(), (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5", "T6"}));
  const int timeMax = trainingValues.TimeMax();
  const int permanentMax = trainingValues.ForeverAddRewardMax();
  EXPECT_GT(trainingValues.RewardMax(), 1);
  // The thresholds of the five looks may repeat but must not fall, because is_sorted accepts equal
  // neighbours.
  std::vector<int> looks = {trainingValues.Level1(), trainingValues.Level2(), trainingValues.Level3(),
                            trainingValues.Level4(), trainingValues.Level5()};
  EXPECT_TRUE(std::is_sorted(looks.begin(), looks.end()));
  EXPECT_TRUE(std::is_sorted(ranks.RankValueList().begin(), ranks.RankValueList().end()));
  for (const std::string& id : training.GetListID()) {
    // Facility ids must lack "FT", while the truck test demands it, so the substring tells the two
    // kinds of id apart.
    EXPECT_EQ(id.find("FT"), std::string::npos) << id;
    // A link is either the id of a row or one of the two words "None" and "Lock". Any other text
    // is a dangling reference.
    for (const std::string& link : {training.UnlockID(id), training.NextID(id)})
      EXPECT_TRUE(link == "None" || link == "Lock" || training.TableData.contains(link)) << id << " " << link;
    // Starts above any plausible time so that level 1 passes the comparison. From then on each
    // level must be strictly faster, and two equal times fail.
    float last = 1e9f;
    for (int level = 1; level <= timeMax; ++level) {
      float seconds = times.Time(level, id);
      EXPECT_GT(seconds, 0.0f) << id << " speed level " << level;
      EXPECT_LT(seconds, last) << id << " speed level " << level;  // every speed upgrade is faster
      last = seconds;
    }
    int spaceMax = training.SpaceMax(id);
    EXPECT_TRUE(spaceMax >= 2 && spaceMax <= 9) << id;
    // The bound is exclusive because a capacity row describes the step to the next level: with a
    // maximum of 4, levels 1, 2 and 3 need rows and level 4 does not.
    for (int level = 1; level < spaceMax; ++level) {
      EXPECT_TRUE(space.TableData.contains(LevelKey(level, id))) << id << " capacity level " << level;
      EXPECT_LT(space.NextRewardLevel(level, id), trainingValues.RewardMax()) << id;
    }
    // Permanent levels are priced from 0, unlike speed and capacity, which start at 1. A maximum
    // of 3 therefore asks for costs at 0, 1 and 2.
    for (int level = 0; level < permanentMax; ++level)
      EXPECT_GT(forever.CostGem(level, id), 0) << id << " " << level;
    EXPECT_GT(training.RewardBase(id), BigNumber(0));
    EXPECT_GT(training.CoachGem(id), 0);
    EXPECT_TRUE(training.CanUse(id));
  }
  // The first facility has to be free.
  EXPECT_EQ(training.UnlockCost("T1"), BigNumber(0));
  // Every rank coefficient belongs to a facility and a rank.
  std::set<std::string> rankKeys;
  // Ranks become decimal text because the reward keys carry them that way.
  for (int v : ranks.RankValueList()) rankKeys.insert(std::to_string(v));
  for (const auto& [key, row] : rewards.TableData) {
    // A reward key is a rank, an underscore and a facility id, so "10_T2" splits into "10" and
    // "T2". The fatal check matters: with no underscore, cut + 1 would wrap to 0 and the whole key
    // would be taken for a facility. Only existing rows are checked; a rank and facility pair
    // without a row goes unnoticed.
    auto cut = key.find('_');
    ASSERT_NE(cut, std::string::npos) << key;
    EXPECT_TRUE(rankKeys.count(key.substr(0, cut))) << key;
    EXPECT_TRUE(training.TableData.contains(key.substr(cut + 1))) << key;
  }
}

TEST_F(ShippedTables, GatesTrucksAndDogs) {
  EXPECT_EQ(gates.GetListID().size(), 6u);
  EXPECT_EQ(gates.GetListID().front(), "G1");
  EXPECT_EQ(gates.UnlockCost("G1"), BigNumber(0));
  // Speed gives 0 for a key without a row, so the comparison also catches a gap in the levels.
  for (int level = 1; level <= values.GateLevelMax(); ++level)
    EXPECT_GT(gateSpeeds.Speed(std::to_string(level)), 0.0f) << "gate speed level " << level;

  // Fatal, since front() on an empty list is undefined.
  ASSERT_GE(trucks.Count(), 4);
  EXPECT_EQ(trucks.GetListID().front(), "FT1");
  // The first truck stands from the start: no renovation, the first facility.
  EXPECT_EQ(trucks.GetUnlockFoodTruckList(0, [](const std::string& id) { return id == "T1"; }),
            (std::vector<std::string>{"FT1"}));
  for (const std::string& id : trucks.GetListID()) {
    EXPECT_NE(id.find("FT"), std::string::npos) << id;
    EXPECT_TRUE(training.TableData.contains(trucks.UnlockTraining(id))) << id;
  }
  EXPECT_LE(truckValues.EarnTime_Min(), truckValues.EarnTime_Max());
  EXPECT_LE(truckValues.EarnRate_Min(), truckValues.EarnRate_Max());
  EXPECT_TRUE(truckValues.UsePer() >= 0.0f && truckValues.UsePer() <= 1.0f);

  EXPECT_GE(dogs.Count(), 12);
  // The numbers are the values of eDogSize, and each size needs at least one dog.
  for (int size = 0; size < 3; ++size) EXPECT_FALSE(dogs.GetListSize(size).empty()) << "size " << size;
  EXPECT_FALSE(dogs.GetListTraining("T1").empty());  // dogs arrive from the start
  std::set<std::string> assets;
  for (const std::string& id : dogs.GetListID()) {
    EXPECT_TRUE(training.TableData.contains(dogs.Unlock(id))) << id;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(dogs.Asset(id).rfind("Dog_", 0), 0u) << id;
    // insert reports false for a value already in the set, so two dogs sharing an asset fail here.
    EXPECT_TRUE(assets.insert(dogs.Asset(id)).second) << id;
  }
  EXPECT_GE(vips.Count(), 4);
  EXPECT_LE(values.BonusDog_Min(), values.BonusDog_Max());
}

TEST_F(ShippedTables, LaddersOfProgress) {
  const std::string top = marketing.GetID_MaxLevel();
  // Row ids are the levels written in decimal without gaps: id "3" must hold Level 3, and so on up
  // to the highest level.
  for (int level = 1; level <= marketing.Level(top); ++level) {
    EXPECT_EQ(marketing.Level(std::to_string(level)), level);
    EXPECT_GT(marketing.DogCount(std::to_string(level)), 0);
  }
  // Ordinals count from 1 and must follow file order, so the row at index 0 answers to the first
  // renovation.
  for (int times = 1; times <= renovations.Count(); ++times)
    EXPECT_EQ(renovations.Times2ID(times), renovations.GetListID()[times - 1]) << times;
  EXPECT_GT(renovations.TotalRate(1), 1.0f);

  // Record keys are a title and a content of the achievement counters; each ladder rises.
  const std::set<std::string> titles = {"Obedience",        "Agility", "Catch", "Swim",
                                        "Rescue",           "Spa",     "Gate",  "CollectEarnings",
                                        "ImproveMarketing", "Renovate"};
  const std::set<std::string> contents = {"Value", "Capacity", "Build"};
  // operator[] creates a missing counter as 0, so the first row of each Type needs Times above 0
  // and each later row must beat the one before. Rows of different Types may be interleaved.
  std::map<std::string, int64_t> lastTimes;
  for (const auto& [id, row] : achievements.TableData) {
    // The first underscore separates title from content: "Spa_Capacity" gives "Spa" and
    // "Capacity".
    auto cut = row.Type.find('_');
    ASSERT_NE(cut, std::string::npos) << id;
    EXPECT_TRUE(titles.count(row.Type.substr(0, cut))) << id << " " << row.Type;
    EXPECT_TRUE(contents.count(row.Type.substr(cut + 1))) << id << " " << row.Type;
    EXPECT_GT(row.Times, lastTimes[row.Type]) << id;
    lastTimes[row.Type] = row.Times;
    // The upper bound keeps the amount at 2147483647 or less, which still fits a signed 32-bit
    // integer.
    EXPECT_TRUE(row.GemAmount > 0 && row.GemAmount < (1ull << 31)) << id;
  }
  EXPECT_GE(exchange.Count(), 4);
  for (int i = 0; i < exchange.Count(); ++i) EXPECT_GT(exchange[i].CostValue, 0u);
}

TEST_F(ShippedTables, TutorialStepsTheaterAndDialogueMeet) {
  ASSERT_FALSE(tutorial.Tasks().empty());
  for (const auto& [task, steps] : tutorial.Tasks()) {
    EXPECT_EQ(task.size(), 8u) << task;
    for (const TutorialData& step : steps) {
      // An empty NextStep is allowed; any other value must name an existing step.
      EXPECT_TRUE(step.NextStep.empty() || tutorial.TableData.contains(step.NextStep)) << step.Step;
      // Only theater steps whose parameter contains "Act" refer to a row of the theater table.
      // Their touch condition has to repeat the same act id.
      if (step.Event == "Theater" && step.Parameter1.find("Act") != std::string::npos) {
        ASSERT_TRUE(theater.TableData.contains(step.Parameter1)) << step.Step;
        EXPECT_EQ(step.TouchCondition, step.Parameter1) << step.Step;
      }
    }
  }
  // An act may go without dialogue, but a DialogID that is set must lead to at least one line.
  for (const auto& [id, act] : theater.TableData)
    EXPECT_TRUE(act.DialogID.empty() || !dialogs.Dialog(act.DialogID).empty()) << id;
}

TEST_F(ShippedTables, EveryRouteTheParkAsksForWalksLinkedNodes) {
  std::vector<std::string> named = {"Start1", "Start2", "G_Choose", "Leave3", "Station"};
  std::vector<std::pair<std::string, std::string>> routes = {{"Start1", "G_Choose"}, {"Start2", "G_Choose"}};
  // Only the second list is initialised here: from starts empty and to starts with the station.
  std::vector<std::string> from, to = {"Station"};
  for (const std::string& g : gates.GetListID()) {
    // Each gate contributes two nodes, such as G1 and G1S. The S node is where its routes from
    // G_Choose end and those to Leave3 begin.
    named.insert(named.end(), {g, g + "S"});
    routes.insert(routes.end(), {{"G_Choose", g + "S"}, {g + "S", "Leave3"}});
    from.push_back(g);
  }
  for (const std::string& t : training.GetListID()) {
    named.insert(named.end(), {t, t + "E"});
    from.insert(from.end(), {t, t + "E"});
    to.push_back(t);
  }
  for (const std::string& f : trucks.GetListID()) {
    named.push_back(f);
    from.push_back(f);
    to.push_back(f);
  }
  for (const std::string& id : named) EXPECT_TRUE(nodes.Contains(id)) << id;
  // Pairs every start with every goal. With 6 gates, 6 facilities and 4 trucks that is 22 starts
  // by 11 goals, or 242 routes. The pairs include a place with itself, such as T1 to T1, which
  // needs its own path entry too.
  for (const std::string& a : from)
    for (const std::string& b : to) routes.emplace_back(a, b);
  for (const auto& [start, goal] : routes) {
    const auto& path = paths.Path(start, goal);
    // Fatal, because front() and back() below need at least one node.
    ASSERT_FALSE(path.empty()) << start << " -> " << goal;
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    // Links are checked in walking direction only: each node must list the next one. Writing i + 1
    // < size avoids unsigned wrap-around, and a path of one node has no link to check.
    for (size_t i = 0; i + 1 < path.size(); ++i)
      EXPECT_TRUE(Has(nodes.ConnectNodes(path[i]), path[i + 1]))
          << start << " -> " << goal << " at " << path[i];
  }
}

TEST_F(ShippedTables, EveryTextIdHasAllFourLanguages) {
  std::vector<std::string> ids;
  for (const std::string& t : training.GetListID())
    ids.insert(ids.end(), {training.LocalName(t), training.LocalInfo(t)});
  for (const std::string& v : vips.GetListID()) ids.insert(ids.end(), {vips.LocalName(v), vips.LocalInfo(v)});
  for (const std::string& c : campaigns.GetListID()) ids.push_back(campaigns.LocalName(c));
  for (const std::string& a : achievements.GetListID())
    ids.insert(ids.end(), {achievements.LocalName(a), achievements.LocalInfo(a)});
  for (const std::string& r : renovations.GetListID())
    ids.insert(ids.end(), {renovations.LocalName(r), renovations.LocalInfo(r)});
  for (const auto& [key, line] : dialogs.TableData) ids.push_back(line.LocalizationID);
  // The getters name their language, so the result does not depend on the language of the run. Ids
  // used by several rows are simply checked again.
  for (const std::string& id : ids) {
    EXPECT_FALSE(id.empty());
    for (const std::string& text :
         {texts.TextEN(id), texts.TextZH_TW(id), texts.TextZH_CH(id), texts.TextJA(id)})
      EXPECT_FALSE(text.empty()) << id;
  }
}
