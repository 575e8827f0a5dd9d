#pragma once
// The dog's own motions, one function per animation state, each giving the pose at t
// seconds into a clip of `length` seconds. They move the dog in place; where a facility
// carries it around a course, its clip adds that travel on the body (dog_animations.h).
//
// Looping motions end in the pose they start with, and every periodic part of them runs a
// whole number of times per clip, because a clip's length follows the size class's tempo.
#include "content/dogs/dog_pose.h"

namespace dogpark::content::motions {

// Everyday life: the walk, standing about, eating, waiting at the station.
DogPose Idle(const DogClassRig& rig, float t, float length);
DogPose Run(const DogClassRig& rig, float t, float length);
DogPose FoodTruck(const DogClassRig& rig, float t, float length);
DogPose SitDown(const DogClassRig& rig, float t, float length);
DogPose SitWait(const DogClassRig& rig, float t, float length);
DogPose LieDown(const DogClassRig& rig, float t, float length);
DogPose LieWait(const DogClassRig& rig, float t, float length);

// Obedience tricks.
DogPose Circle(const DogClassRig& rig, float t, float length);
DogPose Down(const DogClassRig& rig, float t, float length);
DogPose Roll(const DogClassRig& rig, float t, float length);
DogPose Shake(const DogClassRig& rig, float t, float length);
DogPose HindLegWalk(const DogClassRig& rig, float t, float length);

// Sport: the obstacle course by band, the flying disk, swimming by band.
DogPose Hurdle(const DogClassRig& rig, float t, float length);
DogPose Weave(const DogClassRig& rig, float t, float length);
DogPose Tunnel(const DogClassRig& rig, float t, float length);
DogPose Climb(const DogClassRig& rig, float t, float length);
DogPose TireLeap(const DogClassRig& rig, float t, float length);
DogPose Frisbee(const DogClassRig& rig, float t, float length);
DogPose Paddle(const DogClassRig& rig, float t, float length);
DogPose BriskPaddle(const DogClassRig& rig, float t, float length);
DogPose Dunk(const DogClassRig& rig, float t, float length);
DogPose SwimCircle(const DogClassRig& rig, float t, float length);
DogPose DolphinLeap(const DogClassRig& rig, float t, float length);

// The stage by band, and the spa.
DogPose BegTrick(const DogClassRig& rig, float t, float length);
DogPose BowAndBark(const DogClassRig& rig, float t, float length);
DogPose Pirouette(const DogClassRig& rig, float t, float length);
DogPose PlayDead(const DogClassRig& rig, float t, float length);
DogPose Backflip(const DogClassRig& rig, float t, float length);
DogPose CurlUp(const DogClassRig& rig, float t, float length);
DogPose CurledNap(const DogClassRig& rig, float t, float length);
DogPose SitBack(const DogClassRig& rig, float t, float length);
DogPose Pampered(const DogClassRig& rig, float t, float length);
DogPose LieOnSide(const DogClassRig& rig, float t, float length);
DogPose Massage(const DogClassRig& rig, float t, float length);

// The fraction of the flying-disk clip at which the dog catches the disk, at the top of
// its leap: the disk prop's clips meet the mouth there.
inline constexpr float kFrisbeeCatchAt = 0.475f;

}  // namespace dogpark::content::motions
