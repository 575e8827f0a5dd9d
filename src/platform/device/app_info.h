#pragma once
// The game's identity as the stores and the save record know it.
namespace platform {

inline constexpr const char* AppVersion = "0.1.0";
inline constexpr const char* AppIdentifier = "games.dogpark.idle";
inline constexpr const char* AppName = "DogPark";  // the data folder's name

}  // namespace platform
