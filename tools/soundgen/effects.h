// The recipes of the game's effects: each a short mono sound at 48 kHz, its peak at 1.
#pragma once

#include <vector>

namespace zelvo::soundgen {

constexpr double effectRate = 48000.0;

std::vector<double> woodKnock(double pitchHz, double body); // a landing
std::vector<double> glassChime();                           // a cleared square
std::vector<double> dullKnock();                            // a broken ring
std::vector<double> risingPhrase();                         // a completed level
std::vector<double> cardShuffle();                          // a new board
std::vector<double> twoNotes(bool rising);                  // the panel shown or withdrawn
std::vector<double> softClick();                            // a texture change

} // namespace zelvo::soundgen
