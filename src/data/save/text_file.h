#pragma once
// Whole-file text for the editor's save files and the kept copies of damaged saves.
// Failures throw std::runtime_error with the path and the reason.
#include <string>

namespace dogpark {

bool FileExists(const std::string& path);
// The file's bytes, read as they are (UTF-8 text).
std::string ReadTextFile(const std::string& path);
// Writes a temporary file beside `path` and renames it over, so that a crash or a full
// disk leaves either the old text or the new one whole, never half of it.
void WriteTextFile(const std::string& path, const std::string& text);
// Deletes the file if it exists.
void RemoveFile(const std::string& path);

}  // namespace dogpark
