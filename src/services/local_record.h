#pragma once
// The local services' record: one line per entry appended to a file in the device's data
// folder, and the same line in the engine log. Nothing leaves the machine.
#include <string>

namespace dogpark {

// "<local date-time> TAB <kind> TAB <text>" appended to fileName in the data folder and
// logged. Without a device (or when the file cannot be written) the line is only logged.
void AppendLocalRecord(const std::string& fileName, const std::string& kind, const std::string& text);

// The data folder's path of fileName; "" without a device.
std::string DataFolderPath(const std::string& fileName);

// The wall clock's now as the saved game writes it, at the local offset.
std::string LocalNowText();

}  // namespace dogpark
