#pragma once
// The park's figures, computed afresh from the tables and the saved game at every call:
// gate fees per minute, dogs arriving per minute, training places, dogs at the gates, and a
// three-step grade of each. The delivery car sizes its batches by NowCount; the statistics
// page, the head-up income, gate rows and three offers read the others.
#include "engine/core/task.h"
#include "foundation/big_number.h"

namespace dogpark {

enum class eEmoji : int { Smile = 0, Soso = 1, Angry = 2 };

class PageStatistics {
 public:
  static engine::Task<BigNumber> FeePer();
  static engine::Task<float> NowCount();
  static engine::Task<int> NowSpaceCount();
  static engine::Task<int> NowGateCount();
  static eEmoji EmojiNowCount(float count);
  static eEmoji EmojiNowGateCount(int count);
  static eEmoji EmojiNowSpaceCount(int count);
  static eEmoji EmojiGateCount(int count);
};

}  // namespace dogpark
