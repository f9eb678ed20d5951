#pragma once

#include "platform/animation/state_machine.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/mesh.h"
#include "platform/scene/template.h"

// The pieces of the archery range: the archer's poses, the bow, the arrows, the targets and their sounds.
namespace korvanta::content::archery {

/// Metres from the bow to the range's boards.
inline constexpr float boardDistance = 30;

/// The archer at ease with his bow, and at full draw while "takeaim" is set.
StateMachine archerMachine();
MeshPtr bowMesh();

/// The normal arrow, in its two fletchings.
Template normalArrow(int look);
/// The arrow of a perfect aim, with the rig of cameras that films its flight.
Template slowMotionArrow();
/// What a burst balloon leaves in the air.
Template balloonBurst();
/// The splinters of the board under a perfect hit.
Template boardSplinters();

/// A round board on its stand: its bull's-eye, its outer ring and the rest, each of which an arrow can meet.
void addBoard(Object& parent, Vec3 at, float size = 1);
Template balloon(Color color);
/// The props of the breaking levels, built at the size at which their level makes them.
Template bottle(int look);
Template melon();
Template plate();

AudioClipPtr bowDraw();
AudioClipPtr bowRelease();
AudioClipPtr arrowHit();
AudioClipPtr perfectChime();
AudioClipPtr arrowWhoosh();
AudioClipPtr glassBreak();
AudioClipPtr melonSquash();
AudioClipPtr plateSmash();

} // namespace korvanta::content::archery
