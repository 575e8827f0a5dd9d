/*
 * Sends each record to the engine log first and then, if a device provides a data folder, to a
 * file there. The file is opened and closed again for each entry, so no handle is held between
 * calls.
 */
#include "services/local_record.h"

#include <fstream>

#include "data/save/date_time_text.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/devices.h"

namespace dogpark {

std::string DataFolderPath(const std::string& fileName) {
  engine::Devices& devices = engine::Runtime::Current().Service<engine::Devices>();
  if (!devices.HasDevice()) return "";
  return devices.Device().DataFolder() + "/" + fileName;
}

std::string LocalNowText() {
  engine::Clock& clock = engine::Runtime::Current().WallClock();
  return WriteDateTime(clock.Now(), clock.LocalOffsetMinutes());
}

void AppendLocalRecord(const std::string& fileName, const std::string& kind, const std::string& text) {
  engine::Log::Info("{0}: {1} {2}", fileName, kind, text);
  std::string path = DataFolderPath(fileName);
  if (path.empty()) return;
  // Append mode keeps the earlier entries; binary mode keeps '\n' a single byte on Windows too.
  std::ofstream file(path, std::ios::app | std::ios::binary);
  file << LocalNowText() << '\t' << kind << '\t' << text << '\n';
  // A failed open leaves the stream in a failed state as well, so this one test also covers it.
  if (!file) engine::Log::Warning("{0} could not be written; the line is only in the log", path);
}

}  // namespace dogpark
