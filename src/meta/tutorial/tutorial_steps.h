#pragma once
// The fixed names of the tutorial: the step reports that the park and the interface send
// with TutorialSystem::DoneStep, and the rewards that completed steps grant.
//
// A report completes the current step only when it equals the step's TouchCondition, and
// is ignored otherwise, so every sender sends its name whenever its event happens, whether
// or not a tutorial step waits for it.
namespace dogpark::TutorialStep {

// ---- reports of the park
inline constexpr const char* DogClone = "DogClone";            // the delivery car dropped one dog
inline constexpr const char* MoveToGate = "MoveToGate";        // a dog's walk to its gate ended
inline constexpr const char* DoGateEnd = "DoGateEnd";          // a wait at the head of a gate line ended
inline constexpr const char* DoTraining = "DoTraining";        // a dog started a training
inline constexpr const char* DoTrainingEnd = "DoTrainingEnd";  // a dog's training ended
inline constexpr const char* ShowPopupTraining = "ShowPopupTraining";  // a facility tapped, no popup open
inline constexpr const char* ClickTrainingUnlock =
    "ClickTrainingUnlock";                           // the training base tapped, no popup open
inline constexpr const char* ClickBox = "ClickBox";  // a food truck's earnings collected

// ---- reports of the interface
inline constexpr const char* ClickMarketing = "ClickMarketing";  // the head-up marketing button
inline constexpr const char* ClickToggle = "ClickToggle";        // the second campaign selected
inline constexpr const char* ClickUse = "ClickUse";              // a campaign started and paid
// Both sent, in this order, when the manage popup's close button closes it.
inline constexpr const char* ClickCloseMarketing = "ClickCloseMarketing";
inline constexpr const char* ClickCloseTrainingUnlock = "ClickCloseTrainingUnlock";
inline constexpr const char* ClickCloseTraining = "ClickCloseTraining";  // the training popup closed
inline constexpr const char* ClickValue10 = "ClickValue10";  // a reward upgrade reached level 10 or more
inline constexpr const char* ClickUnlockButton = "ClickUnlockButton";  // a facility unlocked from the page

// ---- reports of the tutorial's own actions and overlay (an act also reports its own id)
inline constexpr const char* MoveCamera = "MoveCamera";   // a step's camera move has had its time
inline constexpr const char* Darken = "Darken";           // the curtain has faded to black
inline constexpr const char* Brighten = "Brighten";       // the curtain has faded to clear
inline constexpr const char* LastForcedAct = "Act4_3_2";  // the act that ends the forced part

}  // namespace dogpark::TutorialStep

namespace dogpark::TutorialReward {

inline constexpr const char* DogClone = "DogClone";                  // CanDogClone
inline constexpr const char* GateCoolDown = "GateCoolDown";          // CanGateCoolDown
inline constexpr const char* TrainingCoolDown = "TrainingCoolDown";  // CanTrainingCoolDown
inline constexpr const char* ShowCanvasTop = "ShowCanvasTop";        // the top bar shows
inline constexpr const char* ShowCanvasMain = "ShowCanvasMain";      // the other head-up canvases show

}  // namespace dogpark::TutorialReward
