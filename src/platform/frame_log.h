#pragma once
// A timing switch for measuring the game, off unless asked for: when the environment
// variable TESSARIN_FRAME_LOG names a file at start-up, the real backend writes one line
// per presented frame to it, and the image loader one line per picture file it decodes:
//
//   frame T WORK DRIVER LENGTH CPU
//                T: steady clock in ms when the frame was handed to the driver to show;
//                DRIVER: ms spent inside the drawing calls (clear, triangles, textures)
//                since the last present; WORK: the rest of the time from the end of the
//                last present to this hand-over, the game's own work; LENGTH: ms since
//                the previous frame's hand-over; CPU: the processor time of WORK, which
//                leaves out the moments another program had the processor
//   load T PATH  a picture file decoded at time T
//
// tools/bench/ reads it. With the variable unset nothing is measured or written.

#include <string>

namespace plat::detail {

/// True when the switch is on (the variable is read once).
bool frameLogOn();
/// Milliseconds of the steady clock, the time base of every line.
double frameLogNow();
/// Milliseconds of processor time of the calling thread.
double frameLogCpuNow();
void logFrame(double handOverMs, double workMs, double driverMs, double lengthMs, double cpuMs);
void logLoad(const std::string& path);

}  // namespace plat::detail
