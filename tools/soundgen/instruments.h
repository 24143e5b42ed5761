#pragma once

#include <vector>

#include "soundgen/samples.h"

namespace glyphspin::soundgen {

// Struck and plucked. `length` is the time the note takes to die away.
Samples marimba(double pitch, double length);
Samples chime(double pitch, double length);
Samples bell(double pitch, double length);
Samples gong(double pitch, double length);
Samples harp(double pitch, double length);
Samples woodBlock(double pitch, double length);
Samples drum(double pitch, double length);
/// A drop of water: a note that bends upward as it dies.
Samples droplet(double pitch, double length);
/// The unpitched noise of one thing meeting another.
Samples knock(double pitch, double length);

// Blown and held.
Samples beep(double pitch, double length);
Samples oboe(double pitch, double length);
Samples organ(double pitch, double length);
Samples horn(double pitch, double length);

using Instrument = Samples (*)(double pitch, double length);

/// Notes one after another, `step` apart, each ringing for `length`.
Samples phrase(Instrument instrument, const std::vector<double>& notes, double step, double length);
Samples chord(Instrument instrument, const std::vector<double>& notes, double length);

/// A slide whistle.
Samples slide(Glide pitch, double length);
/// Moving air, loudest when the share `crest` of the length has passed.
Samples swish(Glide pitch, double length, double crest);
/// A snare roll that grows.
Samples roll(double length);
/// A small audience clapping.
Samples applause(double length);

}  // namespace glyphspin::soundgen
